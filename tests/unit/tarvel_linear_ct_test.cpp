// Texts in the linear notation into the connection table, and the table
// written back as text: the stored fields, the logged refusals, and round
// trips over a table of structures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tarvel/ct/ct.h"
#include "tarvel/ct/linear_to_ct.h"
#include "tarvel/formats/linear_writer.h"
#include "tarvel/log/log.h"
#include "list_log.h"

using namespace tarvel;

namespace {

struct Read {
    CT ct;
    LinearToCtState state;
    ListLog log;
    int result;
    explicit Read(const char* text) {
        ct.ct_Construct(4, 4, 20, 20, 0);
        result = ReadLinearIntoCt(text, ct, &state);
    }
    CtAtom Atom(int f, int j, char* desc = nullptr) {
        CtAtom a;
        ct_InitAtom(a, desc);
        EXPECT_EQ(ct.ct_GetAtom(f, j, &a, 512), 0) << f << " " << j;
        return a;
    }
    bool HasAtom(int f, int j) {
        CtAtom a;
        ct_InitAtom(a, nullptr);
        return ct.ct_GetAtom(f, j, &a, 0) == 0;
    }
    std::string BondDesc(int f, int a, int b, CtBond* out = nullptr) {
        char desc[1025];
        CtBond v;
        ct_InitBond(v, desc);
        EXPECT_EQ(ct.ct_GetBond(f, a, b, &v, 1024), 0);
        if (out) *out = v;
        return desc;
    }
    CtGlobal Header(char* comm, char* type) {
        CtGlobal g;
        ct_InitGlobal(g, comm, nullptr, type, nullptr);
        EXPECT_EQ(ct.ct_GetGlobal(&g, 512), 0);
        return g;
    }
    std::string CompDesc(int c) {
        char desc[1025], cf[1025], pc[64];
        CtComp v;
        ct_InitComp(v, cf, pc, desc);
        EXPECT_EQ(ct.ct_GetComp(c, &v, 1024), 0);
        return desc;
    }
    std::string FragText(int f, int which) {
        char coef[1025], formula[1025], desc[1025];
        CtFrag v;
        ct_InitFrag(v, coef, formula, desc);
        EXPECT_EQ(ct.ct_GetFrag(f, &v, 1024), 0);
        return which == 0 ? coef : which == 1 ? formula : desc;
    }
};

TEST(TarvelLinearToCt, AtomsBondsAndTheirFields) {
    Read r("1O(H0,-1,W18,U1,V2,P0,F2,X10,Y-20,Z5)-2cl(H2).");
    ASSERT_EQ(r.result, 0);
    CtAtom o = r.Atom(0, 1);
    EXPECT_STREQ(o.SYM, "O");
    EXPECT_EQ(o.HC, 128);  // H0 is stored as 128
    EXPECT_EQ(o.CHG, -1);
    EXPECT_EQ(o.MASS, 18);
    EXPECT_EQ(o.RA, 1);
    EXPECT_EQ(o.VA, 2);
    EXPECT_EQ(o.PI, 128);
    EXPECT_EQ(o.ST, 2);
    EXPECT_EQ(o.X, 10);
    EXPECT_EQ(o.Y, -20);
    EXPECT_EQ(o.Z, 5);
    CtAtom cl = r.Atom(0, 2);
    EXPECT_STREQ(cl.SYM, "Cl");  // second letter in lower case
    EXPECT_EQ(cl.HC, 2);
    CtBond b;
    r.BondDesc(0, 1, 2, &b);
    EXPECT_EQ(b.TYPE, 1);
    EXPECT_FALSE(r.state.error);
}

TEST(TarvelLinearToCt, PlaceholderAtomsAndIgnoredPartsAreLogged) {
    {
        Read xx("1XX-2C.");
        ASSERT_EQ(xx.result, 0);
        EXPECT_FALSE(xx.HasAtom(0, 1));  // reported by the reader, not stored
        EXPECT_TRUE(xx.HasAtom(0, 2));
    }
    {
        Read ignored("1C&2-2C(QQ).");
        ASSERT_EQ(ignored.result, 0);
        EXPECT_TRUE(ignored.state.error);
        EXPECT_EQ(ignored.log.Lines(), (std::vector<std::string>{"ignored (atom): a 1", "atom error: QQ"}));
    }
    {
        // A bond attribute without its own rule is logged but leaves the flag.
        Read bond("1C-(W)2C.");
        ASSERT_EQ(bond.result, 0);
        EXPECT_FALSE(bond.state.error);
        EXPECT_EQ(bond.log.Lines(), (std::vector<std::string>{"ignored (bond): d 1 2"}));
    }
}

TEST(TarvelLinearToCt, HeaderComponentAndFragmentTexts) {
    Read r("{CO\"c \"\"q\"\"\",MO\"2\",TY\"7,11\",QRN\"50-00-0\",ST5(1,2)}(SF\"CH2O\",$2$,FC-1,ST3,ST4)1C=2O.");
    ASSERT_EQ(r.result, 0) << r.result;
    char comm[513], type[513];
    CtGlobal g = r.Header(comm, type);
    EXPECT_STREQ(comm, "c \"q\"");
    EXPECT_EQ(g.STAT, 4);  // the modification value 2
    EXPECT_STREQ(type, "7,11");
    EXPECT_EQ(g.regNo, 50000);
    EXPECT_EQ(g.code, 1);
    EXPECT_EQ(r.CompDesc(0), "ST5(1,2)");
    EXPECT_EQ(r.FragText(0, 0), "2");
    EXPECT_EQ(r.FragText(0, 1), "CH2O");
    EXPECT_EQ(r.FragText(0, 2), "ST3,ST4");
}

TEST(TarvelLinearToCt, FragmentCommentAndFragmentStereoListAreUnexpectedTexts) {
    Read r("{}(CO\"f\",ST5(1,2))1C.");
    ASSERT_EQ(r.result, 0);
    std::vector<std::string> lines = r.log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "unexpected text: f"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "unexpected text: ST5(1,2)"), lines.end());
    EXPECT_EQ(r.FragText(0, 2), "");
}

TEST(TarvelLinearToCt, BondPositionMarksAreListedOnce) {
    Read r("1C-(A+)2C,1-(A+)2,1-(B)2.");
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.BondDesc(0, 1, 2), "A+,B");
    Read lig("1C-(L1-,L2+)2C.");
    ASSERT_EQ(lig.result, 0);
    CtBond b;
    lig.BondDesc(0, 1, 2, &b);
    EXPECT_EQ(b.LGm, 1);
    EXPECT_EQ(b.LGp, 2);
    EXPECT_TRUE(lig.state.ligand);
}

TEST(TarvelLinearToCt, CoordinatesReachTheAtomsOfTheirComponent) {
    Read r("1O-2C;3N/+3+00100200300400500F.");
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.Atom(0, 1).X, 1);
    EXPECT_EQ(r.Atom(0, 2).Y, 4);
    EXPECT_EQ(r.Atom(1, 3).X, 5);  // the second fragment holds atom 3
    Read missing("1O/+2+001002003004.");
    EXPECT_EQ(missing.result, kCtEFrag);
}

TEST(TarvelLinearToCt, TextsThatCannotBeKeptAreRefused) {
    std::string longComment = "{CO\"" + std::string(1025, 'a') + "\"}1C.";
    EXPECT_EQ(Read(longComment.c_str()).result, kLinCtEText);
    std::string many = "{";
    for (int i = 0; i < 21; ++i) many += std::string(i ? "," : "") + "CO\"x\"";
    many += "}1C.";
    EXPECT_EQ(Read(many.c_str()).result, kLinCtEText);
    // A parse that fails between a text and its record frees the text (the
    // sanitizer build would report a leak).
    EXPECT_EQ(Read("{CO\"x\",#A<2,1>}1C.").result, kLinERestriction);
}

// ---- writer ------------------------------------------------------------------

std::string Write(CT& ct, int options = 0, int size = 4096) {
    std::vector<char> out(static_cast<std::size_t>(size));
    int r = WriteLinearCode(ct, options, out.data(), size);
    EXPECT_EQ(r, 0);
    return out.data();
}

// A small table built through the table operations.
struct Built {
    CT ct;
    Built() { ct.ct_Construct(4, 4, 20, 20, 0); }
    void Comp(int c, const char* cf = nullptr) {
        CtComp v;
        ct_InitComp(v, nullptr, nullptr, nullptr);
        v.CF = const_cast<char*>(cf);
        ASSERT_EQ(ct.ct_SetComp(c, &v), 0);
    }
    void Frag(int f, int c) {
        CtFrag v;
        ct_InitFrag(v, nullptr, nullptr, nullptr);
        v.comp = c;
        ASSERT_EQ(ct.ct_SetFrag(f, &v), 0);
    }
    void Atom(int f, int j, const char* sym, int x = 0, int y = 0, const char* desc = nullptr) {
        CtAtom a;
        ct_InitAtom(a, nullptr);
        std::strncpy(a.SYM, sym, 3);
        a.X = x, a.Y = y;
        a.desc = const_cast<char*>(desc);
        ASSERT_EQ(ct.ct_SetAtom(f, j, &a), 0);
    }
    void Bond(int f, int a, int b, int type) {
        CtBond v;
        ct_InitBond(v, nullptr);
        v.TYPE = static_cast<std::uint8_t>(type);
        ASSERT_EQ(ct.ct_SetBond(f, a, b, &v), 0);
    }
    void Global(const char* comm) {
        CtGlobal g;
        ct_InitGlobal(g, nullptr, nullptr, nullptr, nullptr);
        g.COMM = const_cast<char*>(comm);
        ASSERT_EQ(ct.ct_SetGlobal(&g), 0);
    }
};

TEST(TarvelLinearWriter, QuotedExamples) {
    {
        Built b;
        b.Comp(0);
        b.Frag(0, 0);
        b.Atom(0, 1, "O");
        b.Atom(0, 2, "C");
        b.Bond(0, 1, 2, 1);
        EXPECT_EQ(Write(b.ct), "1O,1-2.");  // the carbon stands only in the bond
    }
    {
        Built b;
        b.Comp(0, "CH4O");
        b.Frag(0, 0);
        b.Atom(0, 1, "O");
        b.Atom(0, 2, "C");
        b.Bond(0, 1, 2, 1);
        EXPECT_EQ(Write(b.ct), "{CF\"CH4O\"}1O,1-2.");
    }
    {
        Built b;
        b.Global("say \"hi\"");
        b.Comp(0);
        b.Frag(0, 0);
        b.Atom(0, 1, "N");
        EXPECT_EQ(Write(b.ct), "{CO\"say \"\"hi\"\"\"}1N.");
    }
    {
        Built b;
        b.Global("two");
        b.Comp(0);
        b.Comp(1);
        b.Frag(0, 0);
        b.Frag(1, 1);
        b.Atom(0, 1, "O");
        b.Atom(1, 1, "N");
        EXPECT_EQ(Write(b.ct), "{CO\"two\"}{1O.1N.}.");
    }
    {
        // X from 0 to 7000 is scaled to 0 to 3500 (DAC).
        Built b;
        b.Comp(0);
        b.Frag(0, 0);
        b.Atom(0, 1, "O", 0, 0);
        b.Atom(0, 2, "N", 7000, 700);
        b.Bond(0, 1, 2, 1);
        EXPECT_EQ(Write(b.ct), "1O,2N,1-2/+2+000000DAC15E.");
    }
    {
        // Atoms 5 and 7 holding R give one item with both atoms.
        Built b;
        b.Comp(0);
        b.Frag(0, 0);
        for (int j = 1; j <= 7; ++j) b.Atom(0, j, "N", 0, 0, j == 5 || j == 7 ? "R" : nullptr);
        EXPECT_EQ(Write(b.ct).substr(0, 11), "{ST1(5,7)}1");
    }
}

// Atom descriptors are written as component stereo keys with the atoms that
// hold them; read back, they are the component's descriptor.
TEST(TarvelLinearWriter, AtomDescriptorsBecomeComponentKeys) {
    Built b;
    b.Comp(0);
    b.Frag(0, 0);
    b.Atom(0, 1, "C", 0, 0, "R");
    b.Atom(0, 2, "C", 0, 0, "S");
    b.Atom(0, 3, "C", 0, 0, "R");
    b.Atom(0, 4, "N", 0, 0, "T-4,R");  // a list-flag item beside another is left out
    b.Bond(0, 1, 2, 2);
    CtBond z;
    ct_InitBond(z, nullptr);
    z.desc = const_cast<char*>("Z");
    ASSERT_EQ(b.ct.ct_SetBondAt(0, 0, &z), 0);
    std::string text = Write(b.ct);
    // Carbon 3 has no bond and is written; 1 and 2 stand in their bond.
    EXPECT_EQ(text, "{ST1(1,3,4),ST2(2),ST22(1,2)}3,4N,1=2.");
    Read back(text.c_str());
    ASSERT_EQ(back.result, 0);
    EXPECT_TRUE(back.HasAtom(0, 3));
    // Pending texts are stored newest first.
    EXPECT_EQ(back.CompDesc(0), "ST22(1,2),ST2(2),ST1(1,3,4)");
}

TEST(TarvelLinearWriter, DescriptorTokensAreNormalised) {
    struct Case {
        const char* in;
        int limit, result, listFlag;
        const char* out;
    } cases[] = {
        {"R", 18, 0, 0, "ST1"},       {"Z", 18, 0, 0, "ST22"},      {"RAC", 18, 0, 1, "ST121"},
        {"T-4", 18, 0, 1, "ST101"},   {"ST22", 18, 0, 0, "ST22"},   {"ST10", 18, 1, 0, "ST10"},
        {"R:1,2", 18, 0, 0, "ST1:1,2"}, {"A+", 18, 1, 0, "A+"},     {"R", 2, 1, 0, "R"},
        {"S:123456789012345", 30, 1, 0, "S:123456789012345"},      {"BND", 18, 0, 1, "ST33"},
    };
    for (const Case& c : cases) {
        char token[64];
        std::snprintf(token, sizeof token, "%s", c.in);
        int flag = -1;
        EXPECT_EQ(ParseDescToken(token, c.limit, &flag), c.result) << c.in;
        EXPECT_STREQ(token, c.out) << c.in;
        EXPECT_EQ(flag, c.listFlag) << c.in;
    }
}

TEST(TarvelLinearWriter, RefusalsAndSmallOutputs) {
    Built b;
    b.Comp(0);
    b.Frag(0, 0);
    b.Atom(0, 1, "O");
    b.Atom(0, 2, "N");
    b.Bond(0, 1, 2, 5);
    char out[64];
    EXPECT_EQ(WriteLinearCode(b.ct, 0, out, sizeof out), kLinWEBondType);
    b.Bond(0, 1, 2, 2);
    EXPECT_EQ(WriteLinearCode(b.ct, 0, out, 4), kLinWEAtomRoom);
    EXPECT_STREQ(out, "");
    {
        ListLog log;
        b.Global("a long comment");
        EXPECT_EQ(WriteLinearCode(b.ct, 0, out, 12), kLinWEOutput);
        EXPECT_EQ(std::strlen(out), 11u);  // what fitted, terminated
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Make_Struct = 4"}));
        b.Global("");
    }
    EXPECT_EQ(WriteLinearCode(b.ct, 0, nullptr, 10), kLinWEOutput);
    EXPECT_EQ(WriteLinearCode(b.ct, 0, out, sizeof out), 0);
    EXPECT_STREQ(out, "1O,2N,1=2.");
}

// ---- round trips ----------------------------------------------------------------

// Everything the two tables hold, atom by atom and bond by bond.
std::string Dump(CT& ct) {
    std::string s;
    char comm[1025], lifo[1025], type[1025], modt[1025];
    CtGlobal g;
    ct_InitGlobal(g, comm, lifo, type, modt);
    ct.ct_GetGlobal(&g, 1024);
    s += "H " + std::string(comm) + "|" + lifo + "|" + type + "|" + std::to_string(g.STAT) + "|" +
         std::to_string(g.percentType) + "\n";
    for (int c = g.firstComp; c >= 0 && c <= g.lastComp; ++c) {
        char cf[1025], pc[1025], desc[1025];
        CtComp v;
        ct_InitComp(v, cf, pc, desc);
        if (ct.ct_GetComp(c, &v, 1024) == 0)
            s += "C" + std::to_string(c) + " " + cf + "|" + pc + "|" + desc + "|" + std::to_string(v.dopant) + "\n";
    }
    for (int f = 0; f < ct.FragCount(); ++f) {
        char coef[1025], formula[1025], desc[1025];
        CtFrag v;
        ct_InitFrag(v, coef, formula, desc);
        if (ct.ct_GetFrag(f, &v, 1024) != 0) continue;
        s += "F" + std::to_string(f) + " c" + std::to_string(v.comp) + " " + coef + "|" + formula + "|" + desc + "|" +
             std::to_string(v.FC) + "|" + std::to_string(v.FR) + "\n";
        for (int j = v.firstAtom; j >= 1 && j <= v.lastAtom; ++j) {
            char adesc[1025];
            CtAtom a;
            ct_InitAtom(a, adesc);
            if (ct.ct_GetAtom(f, j, &a, 1024) != 0) continue;
            char line[1400];
            std::snprintf(line, sizeof line, "  a%d %s chg%d m%d h%d r%d st%d xyz%d,%d,%d %s\n", j, a.SYM, a.CHG,
                          a.MASS, a.HC, a.RA, static_cast<std::uint8_t>(a.ST), a.X, a.Y, a.Z, adesc);
            s += line;
        }
        for (int k = 0; k < v.bondsInUse; ++k) {
            char bdesc[1025];
            CtBond b;
            ct_InitBond(b, bdesc);
            int x = 0, y = 0;
            if (ct.ct_GetBondAt(f, k, &x, &y, &b, 1024) != 0) continue;
            char line[1400];
            std::snprintf(line, sizeof line, "  b%d-%d t%d p%d l%d/%d %s\n", x, y, b.TYPE, b.PRTY, b.LGm, b.LGp,
                          bdesc);
            s += line;
        }
    }
    return s;
}

// The ligand numbers of a centre are each written once, whichever end of
// its bonds the centre is; without a coordinate off the plane a flat
// tetrahedral centre is given by marks alone, so its numbers are left out at
// both ends.  The written text, read and written again, stays the same.
TEST(TarvelLinearRoundTrip, LigandNumbersOfACentreAtEitherEnd) {
    struct Row {
        const char* text;
        const char* written;
    };
    const Row rows[] = {
        // the centre at the second end of one bond and the first of three
        {"1N(Z1)-(L3+)2C(F2),2-(L4-)3O,2-(L1-)4F,2-(L2-)5CL.",
         "1N,2(F2),3O,4F,5Cl,1-(L3+)2,2-(L4-)3,2-(L1-)4,2-(L2-)5//5/000000DAC000000000000000000000000000000000000."},
        {"1N-(L3+)2C(F2),2-(L4-)3O,2-(L1-)4F,2-(L2-)5CL.", "1N,3O,4F,5Cl,1-2,2-3,2-4,2-5."},
        // the centre at the second end of all its bonds
        {"1F-(L1+)5C(F2),2O-(L2+)5,3N(Z1)-(L3+)5,4CL-(L4+)5.",
         "1F,2O,3N,4Cl,5(F2),1-(L1+)5,2-(L2+)5,3-(L3+)5,4-(L4+)5//5/000000000000000000000000DAC000000000000000000."},
        {"1F-(L1+)5C(F2),2O-(L2+)5,3N-(L3+)5,4CL-(L4+)5.", "1F,2O,3N,4Cl,1-5,2-5,3-5,4-5."},
        // the centre at the first end of all its bonds
        {"1C(F2)-(L1-)2F,1-(L2-)3O,1-(L3-)4N(Z1),1-(L4-)5CL.",
         "1(F2),2F,3O,4N,5Cl,1-(L1-)2,1-(L2-)3,1-(L3-)4,1-(L4-)5//5/000000000000000000000000000000000DAC000000000."},
        {"1C(F2)-(L1-)2F,1-(L2-)3O,1-(L3-)4N,1-(L4-)5CL.", "2F,3O,4N,5Cl,1-2,1-3,1-4,1-5."},
        // a ligand number at an atom without a stereo code stands
        {"1C(F2)-(L1-,L2+)2N(Z1).", "1(F2),2N,1-(L1-,L2+)2//2/000000000000000DAC."},
    };
    for (const Row& row : rows) {
        CT first;
        first.ct_Construct(4, 4, 20, 20, 0);
        ASSERT_EQ(ReadLinearIntoCt(row.text, first), 0) << row.text;
        ASSERT_EQ(first.ct_Pack(), 0) << row.text;
        std::string written = Write(first);
        EXPECT_EQ(written, row.written) << row.text;
        CT second;
        second.ct_Construct(4, 4, 20, 20, 0);
        ASSERT_EQ(ReadLinearIntoCt(written.c_str(), second), 0) << written;
        ASSERT_EQ(second.ct_Pack(), 0);
        EXPECT_EQ(Write(second), written) << row.text;
    }
}

// The stereo codes 31 to 36 are written as they stand; a tetrahedral code
// with a "-PI" descriptor becomes 32 and is written so too.
TEST(TarvelLinearWriter, StereoCodesAboveThirty) {
    for (int st : {31, 32, 33, 34, 35, 36}) {
        CT ct;
        ct.ct_Construct(4, 4, 20, 20, 0);
        std::string text = "1C(F" + std::to_string(st) + ")-2O.";
        ASSERT_EQ(ReadLinearIntoCt(text.c_str(), ct), 0) << text;
        ASSERT_EQ(ct.ct_Pack(), 0);
        EXPECT_EQ(Write(ct), "1(F" + std::to_string(st) + "),2O,1-2.") << st;
    }
    Built b;
    b.Comp(0);
    b.Frag(0, 0);
    b.Atom(0, 1, "C", 0, 0, "OC-6-PI");
    b.Atom(0, 2, "O");
    b.Bond(0, 1, 2, 1);
    CtAtom a;
    char desc[64];
    ct_InitAtom(a, desc);
    ASSERT_EQ(b.ct.ct_GetAtom(0, 1, &a, 63), 0);
    a.ST = 2;
    ASSERT_EQ(b.ct.ct_SetAtom(0, 1, &a), 0);
    EXPECT_NE(Write(b.ct).find("1(F32)"), std::string::npos) << Write(b.ct);
}

TEST(TarvelLinearRoundTrip, TextTableTextTable) {
    const char* structures[] = {
        "1O,1-2.",                                     // methanol
        "1-2-3O.",                                     // ethanol
        "1-2-3-4-5-6-1.",                              // cyclohexane
        "1=-6,6-1.",                                   // benzene as an alternating chain
        "1N(+1)-2O(-1).",                              // charges
        "1C(W13,H3)-2O(H1).",                          // an isotope and hydrogen counts
        "1C(H0)-2N(U1).",                              // no hydrogen, a radical
        "1C(F0)-(A-)2O,1-3N,1-4F,1-5CL.",              // a wedge at a tetrahedral centre
        "1C=(S)2C,1-3CL,2-4BR.",                       // a double bond with its stereo mark
        "1C-(L1-,L2+)2N.",                             // ligand numbers on a bond
        "{ST1(2)}1-2C(H1)-3O.",                        // a component stereo key
        "{ST5(1,2),ST22}1-2C(H1)-3O.",                 // a key with a list, one without
        "1O-2C-3N/+3+000000DAC000DAC6D6.",             // a coordinate block
        "1O-2C-3N//3/000000000DAC0000006D6DACDAC.",    // three dimensions
        "{CO\"a \"\"b\"\"\"}1O-2C.",                   // a comment with quotes
        "1O-2C;3N-4C.",                                // two fragments of one component
        "{}(SF\"CH4O\",FC-1,$2$)1O-2C.",               // a fragment block
        "{CO\"mix\"}{{CF\"CH4O\"}1O-2C.1N(+1).}.",     // two components and a substance block
        "{{CF\"H2O\"}1O.1CL(-1).1NA(+1).}.",           // three components
    };
    for (const char* text : structures) {
        CT first;
        first.ct_Construct(4, 4, 20, 20, 0);
        ListLog log;
        ASSERT_EQ(ReadLinearIntoCt(text, first), 0) << text;
        ASSERT_EQ(first.ct_Pack(), 0) << text;
        std::string written = Write(first);
        CT second;
        second.ct_Construct(4, 4, 20, 20, 0);
        ASSERT_EQ(ReadLinearIntoCt(written.c_str(), second), 0) << text << " -> " << written;
        ASSERT_EQ(second.ct_Pack(), 0);
        EXPECT_EQ(Write(second), written) << text;
        EXPECT_EQ(Dump(second), Dump(first)) << text << " -> " << written;
    }
}

}  // namespace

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
#include "tarvel/log/log.h"

using namespace tarvel;

namespace {

struct ListLog {
    ListLog() { LogOpen(); }
    ~ListLog() { LogClose(); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        int n = MessageList_Get(-1, nullptr, nullptr);
        for (int i = 0; i < n; ++i) {
            char buf[4096];
            std::int32_t len = sizeof buf;
            if (MessageList_Get(i, buf, &len) != 0) break;
            out.emplace_back(buf, static_cast<std::size_t>(len));
        }
        return out;
    }
};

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

}  // namespace

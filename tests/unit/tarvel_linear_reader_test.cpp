// The linear structure notation reader: every callback it makes, in order,
// for texts of each construct, and its refusals of malformed texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tarvel/formats/linear_reader.h"

using namespace tarvel;

namespace {

// Writes every callback as one line.
struct Recorder {
    // One line per callback, in the order the reader makes them; a line's index in this vector is
    // that call's number, which Add compares with failAt.
    std::vector<std::string> calls;
    // Numbering starts at zero, and the default -1 never equals an index, so no call fails unless
    // a test sets it.
    int failAt = -1;  // the call number that returns failCode
    int failCode = 0;
    // Stays -2 unless Root ran with an offset operation; then it holds what that operation
    // returned for the live state at the root call.
    int offsetSeen = -2;
    // Root keeps the state and the offset operation so that a test can ask for the offset again
    // after the parse has ended and expect -1.
    const void* state = nullptr;
    int (*offset)(const void*) = nullptr;

    // Appends the line, then returns failCode only for the call whose index equals failAt, and 0
    // otherwise. Each callback returns this value to the reader, so failAt 5 with failCode 77
    // makes the sixth call report 77.
    int Add(std::string line) {
        calls.push_back(std::move(line));
        return static_cast<int>(calls.size()) - 1 == failAt ? failCode : 0;
    }
    // Parse copies the Recorder's address into the start of the work area; each callback casts its
    // user argument back to that Recorder.
    static Recorder& Of(void* user) { return *static_cast<Recorder*>(user); }
};

// Prints a null attribute string as "(null)" so that a missing string still yields a readable
// line.
std::string Attrs(const char* a) { return a ? a : "(null)"; }

// Kind 1 is seen for a text that starts with a structure and kind 2 for one that starts with a
// substance list in braces. The offset is read while the reader is still inside the parse.
int Root(void* u, const LinearRootRec* r, const char* a) {
    Recorder& rec = Recorder::Of(u);
    rec.state = r->state;
    rec.offset = r->textOffset;
    if (r->textOffset) rec.offsetSeen = r->textOffset(r->state);
    return rec.Add("root " + std::to_string(r->kind) + " " + Attrs(a));
}
// Each letter in the attribute string marks one field of the record as set. The line appends only
// the fields whose letters are present, in the code's order, not the string's.
int Substance(void* u, int i, const LinearSubstanceRec* r, const char* a) {
    std::string s = "substance " + std::to_string(i) + " " + Attrs(a);
    if (std::strchr(a, 't')) s += " t=" + std::to_string(r->typeBits);
    if (std::strchr(a, 'm')) s += " m=" + std::to_string(r->modBits);
    if (std::strchr(a, 'c')) s += " c=" + std::to_string(r->percentType);
    if (std::strchr(a, 'e')) s += " e=" + std::string(r->unknown);
    return Recorder::Of(u).Add(s);
}
// Gives " name=lo:hi" for a min/max pair, e.g. " a=65535:3" for a restriction written without its
// lower bound.
std::string Range(const char* name, int lo, int hi) { return std::string(" ") + name + "=" + std::to_string(lo) + ":" + std::to_string(hi); }
// Letters with no branch here are kept in the attribute string but print no field. The angle is
// printed times ten and truncated, so AN1.5E1, which is 15, prints g=150. The 'v' pair uses %g, so
// whole percentages print without decimals.
int Component(void* u, int i, const LinearComponentRec* r, const char* a) {
    std::string s = "component " + std::to_string(i) + " " + Attrs(a);
    if (std::strchr(a, 'a')) s += Range("a", r->a.min, r->a.max);
    if (std::strchr(a, 'n')) s += Range("n", r->minus.min, r->minus.max);
    if (std::strchr(a, 'x')) s += " x=" + std::to_string(r->coordinates);
    if (std::strchr(a, 'A')) s += " A=" + std::to_string(r->modBits);
    if (std::strchr(a, 'y')) s += " y=" + std::to_string(r->typeBits);
    if (std::strchr(a, 'h')) s += " h=" + std::to_string(r->hook);
    if (std::strchr(a, 'H')) s += " H=" + std::to_string(r->hook2);
    if (std::strchr(a, 'B')) s += " B=" + std::to_string(r->switchB);
    if (std::strchr(a, 'T')) s += " T=" + std::to_string(r->switchS);
    if (std::strchr(a, 'v')) {
        char b[64];
        std::snprintf(b, sizeof b, " v=%g:%g", r->pcLow, r->pcHigh);
        s += b;
    }
    if (std::strchr(a, 'g')) s += " g=" + std::to_string(static_cast<int>(r->angle * 10));
    if (std::strchr(a, 'e')) s += " e=" + std::string(r->unknown);
    return Recorder::Of(u).Add(s);
}
// The name is empty for the residue each component opens implicitly; a named residue comes from a
// definition such as R1=2*(...), whose count is the 'f' field.
int Residue(void* u, const char* name, const LinearResidueRec* r, const char* a) {
    std::string s = "residue '" + std::string(name) + "' " + Attrs(a);
    if (std::strchr(a, 'f')) s += " f=" + std::to_string(r->frequency);
    return Recorder::Of(u).Add(s);
}
// The coefficient uses %g, so $1.5$ prints c=1.5; 'r' is the fragment's restriction range, e.g.
// #U<-1,2> gives r=-1:2.
int Fragment(void* u, int i, const LinearFragmentRec* r, const char* a) {
    std::string s = "fragment " + std::to_string(i) + " " + Attrs(a);
    if (std::strchr(a, 's')) s += " s=" + std::to_string(r->stereoKey);
    if (std::strchr(a, 'v')) s += " v=" + std::to_string(r->charge);
    if (std::strchr(a, 'q')) s += " q=" + std::to_string(r->radical);
    if (std::strchr(a, 'c')) {
        char b[64];
        std::snprintf(b, sizeof b, " c=%g", r->coefLow);
        s += b;
    }
    if (std::strchr(a, 'r')) s += Range("r", r->u.min, r->u.max);
    if (std::strchr(a, 'e')) s += " e=" + std::string(r->unknown);
    return Recorder::Of(u).Add(s);
}
// The fields always print in the fixed order b, x, y, z, h, c, m, s, i, a, f, o, d, e, whatever
// the order of the letters. Letters such as r, v or t have no branch, so "bcmhrvdtsiz" prints only
// b, z, h, c, m, s, i and d.
int Atom(void* u, int n, const LinearAtomRec* r, const char* a) {
    std::string s = "atom " + std::to_string(n) + " " + Attrs(a);
    if (std::strchr(a, 'b')) s += " b=" + std::string(r->symbol);
    if (std::strchr(a, 'x')) s += " x=" + std::to_string(r->x);
    if (std::strchr(a, 'y')) s += " y=" + std::to_string(r->y);
    if (std::strchr(a, 'z')) s += " z=" + std::to_string(r->z);
    if (std::strchr(a, 'h')) s += " h=" + std::to_string(r->hMin) + ":" + std::to_string(r->hMax);
    if (std::strchr(a, 'c')) s += " c=" + std::to_string(r->charge);
    if (std::strchr(a, 'm')) s += " m=" + std::to_string(r->mass);
    if (std::strchr(a, 's')) s += " s=" + std::to_string(r->polyhedron);
    if (std::strchr(a, 'i')) s += " i=" + std::to_string(r->stereoKey);
    if (std::strchr(a, 'a')) s += " a=" + std::to_string(r->attachment);
    if (std::strchr(a, 'f')) s += " f=" + std::to_string(r->freeSites);
    if (std::strchr(a, 'o')) s += " o=" + std::to_string(r->bondMin) + ":" + std::to_string(r->bondMax);
    if (std::strchr(a, 'd')) s += " d=" + std::to_string(r->display);
    if (std::strchr(a, 'e')) s += " e=" + std::string(r->unknown);
    return Recorder::Of(u).Add(s);
}
// The type is followed by ':' when the bond carried a colon, as in "1-:2". The unknown bond
// character prints as the character itself, e.g. u=!.
int Bond(void* u, int x, int y, const LinearBondRec* r, const char* a) {
    std::string s = "bond " + std::to_string(x) + "-" + std::to_string(y) + " " + Attrs(a);
    if (std::strchr(a, 't')) s += " t=" + std::to_string(r->type) + (r->colon ? ":" : "");
    if (std::strchr(a, 'u')) s += " u=" + std::string(1, static_cast<char>(r->unknownChar));
    if (std::strchr(a, 'p')) s += " p=" + std::to_string(r->position) + "/" + std::to_string(r->positionSign);
    if (std::strchr(a, 's')) s += " s=" + std::to_string(r->steric);
    if (std::strchr(a, '1')) s += " 1=" + std::to_string(r->ligand1) + "/" + std::to_string(r->ligand1Sign);
    if (std::strchr(a, '2')) s += " 2=" + std::to_string(r->ligand2) + "/" + std::to_string(r->ligand2Sign);
    if (std::strchr(a, 'o')) s += " o=" + std::to_string(r->ringChain);
    if (std::strchr(a, 'd')) s += " d=" + std::to_string(r->wedge);
    if (std::strchr(a, 'e')) s += " e=" + std::string(r->unknown);
    return Recorder::Of(u).Add(s);
}
// The fifth argument is not used here. An incomplete text is marked " cut " before its quoted,
// possibly shortened, contents.
int Text(void* u, int kind, int level, int index, int, int complete, const char* t) {
    return Recorder::Of(u).Add("text " + std::to_string(kind) + " " + std::to_string(level) + " " +
                               std::to_string(index) + (complete ? " " : " cut ") + "'" + t + "'");
}
// Prints code, level, index and second, then the count entries of the list in brackets; an
// incomplete list adds " cut" before the bracket.
int Key(void* u, int code, int level, int index, int second, int complete, int count, const std::uint16_t* list) {
    std::string s = "key " + std::to_string(code) + " " + std::to_string(level) + " " + std::to_string(index) + " " +
                    std::to_string(second) + (complete ? "" : " cut") + " [";
    for (int i = 0; i < count; ++i) s += (i ? "," : "") + std::to_string(list[i]);
    return Recorder::Of(u).Add(s + "]");
}

// The initializer is positional, so these entries must stay in the field order of
// LinearReaderCallbacks, or calls would reach the wrong recorder function.
const LinearReaderCallbacks kAll = {Root, Substance, Component, Residue, Fragment, Atom, Bond, Text, Key};

struct Parse {
    Recorder rec;
    int result = 0;
    // workSize defaults to kLinearWorkSize; failAt and failCode go straight into the recorder
    // before any callback can run.
    explicit Parse(const std::string& text, int workSize = kLinearWorkSize, int failAt = -1, int failCode = 0) {
        rec.failAt = failAt;
        rec.failCode = failCode;
        // At least 16 bytes are allocated, so the Recorder pointer always fits even when the size
        // passed to the reader is smaller or zero.
        std::vector<unsigned char> work(static_cast<std::size_t>(workSize > 16 ? workSize : 16));
        Recorder* user = &rec;
        std::memcpy(work.data(), &user, sizeof user);
        // The text lives in a buffer of its own exact size, so that a read past
        // its end is a sanitizer report.
        std::vector<char> buf(text.begin(), text.end());
        // The terminator follows the counted characters, but the length passed below is
        // text.size(), so it lies outside the text the reader is told about.
        buf.push_back('\0');
        // A workSize of zero or less passes a null work area with that size, which the refusal
        // cases use to test the work check.
        result = ParseLinearCode(buf.data(), static_cast<long>(text.size()), workSize > 0 ? work.data() : nullptr,
                                 workSize, &kAll);
    }
    // The calls after root and substance ("root"/"substance" lines dropped).
    std::vector<std::string> Body() const {
        // Only the first substance line is dropped, so a second substance would stay in the body
        // and be compared.
        std::vector<std::string> out;
        for (const std::string& c : rec.calls)
            if (c.rfind("root", 0) != 0 && c.rfind("substance 1 ", 0) != 0) out.push_back(c);
        return out;
    }
};

using Lines = std::vector<std::string>;

// Shows the call order for one whole text: root, substance, component, the component's unnamed
// residue, then the fragment block's formula text (kind 5, level 5, index 1) before its fragment.
// Symbols are reported in upper case (AG, BR); the hydrogen count H0 gives the range 0:0.
TEST(TarvelLinearReader, FirstInorganicDictionaryRow) {
    Parse p("{}(SF\"AgBr\")1Ag(X4998,Y4424,H0)-2Br(X6174,Y4382).");
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.rec.calls, (Lines{"root 1 fp", "substance 1 ", "component 1 ", "residue '' ", "text 5 5 1 'AgBr'",
                                  "fragment 1 ", "atom 1 bxyh b=AG x=4998 y=4424 h=0:0", "bond 1-2 t t=1",
                                  "atom 2 bxy b=BR x=6174 y=4382"}));
}

// Each refused case must produce no callback at all. A 527-byte work area is too small, while
// exactly kLinearMinWork is accepted.
TEST(TarvelLinearReader, RefusalsBeforeAnyCallback) {
    struct Case {
        const char* text;
        int work;
        int result;
    } cases[] = {{"", kLinearWorkSize, kLinEEnd},      {".", kLinearWorkSize, kLinEEnd},
                 {"  .1C.", kLinearWorkSize, kLinEEnd}, {"1C.", 527, kLinEWork},
                 {"1C.", 0, kLinEWork},                 {"1C.", kLinearMinWork, 0}};
    // Only the refused cases check for silence; the accepted case runs its callbacks as usual.
    for (const Case& c : cases) {
        Parse p(c.text, c.work);
        EXPECT_EQ(p.result, c.result) << c.text << " " << c.work;
        if (c.result != 0) {
            EXPECT_TRUE(p.rec.calls.empty()) << c.text;
        }
    }
    // A null text with zero length is refused as an early end, like the empty text.
    EXPECT_EQ(ParseLinearCode(nullptr, 0, nullptr, 0, &kAll), kLinEEnd);
}

// Each text and the calls after the root and the substance.
struct Case {
    const char* text;
    int result;
    Lines body;
};

// Each case gets a fresh Parse with the default work size and no forced failure.
void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        Parse p(c.text);
        EXPECT_EQ(p.result, c.result) << c.text;
        EXPECT_EQ(p.Body(), c.body) << c.text;
    }
}

// A '-=' run such as "1-=6." reports both end atoms first, then the inner atoms 2 to 5 and bonds
// that alternate single and double. "6-=2." starts the run with a double bond, and a plain "1-6."
// is a single bond from 1 to 6 with no inner atoms.
TEST(TarvelLinearReader, ChainsAndAlternatingChains) {
    RunCases({
        {"1-=6.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 ", "atom 6 ", "atom 2 ", "atom 3 ",
                      "atom 4 ", "atom 5 ", "bond 1-2 t t=1", "bond 2-3 t t=2", "bond 3-4 t t=1", "bond 4-5 t t=2",
                      "bond 5-6 t t=1"}},
        {"6-=2.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 6 ", "atom 2 ", "atom 3 ", "atom 4 ",
                      "atom 5 ", "bond 2-3 t t=2", "bond 3-4 t t=1", "bond 4-5 t t=2", "bond 5-6 t t=1"}},
        {"1-6.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 ", "bond 1-6 t t=1", "atom 6 "}},
        // The naming side's records.
        {"1-2-3O.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 ", "bond 1-2 t t=1", "atom 2 ",
                        "bond 2-3 t t=1", "atom 3 b b=O"}},
        {"1-2H.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 ", "bond 1-2 t t=1", "atom 2 b b=H"}},
        {"1-(B-)2.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 ", "bond 1-2 pt t=1 p=2/2", "atom 2 "}},
        {"1-(U)2.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 ", "bond 1-2 pt t=1 p=3/3", "atom 2 "}},
        {"1-2;3-4;5-6.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 ", "bond 1-2 t t=1", "atom 2 ",
                             "fragment 2 ", "atom 3 ", "bond 3-4 t t=1", "atom 4 ", "fragment 3 ", "atom 5 ",
                             "bond 5-6 t t=1", "atom 6 "}},
        // A ',' starts again without a bond; '=', '#', '?' and an unknown symbol.
        {"1O,1=2#3?4!5.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 b b=O", "atom 1 ",
                              "bond 1-2 t t=2", "atom 2 ", "bond 2-3 t t=4", "atom 3 ", "bond 3-4 t t=7", "atom 4 ",
                              "bond 4-5 ut t=0 u=!", "atom 5 "}},
        {"1-:2.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 ", "bond 1-2 t t=1:", "atom 2 "}},
        // Case-insensitive symbols, blanks and line ends skipped.
        {"1 c l - \n2br.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 b b=CL", "bond 1-2 t t=1",
                               "atom 2 b b=BR"}},
    });
}

// Open or marker values become fixed numbers: an upper hydrogen bound left empty gives 255, W0
// gives 65534, and F0, F+, F and an out-of-range F37 give 253, 251, 254 and 255. A refused
// modifier ends the parse before its atom call. Only the first structure, up to its '.', produces
// calls.
TEST(TarvelLinearReader, AtomModifiers) {
    RunCases({
        {"1C(+2,W13,H<1,>,U1,V4,A3,R,F2,ST5,Z-7).", 0,
         {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 bcmhrvdtsiz b=C z=-7 h=1:255 c=2 m=13 s=2 i=5 d=2"}},
        {"1N(-1,W0,F0).", 0,
         {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 bcms b=N c=-1 m=65534 s=253"}},
        {"1C(F+).2C(F-).", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 bs b=C s=251"}},
        {"1C(F37).", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 bs b=C s=255"}},
        {"1C(F).", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 bs b=C s=254"}},
        {"1C(FQ).", kLinESyntax, {"component 1 ", "residue '' ", "fragment 1 "}},
        {"1C(D\"T-4\").", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 bs b=C s=2"}},
        {"1C(D\"oc-6-pi\").", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 bs b=C s=36"}},
        {"1C(D\"XX-9\").", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 bs b=C s=255"}},
        {"1C&&3*2<1,3>.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 bafo b=C a=5 f=2 o=1:3"}},
        {"1C&0*.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 baf b=C a=2147483648 f=254"}},
        {"1C(QQ\"a,b\",X1).", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 bex b=C x=1 e=QQ\"a,b\""}},
        {"1C(S2).", kLinESyntax, {"component 1 ", "residue '' ", "fragment 1 "}},
        {"1C(+100).", kLinENumber, {"component 1 ", "residue '' ", "fragment 1 "}},
        {"1C(D5).", kLinESyntax, {"component 1 ", "residue '' ", "fragment 1 "}},
        // An unclosed quote already fails the first scan.
        {"1C(D\"1,2", kLinEEnd, {}},
        {"1C(D\"1,x\").", kLinENumber, {"component 1 ", "residue '' ", "fragment 1 "}},
        {"1C(X123456789).", kLinENumber, {"component 1 ", "residue '' ", "fragment 1 "}},
        {"1C&21.", kLinEAtom, {"component 1 ", "residue '' ", "fragment 1 "}},
        {"1C*21.", kLinEAtom, {"component 1 ", "residue '' ", "fragment 1 "}},
        {"1C<3,1>.", kLinEAtom, {"component 1 ", "residue '' ", "fragment 1 "}},
        {"1ABCDEFGHIJKLMNOPQ.", kLinEIdentifier, {"component 1 ", "residue '' ", "fragment 1 "}},
        {"1\"ABCDEFGHIJKLMNO\".", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 b b=ABCDEFGHIJKLMNO"}},
        {"1\"ABCDEFGHIJKLMNOP\".", kLinEIdentifier, {"component 1 ", "residue '' ", "fragment 1 "}},
    });
}

// A ligand sign is stored as 2 for '+' and 1 for '-', so L1+ reports 1=1/2; a third ligand number
// or L0 is refused. A bond from an atom to itself, or "1-C", is refused after atom 1 has been
// reported.
TEST(TarvelLinearReader, BondModifiers) {
    RunCases({
        {"1-(L1+,L2-)2.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 ", "bond 1-2 12t t=1 1=1/2 2=2/1",
                              "atom 2 "}},
        {"1-(L1+,L2-,L3)2.", kLinELigand, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 "}},
        {"1-(L0)2.", kLinELigand, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 "}},
        {"1-(A+,S-,RC,W,ST20)2.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 ",
                                      "bond 1-2 psodt t=1 p=1/1 s=20 o=3 d=1", "atom 2 "}},
        {"1-(=)2.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 ", "bond 1-2 t t=3", "atom 2 "}},
        {"1-(=:)2.", kLinEBond, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 "}},
        {"1-(QX)2.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 ", "bond 1-2 et t=1 e=QX", "atom 2 "}},
        {"1-1.", kLinEBond, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 "}},
        {"1-:=3.", kLinEBond, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 "}},
        {"1-C.", kLinEAttr, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 "}},
        {"1C2.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 b b=C2"}},
        {"1C(H1)2.", kLinEBondSymbol, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 bh b=C h=1:1"}},
        {"1-", kLinEEnd, {}},
    });
}

// A vector on an atom is held until the next bond's end atom is known. It then goes out as a key
// call, with the atom as index and the end atom as second, just before that bond. A '-=' run after
// a held vector is refused.
TEST(TarvelLinearReader, StereoVectorsWaitForTheNextBondsEndAtom) {
    RunCases({
        // The atom's vector goes out with the end atom of the next bond.
        {"1C(D\"4,7,2\")-2.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 b b=C", "key 7 3 1 2 [4,7,2]",
                                  "bond 1-2 t t=1", "atom 2 "}},
        {"1-(D\"5\")2.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 ", "key 255 4 1 2 [5]",
                             "bond 1-2 t t=1", "atom 2 "}},
        {"1C(D\"4,7\")-=3.", kLinEHeldVector, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 b b=C"}},
        // A second vector while the first waits only marks it incomplete.
        {"1C(D\"4,7\")-2(D\"1,1\")-3.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "atom 1 b b=C",
                                           "key 7 3 1 2 [4,7]", "bond 1-2 t t=1", "atom 2 ", "key 1 3 2 3 [1,1]",
                                           "bond 2-3 t t=1", "atom 3 "}},
    });
    // A vector that no bond delivers is dropped with its parse.
    Parse held("1C(D\"4,7\").");
    // A vector that no bond picks up gives no call and no error.
    EXPECT_EQ(held.result, 0);
    // The fresh parse shows no key, so the held vector from the earlier Parse does not reach a
    // later one.
    Parse next("1-2.");
    EXPECT_EQ(next.Body(), (Lines{"component 1 ", "residue '' ", "fragment 1 ", "atom 1 ", "bond 1-2 t t=1", "atom 2 "}));
}

// Texts from the structure block are reported before the component call that carries the other
// fields. An empty lower restriction bound gives 65535, a non-numeric PC gives 9999:9999 and an
// open upper PC gives 10000. Restrictions with bad bounds, no brackets or an unknown letter are
// refused before any body call.
TEST(TarvelLinearReader, StructureBlocks) {
    RunCases({
        {"{#A<5,3>}1C.", kLinERestriction, {}},
        {"{#A<,3>}1C.", 0, {"component 1 a a=65535:3", "residue '' ", "fragment 1 ", "atom 1 b b=C"}},
        {"{#-<-3,0>}1C.", 0, {"component 1 n n=-3:0", "residue '' ", "fragment 1 ", "atom 1 b b=C"}},
        {"{#-<,1>}1C.", kLinERestriction, {}},
        {"{#A5}1C.", kLinERestriction, {}},
        {"{#Q<1,2>}1C.", kLinERestriction, {}},
        {"{CF\"CH4O\",CO\"a \"\"b\"\"\",MO\"2,X\",TY\"5,9\"}1C.", 0,
         {"text 5 3 1 'CH4O'", "text 2 3 1 'a \"b\"'", "text 6 3 1 'X'",
          "component 1 Aye A=2 y=1 e=9", "residue '' ", "fragment 1 ", "atom 1 b b=C"}},
        {"{PC\"b\"}1C.", 0, {"component 1 v v=9999:9999", "residue '' ", "fragment 1 ", "atom 1 b b=C"}},
        {"{PC\"70-75\"}1C.", 0, {"component 1 v v=70:75", "residue '' ", "fragment 1 ", "atom 1 b b=C"}},
        {"{PC\"70-\"}1C.", 0, {"component 1 v v=70:10000", "residue '' ", "fragment 1 ", "atom 1 b b=C"}},
        {"{HA3-4,/B+,/S7,AN1.5,DOT}1C.", kLinESyntax, {}},  // /S7 takes 0 and leaves the 7, which is no item
        {"{HA3-4,/B+,/S2,AN1.5E1}1C.", 0, {"component 1 hHBTg h=3 H=4 B=1 T=2 g=150", "residue '' ", "fragment 1 ",
                                            "atom 1 b b=C"}},
        {"{/Q1,RAC,ST5(1,2)}1C.", 0, {"key 5 1 1 0 [1,2]", "component 1 e e=/Q1,RAC", "residue '' ",
                                      "fragment 1 ", "atom 1 b b=C"}},
        {"{MO2}1C.", kLinEModList, {}},
        {"{MO\"1,,2\"}1C.", kLinEModList, {}},
    });
}

// Without a preceding {} block, a first round-bracket block counts as the structure block, so its
// items go to the component's 'e' text. After {} each ST item is its own fragment call, and RAC
// gives s=49. A fragment's key is reported before its fragment call.
TEST(TarvelLinearReader, FragmentBlocks) {
    RunCases({
        // Kind 3: a first block in round brackets is the structure block.
        {"(ST1,ST1)1C.", 0, {"component 1 e e=ST1,ST1", "residue '' ", "fragment 1 ", "atom 1 b b=C"}},
        {"{}(ST1,ST1)1C.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "fragment 1 s s=1", "atom 1 b b=C"}},
        {"{}(ST1,ST2,RAC)1C.", 0, {"component 1 ", "residue '' ", "fragment 1 ", "fragment 1 s s=1",
                                   "fragment 1 s s=2", "fragment 1 s s=49", "atom 1 b b=C"}},
        {"{}(FC-2,FR1,$1.5$,ST5(1,2),#U<-1,2>)1C.", 0,
         {"component 1 ", "residue '' ", "key 5 2 1 0 [1,2]", "fragment 1 vqcr v=-2 q=1 c=1.5 r=-1:2", "atom 1 b b=C"}},
        {"{}($(x)$,CO\"c\")1C.", 0, {"component 1 ", "residue '' ", "text 7 5 1 'x'", "text 2 5 1 'c'",
                                     "fragment 1 ", "atom 1 b b=C"}},
        {"{}($2)1C.", kLinECoefficient, {"component 1 ", "residue '' "}},
        {"{}(#C<1,2>)1C.", kLinESyntax, {"component 1 ", "residue '' "}},
        {"{}(SF\"X\"1C.", kLinESyntax, {"component 1 ", "residue '' ", "text 5 5 1 'X'"}},
    });
}

// A substance block's comment text comes before the substance call, and each list inside the inner
// braces gives one component with its own numbering of fragments.
TEST(TarvelLinearReader, SubstanceBlockComponentListsAndCoordinates) {
    Parse p("{CO\"x\",MO\"2\",TY\"7\",PW}{{CF\"A\"}1O.2N.}.");
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.rec.calls, (Lines{"root 2 fp", "text 2 2 1 'x'", "substance 1 mtc t=2 m=2 c=2",
                                  "text 5 3 1 'A'", "component 1 ", "residue '' ", "fragment 1 ", "atom 1 b b=O",
                                  "component 2 ", "residue '' ", "fragment 2 ", "atom 2 b b=N"}))
        << "the substance block, then one component per list";
    // A text that starts directly with a list in braces gives a root of kind 2 with the same
    // attributes.
    Parse list("{1O.2N.}.");
    EXPECT_EQ(list.result, 0);
    EXPECT_EQ(list.rec.calls.front(), "root 2 fp");
    // A coordinate block is framed by component calls with x=1 before its atoms and x=0 after
    // them; each atom it covers is reported again with its coordinates.
    Parse coords("1O,1-2/+2+0000AB;FFF1c2.");
    EXPECT_EQ(coords.result, 0);
    EXPECT_EQ(coords.Body(), (Lines{"component 1 ", "residue '' ", "fragment 1 ", "atom 1 b b=O", "atom 1 ",
                                    "bond 1-2 t t=1", "atom 2 ", "component 1 x x=1", "atom 1 xy x=0 y=171",
                                    "atom 2 xy x=4095 y=450", "component 1 x x=0"}));
    // The '//' form carries three values per atom; index 5 of the body is the first coordinate
    // atom's call.
    Parse three("1O//1/001002003.");
    EXPECT_EQ(three.result, 0);
    // The fourth field is z, which the two-dimensional form never reports.
    EXPECT_EQ(three.Body()[5], "atom 1 xyz x=1 y=2 z=3");
    struct Bad {
        const char* text;
        int result;
    } bad[] = {{"1O/*2+000.", kLinECoordinates}, {"1O/+X+000.", kLinECoordinates}, {"1O/+2+000", kLinEEnd},
               {"{CO\"x\"}1O.", 0},              {"{CO\"x\"}{1O.}", kLinEEnd},        {"{CO\"x\"}{1O.@}.", kLinEEnd},
               {"{CO\"x\"}{1O.'}.", kLinEEnd},   {"{CO\"x\"}1O}.", kLinESyntax},      {"1O", kLinEEnd},
               {"1O)", kLinESyntax},             {"1O%a%%.", kLinEComment},           {"1O%%a.", kLinEEnd},
               {"V root text", kLinEEnd},        {"1C-2C-10000C.", kLinEBigNumber},   {"{CO}1C.", kLinEEmptyText}};
    // Bad coordinate blocks, unclosed blocks, stray characters after a list, unbalanced comment
    // marks, atom numbers of 10000 and an empty CO text are each refused with their own code.
    for (const Bad& b : bad) EXPECT_EQ(Parse(b.text).result, b.result) << b.text;
}

// A %%...%% comment inside a structure is reported as text kind 2, level 6, index 0, before the
// atom it interrupted.
TEST(TarvelLinearReader, CommentsRootTextResiduesAndCallbackResults) {
    Parse c("1O%%a b%%-2.");
    EXPECT_EQ(c.result, 0);
    // The comment is met while the atom's end is looked for.
    EXPECT_EQ(c.Body(), (Lines{"component 1 ", "residue '' ", "fragment 1 ", "text 2 6 0 '%%a b%%'", "atom 1 b b=O",
                               "bond 1-2 t t=1", "atom 2 "}));
    // A leading V text up to the first ',' is the root text, kind 8, reported right after the root
    // call.
    Parse v("VRoot Text,1O.");
    EXPECT_EQ(v.result, 0);
    EXPECT_EQ(v.rec.calls[1], "text 8 1 1 'Root Text'");
    // A residue definition reports its own atoms and bonds before the first component, and '*'
    // carries the frequency.
    Parse m("R1=2*(1-2);1C.");
    EXPECT_EQ(m.result, 0);
    EXPECT_EQ(m.Body(), (Lines{"residue 'R1' f f=2", "atom 1 ", "bond 1-2 t t=1", "atom 2 ", "component 1 ",
                               "residue '' ", "fragment 1 ", "atom 1 b b=C"}));
    // Without '*' the count is refused, and without '=' the definition is refused; an empty
    // residue with '*' alone is accepted.
    EXPECT_EQ(Parse("R1=2(1-2).").result, kLinEFrequency);
    EXPECT_EQ(Parse("R1(1-2).").result, kLinEResidue);
    EXPECT_EQ(Parse("R1=(*).").result, 0);
    // A callback's nonzero result ends the parse with it; no call follows.
    Parse stop("1-2-3.", kLinearWorkSize, 5, 77);
    // The call with index 5 returns 77, so exactly six lines are recorded and the parse returns
    // 77.
    EXPECT_EQ(stop.result, 77);
    EXPECT_EQ(stop.rec.calls.size(), 6u);
    // The root record's offset operation sees a live state during the parse only.
    EXPECT_EQ(c.rec.offsetSeen, 0);
    // A null state gives -1.
    EXPECT_EQ(ReaderTextOffset(nullptr), -1);
    // A work area, whether or not a parse has used it, is no live state;
    // nor is the state of a parse that has ended, or a small block.
    std::vector<unsigned char> work(kLinearWorkSize);
    // A zeroed work area gives -1 before any parse has used it.
    EXPECT_EQ(ReaderTextOffset(work.data()), -1);
    Recorder* user = &c.rec;
    std::memcpy(work.data(), &user, sizeof user);
    // This parse passes a length of -1 with a terminated text and still succeeds; afterwards
    // neither the work area nor the state kept from the root record counts as live.
    ASSERT_EQ(ParseLinearCode("1O.", -1, work.data(), static_cast<int>(work.size()), &kAll), 0);
    EXPECT_EQ(ReaderTextOffset(work.data()), -1);
    EXPECT_EQ(ReaderTextOffset(c.rec.state), -1);
    int junk[16] = {};
    // A 16-int block of zeros is also refused.
    EXPECT_EQ(ReaderTextOffset(junk), -1);
}

// The text buffer starts at kLinearTextStart in the work area, so this size leaves eight bytes for
// it.
TEST(TarvelLinearReader, TextsAndListsAreCutToTheTextBuffer) {
    // 8 bytes of text buffer: 7 characters and the terminator.
    Parse small("{CO\"abcdefghij\",ST5(1,2,3,4,5)}1C.", kLinearTextStart + 8);
    EXPECT_EQ(small.result, 0);
    // Ten characters are cut to seven, and the call says so.
    EXPECT_EQ(small.Body()[0], "text 2 3 1 cut 'abcdefg'");
    // The eight bytes hold four of the 16-bit list entries, so the fifth is cut and the key is
    // marked incomplete.
    EXPECT_EQ(small.Body()[1], "key 5 1 1 0 cut [1,2,3,4]");
    // No text buffer at all: texts are reported empty and incomplete.
    Parse none("{CO\"ab\"}1C.", kLinearMinWork);
    EXPECT_EQ(none.result, 0);
    EXPECT_EQ(none.Body()[0], "text 2 3 1 cut ''");
    // Lists need the text buffer; an empty one is no list (and reads nothing).
    EXPECT_EQ(Parse("{MO\"\"}1C.", kLinearMinWork).result, kLinEModList);
    EXPECT_EQ(Parse("{MO\"2\"}1C.", kLinearMinWork).result, kLinEModList);
}

// Numbers inside the accepted bands keep their value, and numbers outside them (10, 36, 52, 67,
// 124) give 255; 121 to 123 give 49 to 51. PolyhedronCode needs an exact match: a trailing blank
// or a null name gives 255.
TEST(TarvelLinearReader, StereoKeyCodesAndPolyhedra) {
    struct Case {
        int n, code;
    } keys[] = {{1, 1}, {9, 9}, {10, 255}, {20, 20}, {35, 35}, {36, 255}, {40, 40}, {51, 51}, {52, 255},
                {60, 60}, {66, 66}, {67, 255}, {100, 100}, {120, 120}, {121, 49}, {122, 50}, {123, 51}, {124, 255}};
    for (const Case& k : keys) EXPECT_EQ(StereoKeyCode(k.n), k.code) << k.n;
    EXPECT_EQ(PolyhedronCode("T-4"), 2);
    EXPECT_EQ(PolyhedronCode("TPS-9"), 13);
    EXPECT_EQ(PolyhedronCode("OC-6-PI"), 36);
    EXPECT_EQ(PolyhedronCode("T-4 "), 255);
    EXPECT_EQ(PolyhedronCode(nullptr), 255);
}

}  // namespace

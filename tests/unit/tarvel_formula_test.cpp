// The formula parser, molar masses and normalised formula texts of the
// stereo library.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tarvel/ct/ct.h"
#include "tarvel/formats/formula.h"

using namespace tarvel;

namespace {

// Holds one mf_ParseFormula result: its return code, the text left in the output buffer and the
// error position, which Parse starts at -1.
struct Parsed {
    int rc;
    std::string out;
    int errPos;
};

// The mode word is copied into the output buffer before the call, so a word such as "DROP" reaches
// the parser through the same 200 bytes the answer comes back in; strncpy stops one byte short, so
// the buffer stays terminated.
Parsed Parse(const std::string& formula, bool mass, const char* mode = "") {
    std::vector<char> text(formula.begin(), formula.end());
    text.push_back('\0');
    char out[200] = {0};
    std::strncpy(out, mode, sizeof out - 1);
    FormulaParseState state;
    int errPos = -1;
    int rc = mf_ParseFormula(state, text.data(), out, sizeof out, &errPos, mass ? 1 : 0);
    return {rc, out, errPos};
}

// Counts are summed per element and written C first, then H, then the rest: "C2H5OH" gives C2,
// H5+1=6 and O1, so "C2H6O"; without carbon all are alphabetical, so "H4Br" becomes "BrH4".
TEST(FormulaParser, TextMode) {
    const std::pair<const char*, const char*> cases[] = {
        {"OH2", "H2O"},
        {"NaCl", "ClNa"},
        {"C2H5OH", "C2H6O"},
        {"CH3COO(-)", "C2H3O2(1-)"},
        {"[Cu(NH3)4](2+)", "CuH12N4(2+)"},
        {"C0H4Br", "H4Br"},
        {"H4Br", "BrH4"},
        {"CD4", "C(2)H4"},
        {"(13)CH4", "(13)CH4"},
        {"2(CH3)3", "C6H18"},
        {"C6H6*2H2O", "C6H10O2"},
        {"C1/2", "C0.5"},
        {"C20H40", "C20H40"},
        {"(2+)", "(2+)"},
        {"C6H6.2H2O", "C6H8.2O"},
        {"CH3(99m)Tc", "CH3(99m)Tc"},
    };
    for (const auto& [in, want] : cases) {
        SCOPED_TRACE(in);
        Parsed p = Parse(in, false);
        EXPECT_EQ(p.rc, 0);
        EXPECT_EQ(p.out, want);
    }
    // With "DROP" preloaded, charges and the deuterium mark are left out: "(2+)" leaves nothing
    // and "CD4(+)" gives "CH4".
    EXPECT_EQ(Parse("(2+)", false, "DROP").out, "");
    EXPECT_EQ(Parse("CD4(+)", false, "DROP").out, "CH4");
}

// Molar masses come right-aligned in twelve characters; each D counts as 2, so "CD4" gives
// 12.011+4*2=20.011, a given mass number stands as the mass, and an unknown-mass symbol gives 0.
TEST(FormulaParser, MassMode) {
    EXPECT_EQ(Parse("C", true).out, "      12.011");
    EXPECT_EQ(Parse("C6H6", true).out, "     78.1136");
    EXPECT_EQ(Parse("CD4", true).out, "      20.011");
    EXPECT_EQ(Parse("(99m)Tc", true).out, "          99");
    EXPECT_EQ(Parse("Unq", true).out, "           0");
}

// Codes as the cases show them: 101 a bad number, 102 bad syntax with errPos at the offending
// character, 103 too many different elements (the long text names 21), 104 an unknown symbol, 107
// a bad isotope mark.
TEST(FormulaParser, Failures) {
    EXPECT_EQ(Parse("C1/0", false).rc, 101);
    EXPECT_EQ(Parse("C1..2", false).rc, 101);
    Parsed xy = Parse("Xy", false);
    EXPECT_EQ(xy.rc, 104);
    EXPECT_EQ(xy.errPos, 0);
    Parsed co = Parse("C=O", false);
    EXPECT_EQ(co.rc, 102);
    EXPECT_EQ(co.errPos, 1);
    EXPECT_EQ(Parse("", false).rc, 102);
    EXPECT_EQ(Parse("(CH3", false).rc, 102);
    EXPECT_EQ(Parse("[([])]", false).rc, 102) << "one remembered count, not a stack";
    EXPECT_EQ(Parse("HLiBeBCNOFNaMgAlSiPSClKCaScTiVCr", false).rc, 103);
    // Twenty nested brackets are still accepted; the twenty-first returns 105.
    EXPECT_EQ(Parse(std::string(21, '(') + "C" + std::string(21, ')'), false).rc, 105);
    EXPECT_EQ(Parse(std::string(20, '(') + "C" + std::string(20, ')'), false).rc, 0);
    EXPECT_EQ(Parse("(1234)C", false).rc, 107);
    EXPECT_EQ(Parse("(13mm)C", false).rc, 107);
    EXPECT_EQ(Parse("()C", false).rc, 107);
    // A small buffer: 106 instead of a write past its end.
    std::vector<char> text{'C', '6', 'H', '6', '\0'};
    char out[10] = {0};
    FormulaParseState st;
    EXPECT_EQ(mf_ParseFormula(st, text.data(), out, sizeof out, nullptr, 0), 106);
    // Mass mode, whose answers take twelve characters, also returns 106 when given only 8 bytes.
    EXPECT_EQ(mf_ParseFormula(st, text.data(), out, 8, nullptr, 1), 106);
}

// Numbers print without an exponent or trailing zeros; 1e30 returns 1 and writes "0".
TEST(FormulaParser, FormatNumber) {
    const std::pair<double, const char*> cases[] = {
        {2, "2"}, {20, "20"}, {0.5, "0.5"}, {1234567, "1234567"}, {0.00001, "0.00001"}, {100, "100"}};
    for (const auto& [v, want] : cases) {
        char out[32];
        EXPECT_EQ(mf_FormatNumber(out, v), 0);
        EXPECT_STREQ(out, want);
    }
    char out[32];
    EXPECT_EQ(mf_FormatNumber(out, 1e30), 1);
    EXPECT_STREQ(out, "0");
}

// Failures come back as 0 rather than a code; text already carrying "@M=...;" yields the mass
// written there.
TEST(FormulaServices, Molmass) {
    EXPECT_DOUBLE_EQ(mf_Molmass("C"), 12.011);
    EXPECT_DOUBLE_EQ(mf_Molmass("Cl"), 35.453);
    EXPECT_DOUBLE_EQ(mf_Molmass("C6H6"), 78.1136);
    EXPECT_DOUBLE_EQ(mf_Molmass("Unq"), 0);
    EXPECT_DOUBLE_EQ(mf_Molmass("C6H6@M=78.1136;"), 78.1136);
    EXPECT_DOUBLE_EQ(mf_Molmass("CH3-CH3"), 0);
    EXPECT_DOUBLE_EQ(mf_Molmass("Xy"), 0);
}

// The "@M=mass;" suffix is added only when absent, so a second call leaves the text unchanged;
// when the longer text cannot fit in the given size, 107 is returned and the input is kept.
TEST(FormulaServices, NormFormula) {
    char text[40] = "C6H6";
    FormulaParseState st;
    EXPECT_EQ(mf_NormFormula(st, text, 39), 0);
    EXPECT_STREQ(text, "C6H6@M=78.1136;");
    EXPECT_EQ(mf_NormFormula(st, text, 39), 0);
    EXPECT_STREQ(text, "C6H6@M=78.1136;") << "extended once";
    char dash[20] = "CH3-CH3";
    EXPECT_EQ(mf_NormFormula(st, dash, 19), 0);
    EXPECT_STREQ(dash, "CH3-CH3");
    char small[20] = "C6H6";
    EXPECT_EQ(mf_NormFormula(st, small, 10), 107);
    EXPECT_STREQ(small, "C6H6");
}

// Unknown counts and ranges become "(x)", a comma list in brackets is summed (C2H4 plus C3H6 gives
// C5H10), and a trailing "(n)" is dropped.
TEST(FormulaServices, MakeMofo) {
    const std::pair<const char*, const char*> cases[] = {
        {"C2H4(x+)", "C2H4(x+)"}, {"(CH2)(n)", "C(x)H(x)"}, {"(C2H4,C3H6)", "C5H10"},
        {"C(2-3)H6", "C(x)H6"},   {"C2H4(n)", "C2H4"},
    };
    for (const auto& [in, want] : cases) {
        SCOPED_TRACE(in);
        char out[100];
        EXPECT_EQ(mf_MakeMofo(in, out, sizeof out - 1), 0);
        EXPECT_STREQ(out, want);
    }
    char out[100];
    EXPECT_EQ(mf_MakeMofo("n-C4H10", out, 99), 1);
    EXPECT_EQ(mf_MakeMofo("C2,H4", out, 99), 4);
}

// Each component's formula is followed by its percentage in brackets, then the global percent
// type; when the text cannot fit, the buffer keeps its old content.
TEST(FormulaServices, FormatComponents) {
    CT ct;
    ct.ct_Construct(4, 4, 4, 4, 0);
    char fe[] = "Fe", c[] = "C", p98[] = "98", p2[] = "2";
    CtComp a;
    ct_InitComp(a, nullptr, nullptr, nullptr);
    a.CF = fe, a.PC = p98;
    ASSERT_EQ(ct.ct_SetComp(0, &a), 0);
    a.CF = c, a.PC = p2;
    ASSERT_EQ(ct.ct_SetComp(1, &a), 0);
    CtGlobal g;
    ct_InitGlobal(g, nullptr, nullptr, nullptr, nullptr);
    g.percentType = 'W';
    ASSERT_EQ(ct.ct_SetGlobal(&g), 0);
    char out[100];
    FormatComponents(ct, out, sizeof out);
    EXPECT_STREQ(out, "Fe(98),C(2) (W%)");
    char tiny[10] = "keep";
    FormatComponents(ct, tiny, sizeof tiny);
    EXPECT_STREQ(tiny, "keep");
}

}  // namespace

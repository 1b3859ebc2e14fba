// The final text of a name: working names with marker codes -> returned text.
#include <gtest/gtest.h>

#include <string>

#include "lexorin/assembly/assembly.h"

namespace {

using lexorin::Name255;
using lexorin::St;
using namespace lexorin::marker;

// The one-byte text of a marker.
std::string M(lexorin::byte c) { return lexorin::marker::Text(c); }

// SetUp is needed because St() is shared state that persists from one test to the next. FinishName
// reads the salt, component and alphabetic-order flags and reports failures through ErrorNumber
// and AbortFlag, so each test starts with all of these cleared. This also undoes a flag that an
// earlier test set, such as SaltNameFlag.
struct FinishFixture : ::testing::Test {
    void SetUp() override {
        auto& s = St();
        s.ErrorNumber = 0;
        s.AbortFlag = 0;
        s.SaltNameFlag = 0;
        s.ComponentFlagA = 0;
        s.ComponentFlagB = 0;
        s.TwoComponents = 0;
        s.StageFlags[lexorin::kStageAlphabeticOrderIgnored] = 0;
    }
    // Copies the working text into a Name255, lets FinishName rewrite it in place and returns the
    // rewritten text. The returned text is only checked while AbortFlag stays 0; the failure tests
    // check ErrorNumber instead.
    static std::string Finish(const std::string& working) {
        Name255 n;
        n.assign(working);
        lexorin::FinishName(n);
        return n.str();
    }
};

// The label is passed to SCOPED_TRACE so that a failing row of a case table can be identified. The
// working text holds marker codes, and finished is the exact text expected back.
struct FinishCase {
    const char* label;
    std::string working;
    std::string finished;
};

// For example, "4" followed by the letter-a code and the prime code becomes "4'a": the prime is
// written before the letter it followed. Italic runs opened by '#' always end up closed with '!',
// even at the end of the name.
TEST_F(FinishFixture, MarkerCodesResolve) {
    const FinishCase cases[] = {
        {"italic head", "#SEC<butyl", "#sec!-butyl"},
        {"italic run at the end", "butyl#sec", "butyl#sec!"},
        {"prime moves before the letter", "4" + M(kLetterA) + M(kPrime), "4'a"},
        {"two primes move before the letter", "4" + M(kLetterA) + M(kPrime) + M(kPrime), "4''a"},
        {"primed letter codes", "1" + M(kPrimedA) + ",2" + M(kPrimedD), "1'a,2'd"},
        {"letter codes a and j", "2" + M(kLetterA) + ",3" + M(kLetterJ), "2a,3j"},
        // The prime mark of substitute locants is never a letter k.
        {"prime mark", "3" + M(kPrimeMark) + ",4" + M(kPrimeMark) + M(kPrimeMark), "3',4''"},
        {"prime mark moves before a letter", "4" + M(kLetterA) + M(kPrimeMark), "4'a"},
        {"no-letter code dropped", "1" + M(kNoLetter) + ",2" + M(kNoLetter) + "-dione", "1,2-dione"},
        {"lambda with superscript valence", M(kLambda) + M(kSuperCodeOpen) + "5" + M(kSuperCodeClose), "$l%5&"},
        {"beta", M(kBeta) + "-carboline", "$b-carboline"},
        {"italic N", "/-methyl", "#N!-methyl"},
        {"italic N of a salt name", ">-methyl", "#N!-methyl"},
        {"placeholder N", "?-ethyl", "#N!-ethyl"},
        {"italic H", "1*-indole", "1#H!-indole"},
        {"italic H, second code", "2~-pyran", "2#H!-pyran"},
        {"italic O, C, S, P", "=,@,^," + M(kItalicP), "#O!,#C!,#S!,#P!"},
        {"italic O-O, Se, Te", M(kItalicOO) + "," + M(kItalicSe) + "," + M(kItalicTe), "#O-O!,#Se!,#Te!"},
        {"azoxy designators", M(kAzoxyNNO) + "-azoxy," + M(kAzoxyONN) + "-azoxy", "#NNO!-azoxy,#ONN!-azoxy"},
        {"protected hyphens", "prop" + M(kProtectedHyphen2) + "2" + M(kProtectedHyphen2) + "ene", "prop-2-ene"},
        {"capital context words", "GROUPmethyl", "groupmethyl"},
        {"flag bytes dropped",
         M(kFlagRingName) + M(kFlagMultipleBonds) + M(kFlagFunctionalPrefix) + M(kFlagCompound) + M(kSlotCompound) +
             M(kSlotSimple) + "benzene",
         "benzene"},
        {"trailing blanks", "ethanol   ", "ethanol"},
        {"stereo placeholders in fixed parentheses",
         M(kFixedOpen1) + "2" + M(kPlaceholderZ) + M(kFixedClose1) + "-but-2-ene", "(2Z)-but-2-ene"},
        {"R and S, E",
         M(kFixedOpen2) + "1" + M(kPlaceholderR) + ",2" + M(kPlaceholderS) + M(kFixedClose2) + "-" + M(kFixedOpen3) +
             "3" + M(kPlaceholderE) + M(kFixedClose3),
         "(1R,2S)-(3E)"},
        {"one parenthesis is left alone", "(2" + M(kPlaceholderZ) + ")", "(2Z)"},
        {"one opener without a closer is left alone", "1-(methyl", "1-(methyl"},
        {"salt flag off keeps '>' as N", ">", "#N!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The error state is reset for each row so that one failing row cannot leave AbortFlag set
        // and make every later row fail its AbortFlag check too.
        St().ErrorNumber = 0;
        St().AbortFlag = 0;
        EXPECT_EQ(Finish(c.working), c.finished);
        EXPECT_EQ(St().AbortFlag, 0);
    }
}

// With SaltNameFlag set, '>' becomes a backquote. With the flag off, the last row of
// MarkerCodesResolve shows that the same code becomes the italic "#N!".
TEST_F(FinishFixture, SaltNameTurnsItalicNIntoSilicon) {
    St().SaltNameFlag = 1;
    EXPECT_EQ(Finish("1>-methyl"), "1`-methyl");
}

// Plain parentheses are respelled by nesting depth: the innermost pair stays "()", the next "[]",
// then "{}", and a fourth level starts again at "()". For example, "(a(b(c)d)e)" is three deep, so
// its outer pair becomes braces. The fixed-parenthesis codes print as "(" and ")" but add no
// depth.
TEST_F(FinishFixture, EnclosingMarksByDepth) {
    const FinishCase cases[] = {
        {"one pair", "(a)(b)", "(a)(b)"},
        {"two levels", "(a(b)c)", "[a(b)c]"},
        {"three levels", "(a(b(c)d)e)", "{a[b(c)d]e}"},
        {"four levels", "((((x))))", "({[(x)]})"},
        {"siblings in a third pair", "((a)(b))", "[(a)(b)]"},
        {"fixed parentheses do not count", "(" + M(kFixedOpen1) + M(kPlaceholderS) + M(kFixedClose1) + "-(a)b)",
         "[(S)-(a)b]"},
        {"separate groups", "1-(2-(3-x)y)-4-(z)", "1-[2-(3-x)y]-4-(z)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Finish(c.working), c.finished);
        EXPECT_EQ(St().AbortFlag, 0);
    }
}

// A lone "(" with no closer anywhere passes through unchanged, as MarkerCodesResolve shows. Here,
// "((a)" has openers and a closer that do not match, so it sets kErrComplexProblem and aborts.
TEST_F(FinishFixture, OpenerWithoutCloserIsAComplexProblem) {
    Finish("((a)");
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrComplexProblem);
    EXPECT_EQ(St().AbortFlag, 1);
}

// Thirty-two separate "(a)" pairs pass through unchanged. A thirty-third pair sets
// kErrComplexProblem.
TEST_F(FinishFixture, PairTableHoldsThirtyTwoPairs) {
    std::string pairs32, pairs33;
    for (int i = 0; i < 32; ++i) pairs32 += "(a)";
    pairs33 = pairs32 + "(a)";
    EXPECT_EQ(Finish(pairs32), pairs32);
    EXPECT_EQ(St().AbortFlag, 0);
    Finish(pairs33);
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrComplexProblem);
}

TEST_F(FinishFixture, ExpansionsPastTheLimitAreTooLong) {
    // '/' reserves three characters: 252 + 3 fits exactly, 253 + 3 does not.
    std::string fits = std::string(252, 'a') + "/";
    EXPECT_EQ(Finish(fits), std::string(252, 'a') + "#N!");
    EXPECT_EQ(St().AbortFlag, 0);
    Finish(std::string(253, 'a') + "/");
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrTextTooLong);

    // SetUp clears the error and abort state left by the failed call, so the second check starts
    // clean.
    SetUp();
    Finish("#" + std::string(254, 'a'));  // closing the run would need a 256th character
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrTextTooLong);
}

// Only an exact whole-name match is replaced, and an italic o or p prefix is spelled "#o!" or
// "#p!". "1-methyl-benzene" carries a locant, so it does not match "methyl-benzene" and stays as
// it is.
TEST_F(FinishFixture, RetainedWholeNames) {
    const FinishCase cases[] = {
        {"cumene (a lone substituent on benzene has no locant)", "isopropyl-benzene", "cumene"},
        {"p-cymene", "1-isopropyl-4-methyl-benzene", "#p!-cymene"},
        {"mesitylene", "1,3,5-trimethyl-benzene", "mesitylene"},
        {"styrene", "vinyl-benzene", "styrene"},
        {"toluene", "methyl-benzene", "toluene"},
        {"o-xylene", "1,2-dimethyl-benzene", "#o!-xylene"},
        {"p-xylene", "1,4-dimethyl-benzene", "#p!-xylene"},
        {"picric acid", "2,4,6-trinitro-phenol", "picric acid"},
        {"picrate", "2,4,6-trinitro-phenolate", "picrate"},
        {"the whole name must match", "1-methyl-benzene", "1-methyl-benzene"},
        {"oxalic acid of one component", "carboxy-methanoic acid", "oxalic acid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Finish(c.working), c.finished);
    }
}

// Producing isobutane or isobutene clears the kStageAlphabeticOrderIgnored flag. The flag is
// therefore set again before the second call.
TEST_F(FinishFixture, IsobutaneClearsNoteThree) {
    St().StageFlags[lexorin::kStageAlphabeticOrderIgnored] = 1;
    EXPECT_EQ(Finish("2-methyl-propane"), "isobutane");
    EXPECT_EQ(St().StageFlags[lexorin::kStageAlphabeticOrderIgnored], 0);
    St().StageFlags[lexorin::kStageAlphabeticOrderIgnored] = 1;
    EXPECT_EQ(Finish("2-methyl-propene"), "isobutene");
    EXPECT_EQ(St().StageFlags[lexorin::kStageAlphabeticOrderIgnored], 0);
}

// The generic component texts, including their "; " separators, keep their capitals. By contrast,
// the "GROUP" row of MarkerCodesResolve shows other capital words being lowered.
TEST_F(FinishFixture, GenericComponentsStayUnchanged) {
    for (const char* g : {"GENERIC INORGANIC CATION; ", "; GENERIC INORGANIC ANION",
                          "GENERIC INORGANIC NEUTRAL COMPONENT"})
        EXPECT_EQ(Finish(g), g);
}

// With ComponentFlagA and TwoComponents both set, an acid name takes its anion form. For example,
// "acetic acid" becomes "acetate", the italic-S, Se and Te codes give "thio", "seleno" and
// "telluro", and the oxalic case becomes "hydrogen oxalate". "ethanol", with no acid, stays
// unchanged.
TEST_F(FinishFixture, AnionFormsOfSaltComponents) {
    St().ComponentFlagA = 1;
    St().TwoComponents = 1;
    EXPECT_EQ(Finish("acetic acid"), "acetate");
    EXPECT_EQ(Finish("benzenecarbothioic^acid"), "thiobenzoate");
    EXPECT_EQ(Finish("benzenecarboselenoic" + M(kItalicSe) + "acid"), "selenobenzoate");
    EXPECT_EQ(Finish("benzenecarbotelluroic" + M(kItalicTe) + "acid"), "tellurobenzoate");
    EXPECT_EQ(Finish("carboxy-methanoic acid"), "hydrogen oxalate");
    EXPECT_EQ(Finish("ethanol"), "ethanol");
}

// With ComponentFlagA alone, the acid name is kept and "anion" or "dianion" is appended. The
// oxalic case is first replaced by its retained name.
TEST_F(FinishFixture, AnionFormsOfOneComponent) {
    St().ComponentFlagA = 1;
    EXPECT_EQ(Finish("carbonic acid"), "carbonic acid dianion");
    EXPECT_EQ(Finish("acetic acid"), "acetic acid anion");
    EXPECT_EQ(Finish("carboxy-methanoic acid"), "oxalic acid anion");
}

// With ComponentFlagA set, a 250-character name is given an ending that does not fit, so
// kErrTextTooLong is reported.
TEST_F(FinishFixture, AnionEndingPastTheLimitIsTooLong) {
    St().ComponentFlagA = 1;
    Finish(std::string(250, 'a'));
    EXPECT_EQ(St().ErrorNumber, lexorin::kErrTextTooLong);
}

// No byte of the marker set survives into a returned name (the driver accepts
// ' ' to ']' and 'a' to '}'; '`' is spelled by CapitalizeName).
TEST_F(FinishFixture, NoMarkerByteSurvives) {
    // Each code is placed between 'x' and 'y' and finished from a fresh state. Every output byte
    // must then fall in the ranges the driver accepts.
    std::string codes;
    for (lexorin::byte c : {kFixedOpen1, kFixedClose1, kFixedOpen2, kFixedClose2, kNoLetter}) codes += M(c);
    // The letter codes from kLetterA to kLetterJ form one contiguous range, so the loop adds all
    // ten of them.
    for (int c = kLetterA; c <= kLetterJ; ++c) codes += static_cast<char>(c);
    for (lexorin::byte c : {kPrimeMark, kPrime, kPrimedA, kPrimedB, kPrimedC, kPrimedD, kSuperCodeOpen,
                            kSuperCodeClose})
        codes += M(c);
    // These printable characters also act as marker codes in working names.
    codes += "/>?*~=@^<#";
    for (lexorin::byte c : {kFlagMultipleBonds, kItalicOO, kItalicSe, kItalicTe, kItalicP, kProtectedHyphen2,
                            kPlaceholderE, kPlaceholderZ, kPlaceholderS, kPlaceholderR, kFixedOpen3, kFixedClose3,
                            kLambda, kBeta, kAzoxyNNO, kAzoxyONN, kFlagFunctionalPrefix, kFlagRingName,
                            kFlagCompound, kNoLocantDash, kSlotCompound, kSlotSimple})
        codes += M(c);
    for (char code : codes) {
        SetUp();
        std::string out = Finish(std::string("x") + code + "y");
        // The trace shows the code's numeric value because most codes are not printable.
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(code)));
        for (char ch : out) {
            unsigned char u = static_cast<unsigned char>(ch);
            EXPECT_TRUE((u >= ' ' && u <= ']') || (u >= 'a' && u <= '}')) << out;
        }
    }
}

}  // namespace

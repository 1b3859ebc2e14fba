// The namer of dictionary ring systems on hand-built records: substitute
// codes and the records they ask for, templates that do not fit, the
// numbering choice over raw locant letters, hydro prefixes, and the
// substitute step that carries a substitute's name and locants back.
#include <gtest/gtest.h>

#include <string>

#include "lexorin/rings/fused_internal.h"
#include "lexorin/rings/ring_namers.h"
#include "ring_molecules.h"
#include "lexorin/model/skeleton_types.h"

namespace {
namespace skeleton_type = lexorin::skeleton_type;

using lexorin::AtomSet;
using lexorin::byte;
using lexorin::SkeletonRecord;
using lexorin::St;

// Naphthalene drawn with atoms 1-8 around the outside (1..4, 4a = 9, 5..8,
// 8a = 10) and the dictionary numbering, letters raw.
void Naphthalene(SkeletonRecord& r, const char* name) {
    ringtest::Load(10, "1=2 2-3 3=4 4-9 9=5 5-6 6=7 7-8 8=10 10-1 9-10");
    const int numbers[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 4, 8};
    const char letters[] = {0, 14, 14, 14, 14, 14, 14, 14, 14, 'a', 'a'};
    r = SkeletonRecord{};
    r.SkeletonType = skeleton_type::kDictionarySystem;
    r.HydrogenationCode = 1;
    r.AtomCount = 10;
    for (int i = 1; i <= 10; ++i) {
        r.AtomList[i] = static_cast<byte>(i);
        r.Numberings[1][i] = {static_cast<byte>(numbers[i]), static_cast<byte>(letters[i])};
    }
    r.BondCounts[1] = 6;
    r.BondCounts[2] = 5;
    r.Name1.assign(name);
    St().SkeletonList = nullptr;
}

struct Outcome {
    byte result = 11;
    byte start = 0;
};

Outcome NameRecord(SkeletonRecord& r, byte parent, byte mode, byte result = 11) {
    auto& s = St();
    byte valence = 0, attachment = 0, outer = 0;
    Outcome o;
    o.result = result;
    AtomSet link1, link2;
    lexorin::NameNonAlgorithmicRingSystem(r, parent, valence, attachment, outer, o.result, s.AssemblyComponents,
                                          s.ParentGroups, s.ComponentHydroAtoms, s.ComponentSetB, s.ComponentSetC,
                                          0, link1, link2, o.start, mode);
    return o;
}

TEST(FusedNamer, SubstituteCodesAndTheirRecords) {
    struct Case {
        byte last, result, type1, type2;
        bool two;
    };
    for (Case c : {Case{'+', 0, 9, 0, false}, Case{'\\', 1, 10, 0, false}, Case{'|', 2, 0, 0, false},
                   Case{'$', 3, 1, 0, false}, Case{'_', 4, 2, 0, false}, Case{'"', 5, 1, 9, true},
                   Case{0xF8, 8, 1, 0, true}, Case{'^', 9, 2, 0, true}}) {
        SCOPED_TRACE(int(c.last));
        const lexorin::fused::SubstituteCode code = lexorin::fused::ReadSubstituteCode(c.last);
        EXPECT_TRUE(code.ok);
        EXPECT_EQ(code.result, c.result);
        EXPECT_EQ(code.type1, c.type1);
        EXPECT_EQ(code.two, c.two);
        if (c.two) {
            EXPECT_EQ(code.type2, c.type2);
        }
    }
    EXPECT_FALSE(lexorin::fused::ReadSubstituteCode('e').ok);
    EXPECT_FALSE(lexorin::fused::ReadSubstituteCode(']').ok);
}

// A template of two substitutes: the name gets the empty hydro placeholder,
// the double bonds count 0, and both records share the junction atom.
TEST(FusedNamer, TwoSubstitutesShareTheJunction) {
    SkeletonRecord r;
    Naphthalene(r, "x$y$z+w+\"");
    for (int a : {5, 6, 7, 8, 10}) r.MarkedAtomsB.add(static_cast<unsigned>(a));
    const Outcome o = NameRecord(r, 1, 1);
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_EQ(o.result, 5);
    EXPECT_EQ(o.start, 1);  // the first atom outside set B bonded to it (to 8a)
    const SkeletonRecord* s1 = St().AssemblyComponents[1][1];
    const SkeletonRecord* s2 = St().AssemblyComponents[1][2];
    ASSERT_NE(s1, nullptr);
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s1->SkeletonType, skeleton_type::kCarboVonBaeyerBicycle);
    EXPECT_EQ(s2->SkeletonType, skeleton_type::kSmallHeteroMonocycle);
    EXPECT_EQ(s1->AtomList[1], 1);
    EXPECT_EQ(s2->AtomList[1], 1);
    EXPECT_EQ(s1->AtomCount, 6);
    EXPECT_EQ(s2->AtomCount, 5);  // the junction, 2, 3, 4 and 4a
    EXPECT_EQ(r.BondCounts[2], 0);
    EXPECT_EQ(r.Name1.str(), std::string("\0\xF8\xF8x$y$z+w+", 11));
    lexorin::FreeNamingData();
}

TEST(FusedNamer, TemplatesThatCannotBeNamed) {
    SkeletonRecord r;
    // A template without the atoms of its substitute: a numbered error.
    Naphthalene(r, "bicyclo$x$");
    NameRecord(r, 1, 1);
    EXPECT_EQ(St().ErrorNumber, 351);
    // An assembly member cannot be named through substitutes.
    Naphthalene(r, "bicyclo$x$");
    r.MarkedAtomsB.add(5);
    NameRecord(r, 1, 0);
    EXPECT_EQ(St().ErrorNumber, 262);
    Naphthalene(r, "naphthalene");
    NameRecord(r, 1, 0, 3);
    EXPECT_EQ(St().ErrorNumber, 262);
    lexorin::FreeNamingData();
}

// Hydro prefixes by the locant order of the dictionary letters: 4a after 4.
TEST(FusedNamer, HydroPrefixesInLocantOrder) {
    SkeletonRecord r;
    Naphthalene(r, "naphthalene");
    // Octahydro: only 5=6 and the 7=8 double bond... here 6=7 stays.
    ringtest::AddBonds("1-2 3-4 9-5 8-10 6=7");
    r.BondCounts[2] = 1;
    r.BondCounts[1] = 10;
    NameRecord(r, 1, 1);
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    std::string name = r.Name1.str();
    for (char& c : name)
        if (c == 14) c = ' ';
        else if (c == 0x0F) c = 'a';
    EXPECT_EQ(name, "1 ,2 ,3 ,4 ,4a,5 ,8 ,8a-octahydro-naphthalene");
    lexorin::FreeNamingData();
}

// The numbering choice compares the record's raw letters, and naming the
// record leaves them raw: a second choice on the same record still sees
// 4 < 4' < 4'a < 4a.
TEST(FusedNamer, NumberingChoiceKeepsRawLetters) {
    SkeletonRecord r;
    Naphthalene(r, "naphthalene");
    r.AltNumberingsFlag = 1;
    // A second candidate that differs only in the letter of atom 1's locant.
    for (int i = 1; i <= 10; ++i) r.Numberings[2][i] = r.Numberings[1][i];
    r.Numberings[1][1] = {4, 'a'};
    r.Numberings[2][1] = {4, '"'};
    St().RingSubstAtomCount = 0;
    // A substituent on atom 1 decides.
    ringtest::AddBonds("1-11");
    St().AtomCount = 11;
    St().AtomElement[11] = 6;
    // A locant text made before the choice must not code the letters.
    lexorin::LocantText before;
    lexorin::itoch(1, lexorin::kRingLocant, &r, before);
    NameRecord(r, 1, 1);
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    EXPECT_EQ(r.Numberings[1][1].letter, '"');
    EXPECT_EQ(r.Numberings[1][9].letter, 'a');
    lexorin::FreeNamingData();
}

struct Transfer : ::testing::Test {
    SkeletonRecord R, S;
    void SetUp() override {
        Naphthalene(R, "");
        S = SkeletonRecord{};
        S.SkeletonType = skeleton_type::kCarboMonocycle;
        S.AtomCount = 6;
        const byte atoms[] = {0, 9, 5, 6, 7, 8, 10};
        for (int i = 1; i <= 6; ++i) S.AtomList[i] = atoms[i];
        // S's numbering: position j holds the atom with locant j.
        const byte order[] = {0, 5, 6, 7, 8, 10, 9};
        for (int j = 1; j <= 6; ++j) S.Numberings[1][j] = {order[j], 14};
    }
};

TEST_F(Transfer, NameBetweenTheMarksAndLocantsCarriedBack) {
    R.Name1.assign("pre|old|post");
    R.AltNumberingsFlag = 1;
    R.UndecidedNumberingFlag = 1;
    S.Name1.assign("cyclohexene");
    byte valence = 0, attachment = 0;
    lexorin::TransferSubstituteRingLocants(S, R, valence, attachment, 1, 1);
    EXPECT_EQ(St().AbortFlag, 0);
    EXPECT_EQ(R.Name1.str(), "\xFCprecyclohexenepost");
    EXPECT_EQ(R.Numberings[1][5].number, 1);   // atom 5 is the substitute's 1
    EXPECT_EQ(R.Numberings[1][9].number, 6);   // the junction its 6
    EXPECT_EQ(R.Numberings[1][1].number, 1);   // the others keep their locants
    EXPECT_EQ(R.AltNumberingsFlag, 0);
    EXPECT_EQ(R.UndecidedNumberingFlag, 0);
}

TEST_F(Transfer, AMarkGivenOnceEndsTheName) {
    R.Name1.assign("\xFBpre|old");
    S.Name1.assign("cyclohexene");
    byte valence = 1, attachment = 5;
    lexorin::TransferSubstituteRingLocants(S, R, valence, attachment, 1, 0);
    // The substituent form writes the locant 1 too; 0xFB stays the lead.
    EXPECT_EQ(R.Name1.str(), "\xFBprecyclohexen-1\x0E-yl");
}

// A primed substitute (letter '"') keeps its prime in the record, and the
// locant text codes it as the prime, never as a letter.
TEST_F(Transfer, PrimedSubstituteLocants) {
    R.Name1.assign("\xFBpre|old|");
    S.Name1.assign("cyclohexene");
    for (int j = 1; j <= 6; ++j) S.Numberings[1][j].letter = '"';
    byte valence = 1, attachment = 6;
    lexorin::TransferSubstituteRingLocants(S, R, valence, attachment, 1, 0);
    EXPECT_EQ(R.Numberings[1][6].letter, '"');
    EXPECT_EQ(R.Name1.str(), "\xFBprecyclohexen-2\x1A-yl");
}

TEST(FusedNamer, ALetterOutsideTheLocantLettersIsRefused) {
    SkeletonRecord r;
    Naphthalene(r, "naphthalene");
    r.Numberings[1][9].letter = 'k';
    NameRecord(r, 1, 1);
    EXPECT_EQ(St().ErrorNumber, 351);
    lexorin::FreeNamingData();
}

TEST_F(Transfer, HydroPlaceholdersMerge) {
    S.SkeletonType = skeleton_type::kSmallHeteroMonocycle;
    R.BondCounts[2] = 3;
    R.Name1.assign(std::string("\x01" "2\x0E" "\xF8" "\xF8" "X+old+", 11));
    S.Name1.assign(std::string("\x02" "3,4" "\xF8" "1*" "\xF8" "pyran", 13));
    byte valence = 0, attachment = 0;
    lexorin::TransferSubstituteRingLocants(S, R, valence, attachment, 1, 1);
    EXPECT_EQ(St().AbortFlag, 0);
    EXPECT_EQ(R.Name1.str(), "\xFC" "3,4,2\x0E-trihydro-1*-Xpyran");
    // A substitute name without its placeholder: nothing is read past it.
    R.Name1.assign(std::string("\x00" "\xF8" "\xF8" "Y+old+", 9));
    S.Name1.assign(std::string("\x01" "5" "\xF8" "pyran", 8));
    lexorin::TransferSubstituteRingLocants(S, R, valence, attachment, 1, 1);
    EXPECT_EQ(St().AbortFlag, 0);
    EXPECT_EQ(R.Name1.str(), std::string("\xFCY\x01" "5\xF8pyran"));
}

}  // namespace

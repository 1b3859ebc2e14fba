// Structure edits and input checks on the molecule model.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "lexorin/model/errors.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/elements.h"
#include "molfile_builder.h"

using lexorin::AtomSet;
using lexorin::Bond;
using lexorin::St;
using lexorin_test::CleanState;

namespace {

using namespace lexorin::element;

// A model of the given elements; bonds as (a, b, order).
void Model(std::initializer_list<int> elements, std::initializer_list<std::array<int, 3>> bonds) {
    // CleanState resets the shared naming state first, and the bond matrix must then be allocated
    // before any Bond cell is written below. Each test frees it again through FreeNamingData.
    CleanState();
    lexorin::AllocateBondMatrix();
    auto& s = St();
    int i = 0;
    // Atoms are numbered from 1: the pre-increment puts the first element at index 1 and leaves i
    // equal to the atom count.
    for (int e : elements) s.AtomElement[++i] = static_cast<lexorin::byte>(e);
    s.AtomCount = static_cast<lexorin::byte>(i);
    for (const auto& b : bonds) {
        // Each bond is written in both directions, so Bond(a, b) and Bond(b, a) always agree for
        // the model.
        Bond(b[0], b[1]) = static_cast<lexorin::byte>(b[2]);
        Bond(b[1], b[0]) = static_cast<lexorin::byte>(b[2]);
    }
}

TEST(RemoveAtoms, NoHydrogensLeavesTheModel) {
    Model({kCarbon, kOxygen, kCarbon}, {{1, 2, 1}, {2, 3, 1}});
    St().AtomCipCode[3] = 2;
    // An empty set with no hydrogens in the model removes nothing. Count, locant indices, the 2-3
    // bond and the CIP code on atom 3 must all stay as set.
    lexorin::RemoveAtoms(AtomSet{});
    EXPECT_EQ(St().AtomCount, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(St().AtomLocantIndex[i], i);
    EXPECT_EQ(Bond(2, 3), 1);
    EXPECT_EQ(St().AtomCipCode[3], 2);
    lexorin::FreeNamingData();
}

TEST(RemoveAtoms, SetAndHydrogensGoAndTheRestMovesUp) {
    // 1 H, 2 C, 3 O, 4 H, 5 N(=6 C), set {3}.
    Model({kHydrogen, kCarbon, kOxygen, kHydrogen, kNitrogen, kCarbon}, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {2, 5, 1}, {5, 6, 2}});
    auto& s = St();
    s.AtomValence[5] = 1;
    s.AtomCharge[5] = 1;
    s.AtomDoubleBondCode[6] = 18;
    // Removing {3} also drops both hydrogens, atoms 1 and 4, so atoms 2, 5 and 6 move up to 1, 2
    // and 3. Valence, charge and double-bond code travel with them, and AtomLocantIndex keeps each
    // survivor's old number.
    lexorin::RemoveAtoms(AtomSet::of({3}));
    EXPECT_EQ(s.AtomCount, 3);
    EXPECT_EQ(s.AtomElement[1], 6);
    EXPECT_EQ(s.AtomElement[2], 7);
    EXPECT_EQ(s.AtomElement[3], 6);
    EXPECT_EQ(s.AtomValence[2], 1);
    EXPECT_EQ(s.AtomCharge[2], 1);
    EXPECT_EQ(s.AtomDoubleBondCode[3], 18);
    EXPECT_EQ(s.AtomHCount[1], 1);  // the hydrogen of the removed oxygen is not counted
    EXPECT_EQ(s.AtomHCount[2], 0);
    EXPECT_EQ(s.AtomLocantIndex[1], 2);
    EXPECT_EQ(s.AtomLocantIndex[2], 5);
    EXPECT_EQ(s.AtomLocantIndex[3], 6);
    // Bond rows and columns are renumbered too: old 2-5 single becomes 1-2, old 5=6 becomes 2-3 in
    // both directions, and cells of positions past the new count read 0.
    EXPECT_EQ(Bond(1, 2), 1);
    EXPECT_EQ(Bond(2, 3), 2);
    EXPECT_EQ(Bond(3, 2), 2);
    EXPECT_EQ(Bond(1, 3), 0);
    EXPECT_EQ(Bond(4, 5), 0);
    lexorin::FreeNamingData();
}

TEST(CheckAtomsAndCharges, ElementsAndCharges) {
    struct Case {
        const char* label;
        int element, valence, charge;
        int error;
    } cases[] = {
        {"silicon cation", kSilicon, 1, 1, 0},
        {"tin", kTin, 0, 0, 0},
        {"mercury", kMercury, 0, 0, 0},
        {"sodium", kSodium, 0, 0, lexorin::kErrNotOrganic},
        {"charge +2", kCarbon, 8, 8, lexorin::kErrChargesTooComplex},
        {"charge -3", kNitrogen, 12, 12, lexorin::kErrChargesTooComplex},
        {"helium", kHelium, 0, 0, lexorin::kErrNotOrganic},
        {"no element", kNone, 0, 0, lexorin::kErrNotOrganic},
    };
    // Each case bonds a carbon to one test atom and sets that atom's valence and charge codes.
    // Silicon, tin and mercury pass; sodium, helium and an atom with no element are not organic.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Model({kCarbon, c.element}, {{1, 2, 1}});
        St().AtomValence[2] = static_cast<lexorin::byte>(c.valence);
        St().AtomCharge[2] = static_cast<lexorin::byte>(c.charge);
        lexorin::CheckAtomsAndCharges();
        EXPECT_EQ(St().ErrorNumber, c.error);
        // A nonzero expected error must also raise AbortFlag, while a passing atom leaves it at 0.
        EXPECT_EQ(St().AbortFlag, c.error ? 1 : 0);
        lexorin::FreeNamingData();
    }
}

TEST(CheckAtomsAndCharges, OniumCentreOfSeparatedComponents) {
    Model({kCarbon, kNitrogen}, {{1, 2, 1}});
    // With ComponentFlagA set and no valence code on the nitrogen, the check turns an unchosen
    // cation centre into 0.
    St().CationCentre = lexorin::kCationCentreUnchosen;
    St().ComponentFlagA = 1;
    lexorin::CheckAtomsAndCharges();
    EXPECT_EQ(St().CationCentre, 0);
    // Under ComponentFlagB, with a valence code of 1 on the nitrogen, the unchosen centre is left
    // as it was.
    Model({kCarbon, kNitrogen}, {{1, 2, 1}});
    St().CationCentre = lexorin::kCationCentreUnchosen;
    St().ComponentFlagB = 1;
    St().AtomValence[2] = 1;
    lexorin::CheckAtomsAndCharges();
    EXPECT_EQ(St().CationCentre, lexorin::kCationCentreUnchosen);
    Model({kCarbon, kNitrogen}, {{1, 2, 1}});
    St().CationCentre = lexorin::kCationCentreUnchosen;
    lexorin::CheckAtomsAndCharges();
    EXPECT_EQ(St().CationCentre, lexorin::kCationCentreUnchosen) << "one component: the centre is chosen later";
    lexorin::FreeNamingData();
}

TEST(CheckUnsupportedGroup, AcylChalcogenOnAChain) {
    // 1 C (link) - 2 O (group atom), 1 = 3 X.
    struct Case {
        const char* label;
        int x;
        bool ringLink, ringX;
        int variant;
        bool hit;
    } cases[] = {
        {"C(=O)-O", kOxygen, false, false, 2, true},    {"C(=S)-O", kSulfur, false, false, 2, true},
        {"C(=N)-O", kNitrogen, false, false, 2, true},  {"C(=C)-O", kCarbon, false, false, 2, false},
        {"ring link", kOxygen, true, false, 2, false},  {"ring X", kOxygen, false, true, 2, false},
        {"variant 1", kOxygen, false, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Atom 1 is the only link atom and atom 2 the group's only atom. Atom 3 is double-bonded
        // to the link and is never part of the group.
        Model({kCarbon, kOxygen, c.x}, {{1, 2, 1}, {1, 3, 2}});
        if (c.ringLink) St().RingAtomSet.add(1);
        if (c.ringX) St().RingAtomSet.add(3);
        lexorin::GroupRecord g;
        g.Variant = static_cast<lexorin::byte>(c.variant);
        g.LinkAtomCount = 1;
        g.LinkAtoms[1] = 1;
        g.Atoms.push_back(2);
        // A hit returns true and sets kErrUnknownGroup. Carbon as X, a ring link, a ring X or
        // variant 1 each give false with ErrorNumber left at 0.
        EXPECT_EQ(lexorin::CheckUnsupportedGroup(g), c.hit);
        EXPECT_EQ(St().ErrorNumber, c.hit ? lexorin::kErrUnknownGroup : 0);
        lexorin::FreeNamingData();
    }
    Model({kCarbon, kOxygen, kOxygen}, {{1, 2, 2}, {1, 3, 2}});  // no single bond from the group atom
    lexorin::GroupRecord g;
    g.Variant = 2;
    g.LinkAtomCount = 1;
    g.LinkAtoms[1] = 1;
    g.Atoms.push_back(2);
    // Both oxygens are double-bonded to the link, so no hit follows even with variant 2 and an
    // oxygen as X.
    EXPECT_FALSE(lexorin::CheckUnsupportedGroup(g));
    lexorin::FreeNamingData();
}

TEST(AppendCationEnding, IumAndYlium) {
    struct Case {
        const char* label;
        int centre;
        std::initializer_list<std::array<int, 3>> bonds;
        const char* name;
        const char* result;
    };
    // Ring 1..6 with the centre at 1; element of atom 1 set per case.
    const Case cases[] = {
        {"N, one single and one double", kNitrogen, {{1, 2, 2}, {1, 6, 1}}, "pyridine", "pyridinium"},
        // Four bonds at a fusion nitrogen (quinolizinium): "ium"; "ylium"
        // would name a hydride lost from a carbon of another tautomer.
        {"N, one double and two single", kNitrogen, {{1, 2, 2}, {1, 6, 1}, {1, 3, 1}}, "ring", "ringium"},
        {"O, one single and one double", kOxygen, {{1, 2, 2}, {1, 6, 1}}, "pyrane", "pyranylium"},
        {"O, two single", kOxygen, {{1, 2, 1}, {1, 6, 1}}, "oxane", "oxanium"},
        {"Hg", kMercury, {{1, 2, 2}, {1, 6, 1}}, "x", "xium"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Only bonds at the centre are drawn, and the whole ring is handed in as the atom set. The
        // ending therefore turns on the element and the bond pattern at atom 1 alone.
        Model({c.centre, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon}, c.bonds);
        St().CationCentre = 1;
        lexorin::PString<200> name(c.name);
        lexorin::AppendCationEnding(AtomSet::of({1, 2, 3, 4, 5, 6}), name);
        // Nitrogen and mercury take "ium", oxygen with a double bond "ylium", and oxygen with two
        // single bonds "ium". A final "e" is dropped first, so pyridine gives pyridinium and oxane
        // gives oxanium.
        EXPECT_EQ(name, c.result);
        lexorin::FreeNamingData();
    }
}

TEST(AppendCationEnding, LocantFormWithSeveralHeteroatoms) {
    Model({kNitrogen, kCarbon, kOxygen, kCarbon, kCarbon, kCarbon}, {{1, 2, 2}, {1, 6, 1}});
    St().CationCentre = 1;
    lexorin::PString<200> name("oxazine");
    lexorin::AppendCationEnding(AtomSet::of({1, 2, 3, 4, 5, 6}), name);
    std::string s = name.str();
    // With a second heteroatom, oxygen at 3, the ending carries a locant: the final "e" goes, then
    // "-", locant text and "-ium" follow. The size check demands at least one character between
    // the two hyphens.
    EXPECT_EQ(s.rfind("oxazin-", 0), 0u) << s;
    EXPECT_GT(s.size(), std::string("oxazin--ium").size() - 1);
    EXPECT_EQ(s.substr(s.size() - 4), "-ium");
    lexorin::FreeNamingData();
}

TEST(AppendCationEnding, NameIsKeptTo200Characters) {
    Model({kNitrogen, kCarbon}, {{1, 2, 1}});
    St().CationCentre = 1;
    lexorin::PString<200> name(std::string(199, 'a').c_str());
    lexorin::AppendCationEnding(AtomSet::of({1, 2}), name);
    // 199 characters plus "ium" would make 202. The name stops at its 200-character capacity, so
    // only the "i" fits, as the last character name[200].
    EXPECT_EQ(name.size(), 200u);
    EXPECT_EQ(name[200], 'i');
    lexorin::FreeNamingData();
}

TEST(FreePathRecords, KeepsOnlyTheChosenRecord) {
    lexorin::PathRecord* list = nullptr;
    for (int i = 0; i < 3; ++i) {
        lexorin::PathRecord r;
        r.Score = static_cast<lexorin::byte>(i);
        lexorin::AppendPathRecord(list, r);
    }
    // The second record, with score 1, is kept. The call frees the other two, sets the head to
    // null and unlinks the kept record, which the caller then owns and deletes.
    lexorin::PathRecord* keep = list->next;
    lexorin::FreePathRecords(list, keep);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(keep->Score, 1);
    EXPECT_EQ(keep->next, nullptr);
    delete keep;
    // An empty list with nothing to keep is accepted and stays null.
    lexorin::PathRecord* none = nullptr;
    lexorin::FreePathRecords(none, nullptr);
    EXPECT_EQ(none, nullptr);
}

}  // namespace

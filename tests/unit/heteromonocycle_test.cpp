// Hetero monocycles: Hantzsch-Widman names in both styles, retained names,
// hydro prefixes and indicated hydrogen, replacement names, substituent
// forms and the errors.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lexorin/model/errors.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/paths.h"
#include "lexorin/rings/ring_namers.h"
#include "ring_molecules.h"

namespace {

using namespace lexorin::element;
using lexorin::marker::kFlagCompound;
using lexorin::marker::kFlagMultipleBonds;
using lexorin::marker::kHydroPlaceholder;
using lexorin::marker::kLambda;
using lexorin::marker::kSuperCodeClose;
using lexorin::marker::kSuperCodeOpen;
using lexorin::marker::Text;
using lexorin::AtomSet;
using lexorin::byte;
using lexorin::SkeletonRecord;
using lexorin::St;
using ringtest::Load;
using ringtest::RingBonds;

// Builds the skeleton record for a ring on atoms 1..size; rings of up to ten atoms get skeleton
// type 9 and larger ones 10, so size 10 gives 9 and size 12 gives 10.
SkeletonRecord HeteroRecord(int size) {
    SkeletonRecord r;
    r.SkeletonType = size <= 10 ? 9 : 10;
    r.AtomCount = static_cast<byte>(size);
    r.HydrogenationCode = 1;
    AtomSet atoms;
    for (int a = 1; a <= size; ++a) {
        // AtomList is filled from index 1 with atom a at position a, so ring position and atom
        // number match and slot 0 stays unused.
        r.AtomList[a] = static_cast<byte>(a);
        atoms.add(static_cast<unsigned>(a));
    }
    // Bond counts are taken over the ring atoms only, so an outer atom size+1 loaded for a
    // substituent form, or methyl atoms 7 and 8, are not in the set.
    lexorin::CountBondsInSet(atoms, r.BondCounts);
    return r;
}

// Holds both name styles, house from Name1 and cas from Name2, plus the error number, copied out
// before the shared naming data is freed.
struct Result {
    std::string house, cas;
    int error = 0;
};

// Names the ring on atoms 1..size (outer atom size+1 for a substituent form).
Result NameRing(int size, const std::string& bonds, std::initializer_list<std::pair<int, int>> elements,
                byte parent = 1, byte valence = 0) {
    // A substituent form loads one extra atom, size+1, outside the ring as the attached neighbour;
    // for size 6 that is atom 7.
    const int atoms = parent ? size : size + 1;
    Load(atoms, RingBonds(1, size) + bonds, elements);
    SkeletonRecord r = HeteroRecord(size);
    auto& s = St();
    // Only a substituent form gets an attachment flag of 1 and an outer atom; z is a byte passed
    // by reference as the start value.
    byte att = parent ? 0 : 1, outer = parent ? 0 : static_cast<byte>(size + 1), z = 0;
    lexorin::NameHeteroMonocycle(r, parent, valence, att, outer, s.ParentGroups, 0, z, 1, s.LinkAtomsNext,
                                 s.LinkAtomsPrevious, 0, s.ComponentHydroAtoms, s.ComponentSetB, s.ComponentSetC);
    // The error number lives in the shared state from St(), so it must be read before
    // FreeNamingData runs on the next line.
    Result out{std::string(r.Name1.view()), std::string(r.Name2.view()), s.ErrorNumber};
    lexorin::FreeNamingData();
    return out;
}

// One naming case: bonds is appended to the ring bonds ("1=2" double, "2-7" link to the outer
// atom, "3#4" triple), parent is 1 for a parent ring and 0 for a substituent, and an empty cas
// means no CAS-style name is expected.
struct Case {
    const char* what;
    int size;
    std::string bonds;
    std::vector<std::pair<int, int>> elements;
    byte parent;
    std::string house;
    std::string cas;
};

// Freeing in TearDown also clears the shared state when an assertion leaves a test early, so the
// next test starts from a fresh load.
class HeteroMonocycle : public ::testing::Test {
protected:
    void TearDown() override { lexorin::FreeNamingData(); }
};

TEST_F(HeteroMonocycle, NamesInBothStyles) {
    // Substituent names are expected to start with a marker: the multiple-bonds flag for
    // pyridin-2-yl, the compound flag for thiazol-2-yl and oxiranyl.
    const std::string multipleBonds = Text(kFlagMultipleBonds), compound = Text(kFlagCompound);
    const std::vector<Case> cases = {
        {"pyridine", 6, "1=2 3=4 5=6", {{1, kNitrogen}}, 1, "pyridine", "pyridine"},
        {"piperidine", 6, "", {{1, kNitrogen}}, 1, "piperidine", "piperidine"},
        {"pyrrolidine", 5, "", {{1, kNitrogen}}, 1, "pyrrolidine", "pyrrolidine"},
        {"oxazole: O senior at 1", 5, "2=3 4=5", {{1, kOxygen}, {3, kNitrogen}}, 1, "oxazole", "oxazole"},
        {"oxazole numbered from the other side", 5, "1=2 3=4", {{5, kOxygen}, {2, kNitrogen}}, 1, "oxazole", "oxazole"},
        {"thiazole", 5, "2=3 4=5", {{1, kSulfur}, {3, kNitrogen}}, 1, "thiazole", "thiazole"},
        {"isothiazole", 5, "2=3 4=5", {{1, kSulfur}, {2, kNitrogen}}, 1, "isothiazole", "isothiazole"},
        {"morpholine", 6, "", {{1, kOxygen}, {4, kNitrogen}}, 1, "morpholine", "morpholine"},
        {"1H-imidazole: the NH is indicated", 5, "2=3 4=5", {{1, kNitrogen}, {3, kNitrogen}}, 1, "1*-imidazole", "1*-imidazole"},
        {"[1,3]dioxolane: no hydro prefix", 5, "", {{1, kOxygen}, {3, kOxygen}}, 1, "[1,3]dioxolane", "1,3-dioxolane"},
        {"triazinane", 6, "", {{1, kNitrogen}, {2, kNitrogen}, {4, kNitrogen}}, 1, "[1,2,4]triazinane", "perhydro-1,2,4-triazine"},
        {"[1,3]thiazepine", 7, "2=3 4=5 6=7", {{1, kSulfur}, {3, kNitrogen}}, 1, "[1,3]thiazepine", "1,3-thiazepine"},
        {"oxirane", 3, "", {{1, kOxygen}}, 1, "oxirane", "oxirane"},
        {"furazan", 5, "2=3 4=5", {{1, kOxygen}, {2, kNitrogen}, {5, kNitrogen}}, 1, "furazan", "furazan"},
        {"tetrahydrofuran", 5, "", {{1, kOxygen}}, 1, "tetrahydro-furan", "tetrahydro-furan"},
        {"2H-pyran", 6, "3=4 5=6", {{1, kOxygen}}, 1, "2*-pyran", "2*-pyran"},
        {"3,4-dihydro-2H-pyran", 6, "5=6", {{1, kOxygen}}, 1, "3,4-dihydro-2*-pyran", "3,4-dihydro-2*-pyran"},
        {"selenane keeps its CAS name", 6, "", {{1, kSelenium}}, 1, "tetrahydro-selenopyran", "selenane"},
        {"cyclotrisiloxane", 6, "", {{1, kOxygen}, {2, kSilicon}, {3, kOxygen}, {4, kSilicon}, {5, kOxygen}, {6, kSilicon}}, 1,
         "[1,3,5,2,4,6]trioxatrisilinane", "cyclotrisiloxane"},
        {"silacyclohexane", 6, "", {{1, kSilicon}}, 1, "silinane", "silacyclohexane"},
        {"tetraoxa elision", 8, "", {{1, kOxygen}, {3, kOxygen}, {5, kOxygen}, {7, kOxygen}}, 1, "[1,3,5,7]tetroxocane", "1,3,5,7-tetroxocane"},
        {"oxacyclododecane", 12, "", {{1, kOxygen}}, 1, "oxacyclododecane", ""},
        {"tetraoxacyclododecane", 12, "", {{1, kOxygen}, {4, kOxygen}, {7, kOxygen}, {10, kOxygen}}, 1, "1,4,7,10-tetraoxacyclododecane", ""},
        {"pyridin-2-yl: attachment at 2", 6, "1=2 3=4 5=6 2-7", {{6, kNitrogen}}, 0, multipleBonds + "pyridin-2-yl",
         multipleBonds + "pyridin-2-yl"},
        {"thiazol-2-yl", 5, "1=5 3=4 1-6", {{2, kSulfur}, {5, kNitrogen}}, 0, compound + "thiazol-2-yl", compound + "thiazol-2-yl"},
        {"oxiranyl: no locant", 3, "1-4", {{2, kOxygen}}, 0, compound + "oxiranyl", compound + "oxiranyl"},
    };
    // Every case reloads the molecule and frees the naming data at the end, because all cases
    // share the state reached through St().
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        // Same atom count rule as NameRing: size atoms for a parent, size+1 for a substituent.
        const int atoms = t.parent ? t.size : t.size + 1;
        Load(atoms, RingBonds(1, t.size) + t.bonds);
        // Elements are written after Load here, whereas NameRing passes them into Load; atoms not
        // listed keep what Load gave them.
        for (auto [a, e] : t.elements) St().AtomElement[a] = static_cast<byte>(e);
        SkeletonRecord r = HeteroRecord(t.size);
        auto& s = St();
        // A substituent form is named with valence 1 and attachment flag 1; a parent ring with
        // both 0.
        byte parent = t.parent, valence = t.parent ? 0 : 1, att = t.parent ? 0 : 1;
        byte outer = t.parent ? 0 : static_cast<byte>(t.size + 1), z = 0;
        lexorin::NameHeteroMonocycle(r, parent, valence, att, outer, s.ParentGroups, 0, z, 1, s.LinkAtomsNext,
                                     s.LinkAtomsPrevious, 0, s.ComponentHydroAtoms, s.ComponentSetB,
                                     s.ComponentSetC);
        EXPECT_EQ(s.ErrorNumber, 0);
        EXPECT_EQ(std::string(r.Name1.view()), t.house);
        EXPECT_EQ(std::string(r.Name2.view()), t.cas);
        lexorin::FreeNamingData();
    }
}

// An eight-ring with O at 1 and a triple bond between 3 and 4 must fail with
// kErrTripleBondHydroRing and leave the house name empty.
TEST_F(HeteroMonocycle, TripleBondInASmallRingIsRefused) {
    Result r = NameRing(8, "3#4", {{1, kOxygen}});
    EXPECT_EQ(r.error, lexorin::kErrTripleBondHydroRing);
    EXPECT_TRUE(r.house.empty());
}

// RetainedHeteroName rewrites the name in place, returns whether it matched, and sets the two
// flags.
TEST_F(HeteroMonocycle, RetainedNameTable) {
    struct Row {
        const char* in;
        const char* out;
        byte f1, f2;
        bool hit;
    };
    // Misses leave the name unchanged: "[3,1]thiazole" with its reversed locants, "azocine", and a
    // name with thirteen locants.
    const Row rows[] = {
        {"[1,3]thiazole", "thiazole", 0, 0, true},   {"[1,2]thiazole", "isothiazole", 0, 1, true},
        {"thiane", "thiopyran", 1, 0, true},         {"oxane", "pyran", 1, 1, true},
        {"[3,1]thiazole", "[3,1]thiazole", 0, 0, false}, {"azocine", "azocine", 0, 0, false},
        {"[1,3,5,2,4,6]triazatriborinine", "cyclotriborazane", 0, 0, true},
        {"[1,2,3,4,5,6,7,8,9,10,11,12,13]abcdefghijkl", "[1,2,3,4,5,6,7,8,9,10,11,12,13]abcdefghijkl", 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.in);
        lexorin::PString<lexorin::kMaxRingName> name(r.in);
        // f1 starts at 9 so the test sees that it is written; every row expects 0 or 1, misses
        // included.
        byte f1 = 9, f2 = 0;
        EXPECT_EQ(lexorin::RetainedHeteroName(name, f1, f2), r.hit);
        EXPECT_EQ(std::string(name.view()), r.out);
        EXPECT_EQ(f1, r.f1);
        EXPECT_EQ(f2, r.f2);
    }
}

// Passing 1 in the seventh argument and start 1 names the ring as a substitute ring, which writes
// a hydro count byte, locants and placeholders instead of a full hydro prefix.
TEST_F(HeteroMonocycle, SubstituteRingWritesPlaceholders) {
    // 2,3-Dihydrofuran as the substitute of a dictionary ring system, O at 1:
    // hydro positions 2 and 3 without indicated hydrogen.
    Load(5, RingBonds(1, 5) + "4=5", {{1, kOxygen}});
    SkeletonRecord r = HeteroRecord(5);
    auto& s = St();
    byte parent = 1, valence = 0, att = 0, outer = 0, start = 1;
    lexorin::NameHeteroMonocycle(r, parent, valence, att, outer, s.ParentGroups, 1, start, 1, s.LinkAtomsNext,
                                 s.LinkAtomsPrevious, 0, s.ComponentHydroAtoms, s.ComponentSetB, s.ComponentSetC);
    ASSERT_EQ(s.ErrorNumber, 0);
    // Which side of O gets locant 2 is left to the dictionary ring system.
    const std::string house(r.Name1.view());
    // Eleven characters are 1 count byte, 3 for the locants, 2 placeholders and 5 for "furan", so
    // each placeholder takes one character.
    ASSERT_EQ(house.size(), 11u);
    // The count is a raw byte value of 2, not the digit '2'.
    EXPECT_EQ(house[0], '\x02') << "two hydro positions";
    EXPECT_TRUE(house.substr(1, 3) == "2,3" || house.substr(1, 3) == "4,5") << house;
    EXPECT_EQ(house.substr(4), Text(kHydroPlaceholder) + Text(kHydroPlaceholder) + "furan");
}

TEST_F(HeteroMonocycle, AssemblyComponentKeepsTheRetainedFlag) {
    Load(5, RingBonds(1, 5), {{1, kOxygen}});
    SkeletonRecord r = HeteroRecord(5);
    // Atom 3 is marked as the link atom to the rest of the assembly.
    r.NextLinkAtom = 3;
    auto& s = St();
    byte parent = 1, valence = 0, att = 0, outer = 0, z = 0;
    // Here LinkAtomsPrevious comes before LinkAtomsNext and the ninth argument is 0, where the
    // parent-ring tests pass 1 and the arrays the other way round.
    lexorin::NameHeteroMonocycle(r, parent, valence, att, outer, s.ParentGroups, 0, z, 0, s.LinkAtomsPrevious,
                                 s.LinkAtomsNext, 0, s.ComponentHydroAtoms, s.ComponentSetB, s.ComponentSetC);
    ASSERT_EQ(s.ErrorNumber, 0);
    EXPECT_EQ(std::string(r.Name1.view()), "furan");
    EXPECT_EQ(r.AltNumberingsFlag, 1) << "oxolane is named as a hydro furan";
    EXPECT_EQ(r.Numberings[1][3].number, 3) << "the link atom gets the lowest locant after O";
}

// Note 5 (alphabetic order of prefixes left out of the numbering) is true
// only of a ring whose equal numberings place two prefixes or more: a ring
// without prefixes has equivalent numberings, and no note.
TEST_F(HeteroMonocycle, UndecidedNumberingRaisesNote5WhenEnabled) {
    struct NoteCase {
        const char* what;
        int atoms;
        const char* prefixBonds;
        byte note;  // the note when enabled
    };
    // The dimethyl case loads 8 atoms, with atoms 7 and 8 bonded to ring positions 2 and 3; the
    // ring itself stays on atoms 1..6 in both cases.
    const NoteCase cases[] = {
        {"1,4-dioxane: four equal numberings, no prefixes", 6, "", 0},
        {"2,3-dimethyl-1,4-dioxane: two equal numberings place both methyls", 8, "2-7 3-8", 1},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs with the note off and on; the stage flag may only equal the case's note
        // when enabled is 1.
        for (byte enabled : {byte{0}, byte{1}}) {
            Load(c.atoms, RingBonds(1, 6) + c.prefixBonds, {{1, kOxygen}, {4, kOxygen}});
            SkeletonRecord r = HeteroRecord(6);
            auto& s = St();
            s.NumberingNoteEnabled = enabled;
            byte parent = 1, valence = 0, att = 0, outer = 0, z = 0;
            lexorin::NameHeteroMonocycle(r, parent, valence, att, outer, s.ParentGroups, 0, z, 1, s.LinkAtomsNext,
                                         s.LinkAtomsPrevious, 0, s.ComponentHydroAtoms, s.ComponentSetB,
                                         s.ComponentSetC);
            EXPECT_EQ(std::string(r.Name1.view()), "[1,4]dioxane");
            // A saturated six-ring of oxygen keeps "ane" in the CAS style too.
            EXPECT_EQ(std::string(r.Name2.view()), "1,4-dioxane");
            // The undecided flag is set in both cases, prefixes or not, whatever the note setting.
            EXPECT_EQ(r.UndecidedNumberingFlag, 1);
            EXPECT_EQ(s.StageFlags[lexorin::kStageRingNumberingUndecided], enabled ? c.note : 0);
            lexorin::FreeNamingData();
        }
    }
}

// Six atoms: ring atoms 1..5 with sulfur at 1, and oxygen 6 double-bonded to the sulfur outside
// the ring.
TEST_F(HeteroMonocycle, LambdaMarkLeadsBothNames) {
    // Thiolane 1-oxide: four-valent sulfur (code 4) at position 1.
    Load(6, RingBonds(1, 5) + "1=6", {{1, kSulfur}, {6, kOxygen}});
    // The valence code is set after Load, which would otherwise leave the sulfur with its default.
    St().AtomValence[1] = 4;
    SkeletonRecord r = HeteroRecord(5);
    auto& s = St();
    byte parent = 1, valence = 0, att = 0, outer = 0, z = 0;
    lexorin::NameHeteroMonocycle(r, parent, valence, att, outer, s.ParentGroups, 0, z, 1, s.LinkAtomsNext,
                                 s.LinkAtomsPrevious, 0, s.ComponentHydroAtoms, s.ComponentSetB, s.ComponentSetC);
    // The lambda mark is built from marker texts, and the expected name places it right after
    // locant 1: "tetrahydro-1" + lambda4 + "-thiophene".
    const std::string lambda4 = Text(kLambda) + Text(kSuperCodeOpen) + "4" + Text(kSuperCodeClose);
    EXPECT_EQ(std::string(r.Name1.view()), "tetrahydro-1" + lambda4 + "-thiophene");
}

// A twelve-ring is named as an assembly component with atom 4 as the link atom.
TEST_F(HeteroMonocycle, LargeRingComponentKeepsItsMarkers) {
    Load(12, RingBonds(1, 12), {{1, kOxygen}});
    SkeletonRecord r = HeteroRecord(12);
    r.NextLinkAtom = 4;
    auto& s = St();
    byte parent = 1, valence = 0, att = 0, outer = 0, z = 0;
    lexorin::NameHeteroMonocycle(r, parent, valence, att, outer, s.ParentGroups, 0, z, 0, s.LinkAtomsPrevious,
                                 s.LinkAtomsNext, 0, s.ComponentHydroAtoms, s.ComponentSetB, s.ComponentSetC);
    ASSERT_EQ(s.ErrorNumber, 0);
    // The house name keeps its '#' markers around "oxacyclododec" rather than the plain
    // "oxacyclododecane" that a parent twelve-ring gets.
    EXPECT_EQ(std::string(r.Name1.view()), "#oxacyclododec#ane");
    // Oxygen holds locant 1, and the numbering must still give the link atom 4 the locant 4.
    EXPECT_EQ(r.Numberings[1][4].number, 4) << "the link atom as low as O allows";
}

}  // namespace

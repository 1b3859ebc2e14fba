// Algorithmic typing of ring systems, and the ring-system pass on structures
// whose systems never reach the dictionary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lexorin/analysis/ring_typing.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/elements.h"
#include "ring_molecules.h"
#include "lexorin/model/skeleton_types.h"

namespace {
namespace skeleton_type = lexorin::skeleton_type;

using lexorin::AtomSet;
using namespace lexorin::element;
using lexorin::byte;
using lexorin::SkeletonRecord;
using lexorin::St;
using ringtest::Load;
using ringtest::RingBonds;

// Two six-membered rings sharing the bond 5-6, with alternating double bonds; atoms 5 and 6 are
// the fusion atoms the naphthalene locant checks below rely on.
const char* const kNaphthalene = "1=2 2-3 3=4 4-5 5=6 6-1 5-7 7=8 8-9 9=10 10-6";
// Naphthalene plus a third six-membered ring on the single bond 8-9, so 5, 6, 8 and 9 are the four
// fusion atoms the tricycle tests expect to be marked.
const char* const kAnthracene = "1=2 2-3 3=4 4-5 5=6 6-1 5-7 7=8 8-9 9=10 10-6 8-11 11=12 12-13 13=14 14-9";

// Walks the next links from the head; a null list gives 0.
int Count(const SkeletonRecord* list) {
    int n = 0;
    for (; list; list = list->next) ++n;
    return n;
}

// Returns the tail of the list, or null when the list is empty.
const SkeletonRecord* Last(const SkeletonRecord* list) {
    while (list && list->next) list = list->next;
    return list;
}

// Load reloads the whole naming state at the start of each case, so TearDown only has to release
// what the last case left allocated.
class Typing : public ::testing::Test {
protected:
    void TearDown() override { lexorin::FreeNamingData(); }

    // Perceives the rings and types ring system `system` (1-based).
    byte Type(int system = 1) {
        // Ring perception has to run first, because it builds the ring system list, system sets
        // and ring sets that are read below.
        EXPECT_TRUE(lexorin::PerceiveRings());
        auto* rs = St().RingSystemList;
        // Systems are counted from 1, so system 2 takes one step along the next links; a list that
        // is too short leaves rs null.
        for (int k = 1; k < system && rs; ++k) rs = rs->next;
        EXPECT_NE(rs, nullptr);
        // The failure has already been recorded above, and 0 is also the value the typing call
        // gives for a system it cannot type.
        if (!rs) return 0;
        // The system set is looked up by the record's own SystemNumber, not by its position in the
        // list.
        return lexorin::NameRingSystemAlgorithmically(rs->Key, St().RingSystemSets[rs->SystemNumber],
                                                      rs->SystemNumber, St().RingSets);
    }

    // The newest record is the tail of SkeletonList.
    const SkeletonRecord& Record() {
        const SkeletonRecord* r = Last(St().SkeletonList);
        // When the list is empty, a shared default record is returned so callers can read its
        // fields without a null check; every empty-list call returns that same object.
        static SkeletonRecord none;
        return r ? *r : none;
    }

    // Reads entries 1 to 3 of the last numbering slot; the cases pass values such as 3, 2, 2 for
    // norbornane and 1, 4, 5 for spiro[4.5]decane.
    void ExpectBridges(int a, int b, int c) {
        const auto& n = Record().Numberings[lexorin::kNumberings];
        EXPECT_EQ(n[1].number, a);
        EXPECT_EQ(n[2].number, b);
        EXPECT_EQ(n[3].number, c);
    }
};

TEST_F(Typing, Monocycles) {
    struct Case {
        const char* name;
        int atoms;
        std::initializer_list<std::pair<int, int>> elements;
        int type;
        int hydrogenation;
    };
    // Cyclohexane gets type 0 and no hydrogenation code, while the hetero rings get 9 or 10
    // depending on ring size.
    const Case cases[] = {
        {"cyclohexane", 6, {}, 0, 0},
        {"pyridine", 6, {{1, kNitrogen}}, 9, 1},
        {"oxecane", 10, {{3, kOxygen}}, 9, 1},
        {"12-membered heteroring", 12, {{1, kSulfur}}, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RingBonds writes only single bonds, so an n-membered ring has exactly n single bonds,
        // which is what BondCounts[1] must equal.
        Load(c.atoms, RingBonds(1, c.atoms), c.elements);
        ASSERT_EQ(Type(), 1);
        EXPECT_EQ(Count(St().SkeletonList), 1);
        // A monocycle alone in the structure goes straight to the list and leaves no pending
        // record at the cursor.
        EXPECT_EQ(St().SkeletonCursor, nullptr);
        const SkeletonRecord& r = Record();
        EXPECT_EQ(r.SkeletonType, c.type);
        EXPECT_EQ(r.HydrogenationCode, c.hydrogenation);
        EXPECT_EQ(r.AtomCount, c.atoms);
        // The atom list is 1-based and keeps the ring atoms in their input order.
        for (int i = 1; i <= c.atoms; ++i) EXPECT_EQ(r.AtomList[i], i);
        EXPECT_EQ(r.BondCounts[1], c.atoms);
        EXPECT_EQ(r.SystemNumber, 1);
        EXPECT_TRUE(r.Name2.empty());
    }
}

TEST_F(Typing, HeteroMonocycleCompositionBytes) {
    // Pyridine: one nitrogen, counted at the nitrogen's place (9) of the key.
    Load(6, "1=2 2-3 3=4 4-5 5=6 6-1", {{1, kNitrogen}});
    ASSERT_EQ(Type(), 1);
    const SkeletonRecord& r = Record();
    // Name1 is indexed from 1 here: places 1 to 19 hold per-element counts, and anything after
    // them starts at place 20.
    ASSERT_GE(r.Name1.size(), 19u);
    for (int p = 1; p <= 19; ++p) EXPECT_EQ(r.Name1[p], p == 9 ? 1 : 0) << p;
    // The pyridine bond list has three single and three double bonds, counted separately by bond
    // order.
    EXPECT_EQ(r.BondCounts[1], 3);
    EXPECT_EQ(r.BondCounts[2], 3);

    // A ring bromine is counted over the atom list (place 3).
    Load(5, RingBonds(1, 5), {{2, kBromine}, {4, kOxygen}});
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().Name1[3], 1);
    EXPECT_EQ(Record().Name1[5], 1);
}

TEST_F(Typing, HeteroMonocyclePositionsAlongTheLowestPath) {
    struct Case {
        const char* name;
        int atoms;
        std::initializer_list<std::pair<int, int>> elements;
        // Ring positions of the heteroatoms, stored from Name1 place 20 onwards.
        std::vector<int> positions;  // after the 19 count bytes
    };
    // Oxazole trace: O at 3 gets position 1; going 3, 4, 5 puts N at 3, while going 3, 2, 1, 5
    // puts it at 4, so 3 is kept. For the seven-membered ring, O at 2 and N at 5 give 4 one way
    // and 5 the other.
    const Case cases[] = {
        {"pyridine", 6, {{4, kNitrogen}}, {1}},
        // The senior element at 1, the other as low as it goes.
        {"oxazole", 5, {{3, kOxygen}, {5, kNitrogen}}, {1, 3}},
        {"thiazole drawn the other way", 5, {{5, kSulfur}, {3, kNitrogen}}, {1, 3}},
        {"pyrimidine", 6, {{2, kNitrogen}, {6, kNitrogen}}, {1, 3}},
        {"1,2,4-triazine", 6, {{1, kNitrogen}, {2, kNitrogen}, {4, kNitrogen}}, {1, 2, 4}},
        {"1,4-oxazepane-like", 7, {{2, kOxygen}, {5, kNitrogen}}, {1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.atoms, RingBonds(1, c.atoms), c.elements);
        ASSERT_EQ(Type(), 1);
        const SkeletonRecord& r = Record();
        // The size check ties the length of Name1 to the number of heteroatoms, one position byte
        // each.
        ASSERT_EQ(r.Name1.size(), 19 + c.positions.size());
        for (std::size_t k = 0; k < c.positions.size(); ++k) EXPECT_EQ(r.Name1[20 + k], c.positions[k]) << k;
    }
}

// The locant pair of an atom in numbering k of a type 12/13 record.
std::pair<int, int> LocantOf(const SkeletonRecord& r, int k, int atom) {
    for (int i = 1; i <= r.AtomCount; ++i)
        if (r.AtomList[i] == atom) return {r.Numberings[k][i].number, r.Numberings[k][i].letter};
    return {0, 0};
}

TEST_F(Typing, FusedBicycleNumberings) {
    struct Case {
        const char* name;
        int atoms;
        std::string bonds;
        int numberings;
        int e1, e2;
    };
    // e1 and e2 are the counts of plain locants on either side of the fusion bond, so atoms = e1 +
    // e2 + 2; naphthalene has 4 + 4 + 2 = 10 and indane 3 + 4 + 2 = 9. Symmetric systems expect
    // four numberings, the others two.
    const Case cases[] = {
        {"naphthalene", 10, kNaphthalene, 4, 4, 4},
        {"indane", 9, "1-2 2-3 3-4 4-5 5-6 6-1 5-7 7-8 8-9 9-6", 2, 3, 4},
        {"benzocycloheptane", 11, "1-2 2-3 3-4 4-5 5-6 6-1 5-7 7-8 8-9 9-10 10-11 11-6", 2, 4, 5},
        {"two seven rings", 12, "1-2 2-3 3-4 4-5 5-6 6-7 7-1 6-8 8-9 9-10 10-11 11-12 12-7", 4, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.atoms, c.bonds);
        ASSERT_EQ(Type(), 1);
        const SkeletonRecord& r = Record();
        ASSERT_EQ(r.SkeletonType, skeleton_type::kCarboOrthoFused);
        int count = 0;
        while (count < lexorin::kNumberings && r.Numberings[count + 1][1].number != 0) ++count;
        EXPECT_EQ(count, c.numberings);
        // Inserting each numbering as a whole sequence lets the final size check prove that no two
        // numberings are the same.
        std::set<std::vector<std::pair<int, int>>> distinct;
        for (int k = 1; k <= count; ++k) {
            SCOPED_TRACE(k);
            std::vector<std::pair<int, int>> pairs;
            // Plain locants are looked up below with letter 14 and fusion locants with 'a'.
            for (int i = 1; i <= r.AtomCount; ++i) pairs.push_back({r.Numberings[k][i].number, r.Numberings[k][i].letter});
            distinct.insert(pairs);
            // Locants 1 .. e1+e2 once each; the fusion atoms e1 a and (e1+e2) a,
            // bonded to each other; 1 next to (e1+e2) a, e1 next to e1 a, and
            // e1+1 next to e1 a: the peripheral order of fused numbering.
            std::map<std::pair<int, int>, int> atomOf;
            for (int i = 1; i <= r.AtomCount; ++i) atomOf[pairs[i - 1]] = r.AtomList[i];
            // If any two atoms shared a locant, the map would hold fewer entries than there are
            // atoms.
            ASSERT_EQ(static_cast<int>(atomOf.size()), c.atoms);
            // Atom numbers start at 1, so a 0 from the map means that locant was missing and
            // operator[] inserted an empty entry.
            const int fa = atomOf[{c.e1, 'a'}], fb = atomOf[{c.e1 + c.e2, 'a'}];
            ASSERT_TRUE(fa && fb);
            EXPECT_NE(lexorin::Bond(fa, fb), 0);
            // Neighbouring plain locants must be bonded, except from e1 to e1 + 1, where the
            // periphery passes through e1a; for naphthalene that checks 1-2, 2-3, 3-4, 5-6, 6-7
            // and 7-8.
            for (int n = 1; n < c.e1 + c.e2; ++n) {
                if (n == c.e1) continue;
                EXPECT_NE(lexorin::Bond(atomOf[{n, 14}], atomOf[{n + 1, 14}]), 0) << n;
            }
            EXPECT_NE(lexorin::Bond(atomOf[{1, 14}], fb), 0);
            EXPECT_NE(lexorin::Bond(atomOf[{c.e1, 14}], fa), 0);
            EXPECT_NE(lexorin::Bond(atomOf[{c.e1 + 1, 14}], fa), 0);
            EXPECT_NE(lexorin::Bond(atomOf[{c.e1 + c.e2, 14}], fb), 0);
        }
        EXPECT_EQ(static_cast<int>(distinct.size()), count);
    }
    // Naphthalene drawn 1..6 then 7..10: 4a, 4, 3, 2, 1, 8a along one ring.
    Load(10, kNaphthalene);
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(LocantOf(Record(), 1, 5), std::make_pair(4, int('a')));
    EXPECT_EQ(LocantOf(Record(), 1, 4), std::make_pair(4, 14));
    EXPECT_EQ(LocantOf(Record(), 1, 1), std::make_pair(1, 14));
    EXPECT_EQ(LocantOf(Record(), 1, 6), std::make_pair(8, int('a')));
    EXPECT_EQ(LocantOf(Record(), 1, 7), std::make_pair(5, 14));
}

TEST_F(Typing, HeteroFusedBicycleCodes) {
    // Benzene fused to an 11-membered ring holding an oxygen and a nitrogen:
    // type 13 (the large ring is beyond the dictionary's reach).
    const std::string bonds = RingBonds(1, 6) + "1-7 7-8 8-9 9-10 10-11 11-12 12-13 13-14 14-15 15-2";
    Load(15, bonds, {{8, kOxygen}, {14, kNitrogen}});
    ASSERT_EQ(Type(), 1);
    const SkeletonRecord& r = Record();
    ASSERT_EQ(r.SkeletonType, skeleton_type::kHeteroOrthoFused);
    // A hetero type 13 result leaves the carbon-analogue flag down.
    EXPECT_EQ(St().StageFlags[lexorin::kStageOrthoFusedCandidate], 0);
    // The numbering of lowest heteroatom locants is first: O and N on the
    // eleven-membered ring (5..13), at 6 and 12 from one side, 6 and 12 from
    // the other: O (senior) decides, 6.
    const auto o = LocantOf(r, 1, 8), n = LocantOf(r, 1, 14);
    EXPECT_EQ(o.first, 6);
    EXPECT_EQ(n.first, 12);
    // Name1 holds one three-byte group per heteroatom, whose middle bytes match the locants
    // checked above (12 for the nitrogen, 6 for the oxygen), followed by the text.
    const std::string expected = std::string{7, 12, 14} + std::string{8, 6, 14} + "Tbenzocycloundecene";
    EXPECT_EQ(r.Name1.str(), expected);
}

TEST_F(Typing, Bicycles) {
    struct Case {
        const char* name;
        int atoms;
        std::string bonds;
        int type;
        int bridges[3];  // 0: none written
        const char* name1;
    };
    // Types used: 12 for ortho-fused, 1 for von Baeyer bicycles, 5 for the spiro case; only the
    // ortho-fused cases carry a name.
    const Case cases[] = {
        {"naphthalene", 10, kNaphthalene, 12, {0, 0, 0}, "naphthalene"},
        {"indane", 9, "1-2 2-3 3-4 4-5 5-6 6-1 5-7 7-8 8-9 9-6", 12, {0, 0, 0}, "indene"},
        {"benzocycloheptane", 11, "1-2 2-3 3-4 4-5 5-6 6-1 5-7 7-8 8-9 9-10 10-11 11-6", 12, {0, 0, 0},
         "benzocycloheptene"},
        {"azulene", 10, "1-2 2-3 3-4 4-5 5-1 4-6 6-7 7-8 8-9 9-10 10-5", 12, {0, 0, 0}, "azulene"},
        {"two seven rings", 12, "1-2 2-3 3-4 4-5 5-6 6-7 7-1 6-8 8-9 9-10 10-11 11-12 12-7", 12, {0, 0, 0},
         "heptalene"},
        {"pentalene", 8, "1-2 2-3 3-4 4-5 5-1 4-6 6-7 7-8 8-5", 12, {0, 0, 0}, "pentalene"},
        {"bicyclo[2.2.0]hexane", 6, "1-2 2-3 3-4 4-5 5-6 6-1 1-4", 1, {2, 2, 2}, ""},
        {"bicyclo[1.1.0]butane", 4, "1-2 2-3 3-4 4-1 1-3", 1, {2, 1, 1}, ""},
        {"norbornane", 7, "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-4", 1, {3, 2, 2}, ""},
        {"spiro[4.5]decane", 10, "1-2 2-3 3-4 4-5 5-1 1-6 6-7 7-8 8-9 9-10 10-1", 5, {1, 4, 5}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.atoms, c.bonds);
        ASSERT_EQ(Type(), 1);
        ASSERT_EQ(Count(St().SkeletonList), 1);
        const SkeletonRecord& r = Record();
        EXPECT_EQ(r.SkeletonType, c.type);
        if (c.bridges[0]) ExpectBridges(c.bridges[0], c.bridges[1], c.bridges[2]);
        EXPECT_EQ(r.Name1.str(), c.name1);
        // The alternative-numbering flag and the hydrogenation code are both expected to be 1
        // exactly when the type is 12.
        EXPECT_EQ(r.AltNumberingsFlag, c.type == 12 ? 1 : 0);
        EXPECT_EQ(r.HydrogenationCode, c.type == 12 ? 1 : 0);
        if (c.type == 5) {
            // Atom 1 is the only atom in both rings of the spiro bond list, so it is the one
            // marked.
            EXPECT_EQ(r.MarkedAtomsB, AtomSet::of({1}));
        } else {
            EXPECT_TRUE(r.MarkedAtomsB.empty());
        }
        // No carbon bicycle in this table raises the carbon-analogue flag.
        EXPECT_EQ(St().StageFlags[lexorin::kStageOrthoFusedCandidate], 0);
    }
}

TEST_F(Typing, HeteroBicyclesAndTheCarbonAnalogueFlag) {
    struct Case {
        const char* name;
        int atoms;
        std::string bonds;
        std::initializer_list<std::pair<int, int>> elements;
        int type;
        int flag7;
    };
    // A six-membered ring fused on bond 1-2 to a twelve-membered ring 1, 7 to 16, 2.
    const std::string sixTwelve = RingBonds(1, 6) + "1-7 7-8 8-9 9-10 10-11 11-12 12-13 13-14 14-15 15-16 16-2";
    // Where the flag is expected, the type is 2; the 7-aza bicycle is also type 2 but keeps the
    // flag down, and with N only in the large ring the type is 13 and the flag stays 0.
    const Case cases[] = {
        {"quinoline", 10, kNaphthalene, {{1, kNitrogen}}, 2, 1},
        {"indole", 9, "1-2 2-3 3-4 4-5 5-6 6-1 5-7 7-8 8-9 9-6", {{7, kNitrogen}}, 2, 1},
        {"benzo-fused azacyclododecane, N in the large ring only", 16, sixTwelve, {{10, kNitrogen}}, 13, 0},
        {"N in the small ring of a 6/12 pair", 16, sixTwelve, {{4, kNitrogen}}, 2, 1},
        {"1-oxaspiro[4.5]decane", 10, "1-2 2-3 3-4 4-5 5-1 1-6 6-7 7-8 8-9 9-10 10-1", {{2, kOxygen}}, 6, 0},
        {"7-azabicyclo[2.2.1]heptane", 7, "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-4", {{7, kNitrogen}}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.atoms, c.bonds, c.elements);
        ASSERT_EQ(Type(), 1);
        EXPECT_EQ(Record().SkeletonType, c.type);
        EXPECT_EQ(St().StageFlags[lexorin::kStageOrthoFusedCandidate], c.flag7);
    }
}

TEST_F(Typing, StaleCarbonAnalogueFlagDoesNotChangeTheType) {
    // Left raised by an earlier system: naphthalene stays ortho-fused.
    Load(10, kNaphthalene);
    // The flag is raised before typing to show that a value left from earlier does not move a
    // carbon system out of the ortho-fused type.
    St().StageFlags[lexorin::kStageOrthoFusedCandidate] = 1;
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().SkeletonType, skeleton_type::kCarboOrthoFused);
}

TEST_F(Typing, Tricycles) {
    // Adamantane: bridgeheads 1, 3, 5, 7; no ortho-fused look.
    Load(10, "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-1 1-9 9-5 3-10 10-7");
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().SkeletonType, skeleton_type::kCarboTricycle);
    EXPECT_EQ(Record().MarkedAtomsB, AtomSet::of({1, 3, 5, 7}));
    EXPECT_EQ(St().StageFlags[lexorin::kStageVonBaeyerSuggested], 0);

    // Anthracene topology: a bridged tricycle that looks ortho-fused.
    Load(14, kAnthracene);
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().SkeletonType, skeleton_type::kCarboTricycle);
    // The fusion atoms of the anthracene bond list are the ones marked, and this system also
    // raises the von Baeyer suggestion, unlike adamantane.
    EXPECT_EQ(Record().MarkedAtomsB, AtomSet::of({5, 6, 8, 9}));
    EXPECT_EQ(St().StageFlags[lexorin::kStageVonBaeyerSuggested], 1);

    // Acridine-like hetero tricycle: type 4.
    Load(14, kAnthracene, {{2, kNitrogen}});
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().SkeletonType, skeleton_type::kHeteroTricycle);

    // Dispiro[4.2.4.2]tetradecane: the two spiro atoms are marked.
    Load(14, RingBonds(1, 6) + "1-7 7-8 8-9 9-10 10-1 4-11 11-12 12-13 13-14 14-4");
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().SkeletonType, skeleton_type::kCarboDispiro);
    EXPECT_EQ(Record().MarkedAtomsB, AtomSet::of({1, 4}));

    // Placing the oxygen in a five-membered ring changes only the type, from carbo to hetero
    // dispiro.
    Load(14, RingBonds(1, 6) + "1-7 7-8 8-9 9-10 10-1 4-11 11-12 12-13 13-14 14-4", {{8, kOxygen}});
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().SkeletonType, skeleton_type::kHeteroDispiro);
}

// The bonds of the text with every atom a renumbered to order[a].
std::string Renumbered(const std::string& bonds, const std::vector<int>& order) {
    std::string t;
    const char* p = bonds.c_str();
    while (*p) {
        while (*p == ' ') ++p;
        if (!*p) break;
        char* end = nullptr;
        const long a = std::strtol(p, &end, 10);
        const char op = *end;
        const long b = std::strtol(end + 1, &end, 10);
        p = end;
        t += std::to_string(order[static_cast<std::size_t>(a)]) + op + std::to_string(order[static_cast<std::size_t>(b)]) + " ";
    }
    return t;
}

// Whether a bridged tricycle looks ortho-fused is a matter of the system:
// numbered in every rotation of its atoms, forwards and backwards, it gets
// the von Baeyer suggestion or not alike, though the search then lists
// other sets of smallest rings and other central rings.
TEST_F(Typing, VonBaeyerSuggestionWhateverTheAtomNumbers) {
    const struct {
        const char* name;
        int atoms;
        const char* bonds;
        // Expected value of the von Baeyer suggestion flag for every renumbering of the case.
        byte suggested;
    } cases[] = {
        // Three six-membered rings of which any two are smallest, one
        // ring fused on a bridge.
        {"tricyclo[4.2.2.0^2,5]decane", 10, "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-1 6-9 9-10 10-1 2-5", 1},
        {"tricyclo[5.2.2.0^2,6]undecane", 11, "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-9 9-1 7-10 10-11 11-1 2-6", 1},
        // One set of smallest rings; all three tie as the centre.
        {"tricyclo[4.3.2.0^1,5]undecane", 11, "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-9 9-1 6-10 10-11 11-1 1-5", 1},
        {"perhydroanthracene", 14, kAnthracene, 1},
        {"tricyclo[5.2.1.0^2,6]decane", 10, "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-9 9-1 1-10 10-7 2-6", 0},
        {"adamantane", 10, "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-1 1-9 9-5 3-10 10-7", 0},
    };
    for (const auto& c : cases) {
        // Each case is run 2 * atoms times: every rotation, with and without reversal.
        for (int shift = 0; shift < c.atoms; ++shift)
            for (bool backwards : {false, true}) {
                // Index 0 is never read, because atoms are numbered from 1.
                std::vector<int> order(static_cast<std::size_t>(c.atoms) + 1, 0);
                for (int a = 1; a <= c.atoms; ++a) {
                    // Rotation example with 10 atoms and shift 3: atom 9 goes to (8 + 3) % 10 + 1
                    // = 2, and reversal then gives 11 - 2 = 9; both maps are permutations of 1 to
                    // n.
                    const int rotated = (a - 1 + shift) % c.atoms + 1;
                    order[static_cast<std::size_t>(a)] = backwards ? c.atoms + 1 - rotated : rotated;
                }
                SCOPED_TRACE(std::string(c.name) + " shift " + std::to_string(shift) + (backwards ? " backwards" : ""));
                Load(c.atoms, Renumbered(c.bonds, order));
                ASSERT_EQ(Type(), 1);
                EXPECT_EQ(Record().SkeletonType, skeleton_type::kCarboTricycle);
                EXPECT_EQ(St().StageFlags[lexorin::kStageVonBaeyerSuggested], c.suggested);
            }
    }
}

TEST_F(Typing, SystemsWithoutAnAlgorithmicType) {
    // Decalin with a spiro cyclopentane: fused and spiro in one system.
    Load(14, "1-2 2-3 3-4 4-5 5-6 6-1 5-7 7-8 8-9 9-10 10-6 2-11 11-12 12-13 13-14 14-2");
    EXPECT_EQ(Type(), 0);
    // The typing reports a failure through ErrorNumber (240 here, 250 for four fused rings) but
    // does not set AbortFlag and adds no record.
    EXPECT_EQ(St().ErrorNumber, 240);
    EXPECT_EQ(St().AbortFlag, 0);
    EXPECT_EQ(St().SkeletonList, nullptr);

    // Four fused rings (tetracene topology).
    Load(18, std::string(kAnthracene) + " 12-15 15=16 16-17 17=18 18-13");
    EXPECT_EQ(Type(), 0);
    EXPECT_EQ(St().ErrorNumber, 250);
    EXPECT_EQ(St().AbortFlag, 0);
    EXPECT_EQ(St().SkeletonList, nullptr);
}

TEST_F(Typing, VonBaeyerBesideAnotherSystemIsPending) {
    // Norbornene with a phenyl: the von Baeyer record waits to be named.
    Load(13, "1-2 2=3 3-4 4-5 5-6 6-1 1-7 7-4 5-8 8=9 9-10 10=11 11-12 12=13 13-8");
    ASSERT_EQ(Type(1), 1);
    EXPECT_EQ(St().SkeletonList, nullptr);
    ASSERT_NE(St().SkeletonCursor, nullptr);
    const SkeletonRecord& p = *St().SkeletonCursor;
    EXPECT_EQ(p.SkeletonType, skeleton_type::kCarboVonBaeyerBicycle);
    // While pending, the record counts the seven single bonds but not yet the double bond 2=3.
    EXPECT_EQ(p.BondCounts[1], 7);
    EXPECT_EQ(p.BondCounts[2], 0);
    EXPECT_EQ(p.Numberings[lexorin::kNumberings][1].number, 3);

    // Finishing it moves it to the list with its bond counts.
    St().SkeletonCursor->Numberings[2][1].number = 5;
    St().SkeletonCursor->Numberings[1][1].letter = 'x';
    St().SkeletonCursor->AltNumberingsFlag = 1;
    lexorin::FinishPendingSkeleton();
    EXPECT_EQ(St().SkeletonCursor, nullptr);
    ASSERT_EQ(Count(St().SkeletonList), 1);
    const SkeletonRecord& r = *St().SkeletonList;
    EXPECT_EQ(r.BondCounts[1], 7);
    // After finishing, the double bond is counted, numbering 2 and the letter of numbering 1 are
    // reset, the flag is cleared, and the last numbering slot keeps its 3.
    EXPECT_EQ(r.BondCounts[2], 1);
    EXPECT_EQ(r.Numberings[2][1].number, 0);
    EXPECT_EQ(r.Numberings[1][1].letter, ' ');
    EXPECT_EQ(r.Numberings[lexorin::kNumberings][1].number, 3);
    EXPECT_EQ(r.AltNumberingsFlag, 0);

    // The phenyl goes straight to the list.
    ASSERT_EQ(Type(2), 1);
    EXPECT_EQ(Count(St().SkeletonList), 2);
    // Record() reads the tail, so the benzene record comes after the finished bicycle.
    EXPECT_EQ(Record().SkeletonType, skeleton_type::kCarboMonocycle);
}

TEST_F(Typing, ChargedCentreInsideTheSystem) {
    // Nitrogen at ring atom 1 with a substituent atom 7; the cation centre is set inside the ring
    // here and outside it in the second case.
    Load(7, RingBonds(1, 6) + "1-7", {{1, kNitrogen}});
    St().CationCentre = 1;
    ASSERT_EQ(Type(), 1);
    // A cation centre inside the system is copied to PrevLinkAtom; when it sits outside, as at
    // atom 7 below, PrevLinkAtom stays 0.
    EXPECT_EQ(Record().PrevLinkAtom, 1);

    Load(7, RingBonds(1, 6) + "1-7", {{7, kNitrogen}});
    St().CationCentre = 7;
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().PrevLinkAtom, 0);
}

// Reuses the Typing helpers and the TearDown that frees the naming data.
class RingSystemPass : public Typing {};

TEST_F(RingSystemPass, NoRingsLeavesTheListEmpty) {
    // An open chain 1-2-3 has no rings, so the pass has no systems to work on.
    Load(3, "1-2 2-3");
    ASSERT_TRUE(lexorin::PerceiveRings());
    lexorin::RunRingSystemPass();
    EXPECT_EQ(St().AbortFlag, 0);
    EXPECT_EQ(St().SkeletonList, nullptr);
    EXPECT_EQ(St().RingSystemList, nullptr);
}

TEST_F(RingSystemPass, MonocyclesAreTypedWithoutTheDictionary) {
    // Biphenyl-like: a benzene and a pyridine.  Neither is looked up in the
    // dictionary (which this test does not open).
    Load(12, "1=2 2-3 3=4 4-5 5=6 6-1 7=8 8-9 9=10 10-11 11=12 12-7 1-7", {{10, kNitrogen}});
    ASSERT_TRUE(lexorin::PerceiveRings());
    lexorin::RunRingSystemPass();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    // The records follow system order: the benzene system 1 first, then the pyridine.
    ASSERT_EQ(Count(St().SkeletonList), 2);
    EXPECT_EQ(St().SkeletonList->SkeletonType, skeleton_type::kCarboMonocycle);
    EXPECT_EQ(St().SkeletonList->SystemNumber, 1);
    EXPECT_EQ(St().SkeletonList->next->SkeletonType, skeleton_type::kSmallHeteroMonocycle);
    EXPECT_EQ(St().SkeletonList->next->SystemNumber, 2);
    // After the pass the working list is null, while the head pointer still reaches system 1.
    EXPECT_EQ(St().RingSystemList, nullptr);
    ASSERT_NE(St().RingSystemListHead, nullptr);
    EXPECT_EQ(St().RingSystemListHead->SystemNumber, 1);
}

}  // namespace

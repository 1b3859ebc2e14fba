// Ring perception: rings, ring systems, keys, limits and valence corrections.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "lexorin/analysis/percept.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/elements.h"
#include "ring_molecules.h"

namespace {

using lexorin::AtomSet;
using namespace lexorin::element;
using lexorin::St;
using ringtest::CubeBonds;
using ringtest::Load;
using ringtest::RingBonds;

std::vector<AtomSet> Rings() {
    std::vector<AtomSet> r;
    for (int k = 1; k <= St().RingCount; ++k) r.push_back(St().RingSets[k]->First);
    return r;
}

std::vector<int> Sizes() {
    std::vector<int> r;
    for (const AtomSet& s : Rings()) r.push_back(s.count());
    return r;
}

std::vector<lexorin::RingSystemRec> Systems() {
    std::vector<lexorin::RingSystemRec> r;
    for (auto* p = St().RingSystemList; p; p = p->next) r.push_back(*p);
    return r;
}

bool AllDistinct(const std::vector<AtomSet>& rings) {
    for (std::size_t a = 0; a < rings.size(); ++a)
        for (std::size_t b = a + 1; b < rings.size(); ++b)
            if (rings[a] == rings[b]) return false;
    return true;
}

// The bonds of a linear chain of six-membered rings fused side by side (an
// acene skeleton): atoms 1..2 rings + 1 along the top, as many again along
// the bottom, a bond between the two rows at every second atom.
std::string LadderBonds(int rings) {
    const int row = 2 * rings + 1;
    std::string t;
    for (int k = 1; k < row; ++k) {
        t += std::to_string(k) + "-" + std::to_string(k + 1) + " ";
        t += std::to_string(row + k) + "-" + std::to_string(row + k + 1) + " ";
    }
    for (int k = 1; k <= row; k += 2) t += std::to_string(k) + "-" + std::to_string(row + k) + " ";
    return t;
}

// The bonds of an n-sided prism on atoms first..first+2n-1.
std::string PrismBonds(int first, int n) {
    std::string t = RingBonds(first, n) + RingBonds(first + n, n);
    for (int k = 0; k < n; ++k) t += std::to_string(first + k) + "-" + std::to_string(first + n + k) + " ";
    return t;
}

class Percept : public ::testing::Test {
protected:
    void TearDown() override { lexorin::FreeNamingData(); }
};

TEST_F(Percept, NoRingsInSmallOrAcyclicStructures) {
    Load(2, "1-2");
    EXPECT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(St().RingCount, 0);
    EXPECT_EQ(St().RingSystemCount, 0);
    EXPECT_EQ(St().RingSystemList, nullptr);

    // An acyclic sulfone sulfur keeps its valence code without rings.
    Load(4, "1-2 2-3 3-4", {{2, kSulfur}});
    St().AtomValence[2] = 6;
    EXPECT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(St().RingCount, 0);
    EXPECT_TRUE(St().RingAtomSet.empty());
    EXPECT_EQ(St().AtomValence[2], 6);
}

TEST_F(Percept, Benzene) {
    Load(6, "1=2 2-3 3=4 4-5 5=6 6-1");
    ASSERT_TRUE(lexorin::PerceiveRings());
    ASSERT_EQ(St().RingCount, 1);
    EXPECT_EQ(St().RingSets[1]->First, AtomSet::of({1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(St().RingSets[1]->Second.empty());
    auto sys = Systems();
    ASSERT_EQ(sys.size(), 1u);
    const lexorin::byte key[18] = {1, 6, 6};
    for (int k = 0; k < 18; ++k) EXPECT_EQ(sys[0].Key[k], key[k]) << k;
    EXPECT_EQ(sys[0].SystemNumber, 1);
    EXPECT_EQ(St().RingSystemSets[1]->Second, AtomSet::of({1}));
}

TEST_F(Percept, NaphthaleneHasTwoSixRingsNotThePeriphery) {
    Load(10, "1=2 2-3 3=4 4-5 5=6 6-1 5-7 7=8 8-9 9=10 10-6");
    ASSERT_TRUE(lexorin::PerceiveRings());
    ASSERT_EQ(St().RingCount, 2);
    std::set<std::vector<int>> got;
    for (const AtomSet& r : Rings()) {
        std::vector<int> m;
        for (int a = r.next(0); a > 0; a = r.next(a)) m.push_back(a);
        got.insert(m);
    }
    EXPECT_EQ(got, (std::set<std::vector<int>>{{1, 2, 3, 4, 5, 6}, {5, 6, 7, 8, 9, 10}}));
    auto sys = Systems();
    ASSERT_EQ(sys.size(), 1u);
    EXPECT_EQ(sys[0].RingCount(), 2);
    EXPECT_EQ(sys[0].AtomCount(), 10);
    EXPECT_EQ(sys[0].CarbonCount(), 10);
    EXPECT_EQ(St().RingSystemSets[1]->Second, AtomSet::of({1, 2}));
}

TEST_F(Percept, SpiroRingsFormOneSystem) {
    // spiro[4.5]decane: atom 1 is the spiro atom.
    Load(10, "1-2 2-3 3-4 4-5 5-1 1-6 6-7 7-8 8-9 9-10 10-1");
    ASSERT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(St().RingCount, 2);
    auto sys = Systems();
    ASSERT_EQ(sys.size(), 1u);
    EXPECT_EQ(sys[0].RingCount(), 2);
    EXPECT_EQ(sys[0].AtomCount(), 10);
    std::vector<int> v = Sizes();
    EXPECT_EQ(std::multiset<int>(v.begin(), v.end()), (std::multiset<int>{5, 6}));
}

TEST_F(Percept, NorbornaneTakesBothFiveRings) {
    Load(7, "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-4");
    ASSERT_TRUE(lexorin::PerceiveRings());
    ASSERT_EQ(St().RingCount, 2);
    auto rings = Rings();
    EXPECT_EQ(rings[0].count(), 5);
    EXPECT_EQ(rings[1].count(), 5);
    EXPECT_TRUE(AllDistinct(rings));
    EXPECT_TRUE(rings[0].has(7) && rings[1].has(7));
    EXPECT_EQ(Systems().size(), 1u);
}

TEST_F(Percept, BiphenylGivesTwoSystemsInRingOrder) {
    Load(12, "1=2 2-3 3=4 4-5 5=6 6-1 7=8 8-9 9=10 10-11 11=12 12-7 1-7");
    ASSERT_TRUE(lexorin::PerceiveRings());
    ASSERT_EQ(St().RingCount, 2);
    auto sys = Systems();
    ASSERT_EQ(sys.size(), 2u);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(sys[s].RingCount(), 1);
        EXPECT_EQ(sys[s].SystemNumber, s + 1);
        EXPECT_EQ(St().RingSystemSets[s + 1]->First, St().RingSets[s + 1]->First);
        EXPECT_EQ(St().RingSystemSets[s + 1]->Second, AtomSet::of({static_cast<unsigned>(s + 1)}));
    }
}

TEST_F(Percept, CagesGiveDistinctSmallestRings) {
    struct Case {
        const char* name;
        int atoms;
        std::string bonds;
        int rings;
        int ringSize;
    };
    const Case cases[] = {
        {"adamantane", 10, "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-1 1-9 9-5 3-10 10-7", 3, 6},
        {"cubane", 8, CubeBonds(1), 5, 4},
        {"bicyclo[2.2.2]octane", 8, "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-8 8-4", 2, 6},
        {"bicyclo[1.1.1]pentane", 5, "1-2 2-3 3-4 4-1 1-5 5-3", 2, 4},
        {"prismane", 6, "1-2 2-3 3-1 4-5 5-6 6-4 1-4 2-5 3-6", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.atoms, c.bonds);
        ASSERT_TRUE(lexorin::PerceiveRings());
        auto rings = Rings();
        ASSERT_EQ(static_cast<int>(rings.size()), c.rings);
        EXPECT_TRUE(AllDistinct(rings));
        if (c.ringSize) {
            for (const AtomSet& r : rings) EXPECT_EQ(r.count(), c.ringSize);
        }
        AtomSet all;
        for (const AtomSet& r : rings) all |= r;
        EXPECT_EQ(all.count(), c.atoms);
        auto sys = Systems();
        ASSERT_EQ(sys.size(), 1u);
        EXPECT_EQ(sys[0].RingCount(), c.rings);
    }
    // Prismane: two triangles and two of its three squares.
    std::vector<int> v = Sizes();
    EXPECT_EQ(std::multiset<int>(v.begin(), v.end()), (std::multiset<int>{3, 3, 4, 4}));
}

TEST_F(Percept, EachSearchStartsAfreshAfterLargerAndFailedOnes) {
    // The search keeps its working lists from call to call: the rings of a
    // structure do not depend on what was searched before, even a search
    // that gave up part-way.
    const std::vector<std::pair<int, std::string>> structures = {
        {8, CubeBonds(1)},
        {10, "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-1 1-9 9-5 3-10 10-7"},
        {6, RingBonds(1, 6)},
        {9, "1-2 2-3 2-4 4-5 1-6 1-7 6-8 7-9 3-5 5-6 2-9 5-9"},
    };
    std::vector<std::vector<AtomSet>> first;
    for (const auto& [atoms, bonds] : structures) {
        Load(atoms, bonds);
        ASSERT_TRUE(lexorin::PerceiveRings());
        first.push_back(Rings());
    }
    // A search that gives up: a prism of twenty sides.
    Load(40, PrismBonds(1, 20));
    EXPECT_FALSE(lexorin::PerceiveRings());
    for (std::size_t k = structures.size(); k-- > 0;) {
        Load(structures[k].first, structures[k].second);
        ASSERT_TRUE(lexorin::PerceiveRings()) << k;
        EXPECT_EQ(Rings(), first[k]) << k;
    }
}

TEST_F(Percept, LowestLabelChoiceKeepsTheRingsDistinct) {
    // Here the ring of lowest labels of one closure bond is the ring already
    // chosen for another one; taking it would lose a ring.
    Load(9, "1-2 2-3 2-4 4-5 1-6 1-7 6-8 7-9 3-5 5-6 2-9 5-9");
    ASSERT_TRUE(lexorin::PerceiveRings());
    auto rings = Rings();
    ASSERT_EQ(rings.size(), 4u);
    EXPECT_TRUE(AllDistinct(rings));
}

TEST_F(Percept, DisconnectedPartsAreSearchedFromTheirOwnRoots) {
    // A chain-linked part first, then a separate cyclopentane numbered last.
    Load(12, "1-2 2-3 3-4 4-1 5-6 " + RingBonds(8, 5) + "6-7");
    ASSERT_TRUE(lexorin::PerceiveRings());
    ASSERT_EQ(St().RingCount, 2);
    EXPECT_EQ(St().RingSets[1]->First, AtomSet::of({1, 2, 3, 4}));
    EXPECT_EQ(St().RingSets[2]->First, AtomSet::of({8, 9, 10, 11, 12}));
    EXPECT_EQ(Systems().size(), 2u);
}

TEST_F(Percept, HeteroatomsAreCountedInKeyOrder) {
    // 1,3-oxazole fused... here a ring of O, S, N, P, Si, B and a bromine.
    Load(8, RingBonds(1, 8), {{1, kOxygen}, {2, kSulfur}, {3, kNitrogen}, {4, kPhosphorus}, {5, kSilicon}, {6, kBoron}, {7, kBromine}});
    ASSERT_TRUE(lexorin::PerceiveRings());
    auto sys = Systems();
    ASSERT_EQ(sys.size(), 1u);
    const lexorin::byte key[18] = {1, 8, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
    for (int k = 0; k < 18; ++k) EXPECT_EQ(sys[0].Key[k], key[k]) << k;
}

TEST_F(Percept, RingNitrogenValence) {
    // Pyridine N-oxide drawn with N=O: the N=O bond counts nothing.
    Load(7, "1=2 2-3 3=4 4-5 5=6 6-1 1=7", {{1, kNitrogen}, {7, kOxygen}});
    EXPECT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(St().AbortFlag, 0);
    EXPECT_EQ(St().AtomValence[1], 0);

    // A ring nitrogen with five bond units.
    Load(7, "1=2 2-3 3=4 4-5 5-6 6=1 1-7", {{1, kNitrogen}});
    EXPECT_FALSE(lexorin::PerceiveRings());
    EXPECT_EQ(St().ErrorNumber, 263);
    EXPECT_EQ(St().AbortFlag, 1);

    // An explicit valence is left alone.
    Load(7, "1=2 2-3 3=4 4-5 5-6 6=1 1-7", {{1, kNitrogen}});
    St().AtomValence[1] = 5;
    EXPECT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(St().AbortFlag, 0);
}

TEST_F(Percept, AcyclicChalcogenValenceIsNormalisedBesideRings) {
    // A sulfonyl sulfur and a selenonyl selenium, their six bonds drawn.
    Load(13, RingBonds(1, 6) + "1-7 7-8 8-9 7=10 7=11 8=12 8=13",
         {{7, kSulfur}, {8, kSelenium}, {10, kOxygen}, {11, kOxygen}, {12, kOxygen}, {13, kOxygen}});
    St().AtomValence[7] = 6;
    St().AtomValence[8] = 6;
    St().AtomValence[2] = 6;  // a ring carbon: untouched
    ASSERT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(St().AtomValence[7], 0);
    EXPECT_EQ(St().AtomValence[8], 0);
    EXPECT_EQ(St().AtomValence[2], 6);

    // Hydrogen atoms for the rest of the six (a lambda6 sulfane, a
    // methyl-lambda6-selanyl): the valence stays.
    Load(9, RingBonds(1, 6) + "1-7 2-8 8-9", {{7, kSulfur}, {8, kSelenium}});
    St().AtomValence[7] = 6;
    St().AtomValence[8] = 6;
    ASSERT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(St().AtomValence[7], 6);
    EXPECT_EQ(St().AtomValence[8], 6);

    // A sulfinyl sulfur (an oxo bond and two neighbours: four bond orders)
    // and a selenonyl selenium on one neighbour (five) drawn with valence 6:
    // the two hydrogen atoms the sulfur's bonds leave keep its valence (no
    // sulfinyl group names it); the selenium's one does not.
    Load(12, RingBonds(1, 6) + "1-7 7-8 7=10 2-9 9=11 9=12",
         {{7, kSulfur}, {9, kSelenium}, {10, kOxygen}, {11, kOxygen}, {12, kOxygen}});
    St().AtomValence[7] = 6;
    St().AtomValence[9] = 6;
    ASSERT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(St().AtomValence[7], 6);
    EXPECT_EQ(St().AtomValence[9], 0);

    Load(6, RingBonds(1, 6), {{1, kSulfur}});
    St().AtomValence[1] = 6;  // a ring sulfur keeps its code
    ASSERT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(St().AtomValence[1], 6);
}

TEST_F(Percept, RingSystemOf45AtomsIsTooLarge) {
    Load(44, RingBonds(1, 44));
    EXPECT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(Systems().at(0).AtomCount(), 44);

    Load(45, RingBonds(1, 45));
    EXPECT_FALSE(lexorin::PerceiveRings());
    EXPECT_EQ(St().ErrorNumber, 224);
    EXPECT_EQ(St().AbortFlag, 1);
}

TEST_F(Percept, SixtyThreeRingsAreTooMany) {
    // Twelve cubes (60 rings) and two triangles: 62 rings are allowed.
    std::string bonds;
    for (int c = 0; c < 12; ++c) bonds += CubeBonds(1 + 8 * c);
    std::string twelve = bonds;
    bonds += RingBonds(97, 3) + RingBonds(100, 3);
    Load(102, bonds);
    EXPECT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(St().AbortFlag, 0);
    EXPECT_EQ(St().RingCount, 62);
    EXPECT_EQ(St().RingSystemCount, 14);

    // A thirteenth cube: 65 rings.
    Load(104, twelve + CubeBonds(97));
    lexorin::PerceiveRings();
    EXPECT_EQ(St().ErrorNumber, 344);
    EXPECT_EQ(St().AbortFlag, 1);
}

TEST_F(Percept, AtomWithTwelveNeighboursIsARingAnalysisError) {
    std::string bonds;
    for (int b = 2; b <= 13; ++b) bonds += "1-" + std::to_string(b) + " ";
    Load(13, bonds);
    EXPECT_FALSE(lexorin::PerceiveRings());
    EXPECT_EQ(St().ErrorNumber, 216);

    Load(12, bonds.substr(0, bonds.rfind("1-13")));  // eleven neighbours fit
    EXPECT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(St().AbortFlag, 0);
}

TEST_F(Percept, MergeLeavesNoReleasedBlockBehind) {
    // System 1 shares an atom with the last system: the last slot is the one
    // merged away.
    lexorin::SetBlock64* slots[lexorin::kRingSlots + 1] = {};
    lexorin::byte count = 3;
    St().AtomCount = 10;
    for (int k = 1; k <= 3; ++k) slots[k] = lexorin::NewZeroBlock64();
    slots[1]->First = AtomSet::of({1, 2, 3});
    slots[2]->First = AtomSet::of({4, 5, 6});
    slots[3]->First = AtomSet::of({3, 7, 8});
    lexorin::MergeRingSystems(slots, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(slots[1]->First, AtomSet::of({1, 2, 3, 7, 8}));
    EXPECT_EQ(slots[2]->First, AtomSet::of({4, 5, 6}));
    EXPECT_EQ(slots[3], nullptr);
    for (auto*& b : slots) { delete b; b = nullptr; }

    // A chain 1-2, 2-3 merges in later sweeps: systems 1..4 become one.
    count = 4;
    for (int k = 1; k <= 4; ++k) slots[k] = lexorin::NewZeroBlock64();
    slots[1]->First = AtomSet::of({1, 2});
    slots[2]->First = AtomSet::of({5, 6});
    slots[3]->First = AtomSet::of({6, 7});
    slots[4]->First = AtomSet::of({2, 5});
    lexorin::MergeRingSystems(slots, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(slots[1]->First, AtomSet::of({1, 2, 5, 6, 7}));
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(slots[k], nullptr);
    for (auto*& b : slots) { delete b; b = nullptr; }
}

TEST_F(Percept, SetsShareOnlyMoleculeAtoms) {
    St().AtomCount = 5;
    EXPECT_TRUE(lexorin::SetsShareAtom(AtomSet::of({1, 5}), AtomSet::of({5})));
    EXPECT_FALSE(lexorin::SetsShareAtom(AtomSet::of({0, 6, 255}), AtomSet::of({0, 6, 255})));
}

TEST_F(Percept, RepeatedCallsRebuildTheOutputs) {
    Load(10, "1=2 2-3 3=4 4-5 5=6 6-1 5-7 7=8 8-9 9=10 10-6");
    ASSERT_TRUE(lexorin::PerceiveRings());
    ASSERT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(St().RingCount, 2);
    EXPECT_EQ(Systems().size(), 1u);
}

TEST_F(Percept, LongChainsOfRingsAreSearchedWhole) {
    // Thirty cyclobutanes linked at opposite corners: the paths down to the
    // root double with every ring, but beyond its own ring system a path
    // adds no ring, so the search takes the first one there and finds all
    // thirty rings (a search that walked them all would give up, or end in
    // the test runner's time-out).
    std::string bonds;
    for (int r = 0; r < 30; ++r) {
        bonds += RingBonds(1 + 4 * r, 4);
        if (r) bonds += std::to_string(4 * r - 1) + "-" + std::to_string(1 + 4 * r) + " ";
    }
    Load(120, bonds);
    ASSERT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(St().AbortFlag, 0);
    ASSERT_EQ(St().RingCount, 30);
    EXPECT_EQ(St().RingSystemCount, 30);
    for (int r = 0; r < 30; ++r) {
        const auto first = static_cast<unsigned>(1 + 4 * r);
        EXPECT_EQ(St().RingSets[r + 1]->First, AtomSet::of({first, first + 1, first + 2, first + 3})) << r;
    }

    // A prism of twenty sides (40 atoms, 21 rings) still ends in the ring
    // error: its rings outnumber what the search may list.
    Load(40, PrismBonds(1, 20));
    EXPECT_FALSE(lexorin::PerceiveRings());
    EXPECT_EQ(St().ErrorNumber, 216);

    // Twenty para-linked cyclohexanes (120 atoms) are still searched whole.
    bonds.clear();
    for (int r = 0; r < 20; ++r) {
        bonds += RingBonds(1 + 6 * r, 6);
        if (r) bonds += std::to_string(6 * r - 2) + "-" + std::to_string(1 + 6 * r) + " ";
    }
    Load(120, bonds);
    EXPECT_TRUE(lexorin::PerceiveRings());
    EXPECT_EQ(St().RingCount, 20);
    EXPECT_EQ(St().RingSystemCount, 20);
}

std::vector<AtomSet> Sorted(std::vector<AtomSet> sets) {
    std::sort(sets.begin(), sets.end(), [](const AtomSet& a, const AtomSet& b) { return a.next(0) < b.next(0); });
    return sets;
}

// For fused, bridged, spiro and cage systems, assemblies and parts with rings
// apart, the outline drawn from the bonds alone is what the search publishes:
// one ring per closure bond, and the same ring systems.
TEST_F(Percept, OutlineFromTheBondsIsWhatTheSearchFinds) {
    const struct { const char* what; int atoms; std::string bonds; } cases[] = {
        {"benzene", 6, RingBonds(1, 6)},
        {"naphthalene", 10, LadderBonds(2)},
        {"decacene skeleton", 42, LadderBonds(10)},
        {"spiro[4.5]decane", 10, "1-2 2-3 3-4 4-5 5-1 1-6 6-7 7-8 8-9 9-10 10-1"},
        {"norbornane", 7, "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-4"},
        {"adamantane", 10, "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-1 1-9 9-5 3-10 10-7"},
        {"biphenyl", 12, RingBonds(1, 6) + RingBonds(7, 6) + "1-7"},
        {"cubane and a chain", 11, CubeBonds(1) + "8-9 9-10 10-11"},
        {"prism of eight sides", 16, PrismBonds(1, 8)},
        {"two prisms apart", 22, PrismBonds(1, 5) + PrismBonds(11, 6)},
        {"two rings joined through an atom", 11, RingBonds(1, 5) + RingBonds(7, 5) + "5-6 6-7"},
        {"ring with a ring on a chain", 14, RingBonds(1, 6) + "6-7 7-8 " + RingBonds(9, 6) + "8-9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.atoms, c.bonds);
        const lexorin::RingSystemOutline outline = lexorin::OutlineRingSystems(c.atoms);
        ASSERT_TRUE(lexorin::PerceiveRings());
        ASSERT_EQ(St().AbortFlag, 0);
        EXPECT_TRUE(outline.Searchable);
        EXPECT_EQ(outline.ClosureBonds, St().RingCount);
        std::vector<AtomSet> published;
        int largest = 0;
        for (int k = 1; k <= St().RingSystemCount; ++k) {
            published.push_back(St().RingSystemSets[k]->First);
            largest = std::max(largest, St().RingSystemSets[k]->First.count());
        }
        EXPECT_EQ(Sorted(outline.Systems), Sorted(published));
        EXPECT_EQ(outline.LargestSystem, largest);
    }
}

// A structure that the search would refuse for its size is refused from its
// bonds, before the search (whose time doubles with every ring of a chain of
// fused rings): no ring is published.
TEST_F(Percept, TooLargeSystemsAreRefusedBeforeTheSearch) {
    // Acene skeletons of eleven (46 atoms) to thirty rings: ring systems
    // over 44 atoms.
    for (int rings : {11, 23, 30}) {
        SCOPED_TRACE(rings);
        Load(4 * rings + 2, LadderBonds(rings));
        EXPECT_FALSE(lexorin::PerceiveRings());
        EXPECT_EQ(St().ErrorNumber, 224);
        EXPECT_EQ(St().AbortFlag, 1);
        EXPECT_EQ(St().RingCount, 0);
    }

    // A ring system with more rings than a structure may have: a grid of
    // ten by twelve atoms has 99 closure bonds.
    std::string grid;
    auto at = [](int r, int c) { return std::to_string(1 + 12 * r + c); };
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 12; ++c) {
            if (c + 1 < 12) grid += at(r, c) + "-" + at(r, c + 1) + " ";
            if (r + 1 < 10) grid += at(r, c) + "-" + at(r + 1, c) + " ";
        }
    Load(120, grid);
    lexorin::PerceiveRings();
    EXPECT_EQ(St().ErrorNumber, 344);
    EXPECT_EQ(St().AbortFlag, 1);
    EXPECT_EQ(St().RingCount, 0);

    // An atom of twelve neighbours keeps the ring-analysis error, also in a
    // system too large to name.
    std::string hub = RingBonds(1, 45);
    for (int b = 46; b <= 55; ++b) hub += "1-" + std::to_string(b) + " ";
    Load(55, hub);
    EXPECT_FALSE(lexorin::PerceiveRings());
    EXPECT_EQ(St().ErrorNumber, 216);
}

}  // namespace

// Shortest paths, connected parts, ring paths, bridges, chain ends, branch
// atoms, bond counts and heteroatom sets on small molecules.
#include "lexorin/model/paths.h"

#include "lexorin/model/errors.h"
#include "lexorin/model/elements.h"
#include "model_fixture.h"

namespace {

using namespace lexorin;
using namespace lexorin::element;
using lexorin_test::ModelTest;
using V = std::vector<int>;

using Paths = ModelTest;

TEST_F(Paths, ShortestPathInSixRing) {
    Carbons(6);
    Path({1, 2, 3, 4, 5, 6}, true);
    AtomPath p;
    struct { int from, to; V path; } cases[] = {
        // Stops as soon as every atom has a distance; atom 2 settles before 6.
        {1, 4, {1, 2, 3, 4}},
        {1, 2, {1, 2}},
        {1, 5, {1, 6, 5}},
        {3, 3, {3}},
        {4, 1, {4, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        ShortestPath(c.from, c.to, p, 44);
        EXPECT_EQ(Ints(p), c.path) << c.from << "->" << c.to;
    }
    EXPECT_EQ(St().AbortFlag, 0);
}

TEST_F(Paths, ShortestPathKeepsItsQuirkyRelaxation) {
    // The relaxation tests distance + 1 but stores distance + bond value, and
    // the search stops once every atom has a distance: through the triple
    // bonds 1-3 and 2-3 the path goes round by 2 although 1-3 is direct.
    Carbons(3);
    Bond(1, 2, 1);
    Bond(2, 3, 3);
    Bond(1, 3, 3);
    AtomPath p;
    ShortestPath(1, 3, p, 44);
    EXPECT_EQ(Ints(p), (V{1, 2, 3}));
}

TEST_F(Paths, ShortestPathLengthLimitAndCapacity) {
    Carbons(45);
    Chain(1, 45);
    AtomPath p;
    ShortestPath(1, 44, p, 44);
    EXPECT_EQ(p.size(), 44u);
    EXPECT_EQ(St().AbortFlag, 0);

    ShortestPath(1, 45, p, 44);
    EXPECT_EQ(St().ErrorNumber, kErrChainTooLong);
    EXPECT_EQ(St().AbortFlag, 1);
    EXPECT_EQ(p.size(), 44u);
    EXPECT_EQ(p[44], 45);  // the atoms nearest the target
    EXPECT_EQ(p[1], 2);

    St().AbortFlag = 0;
    St().ErrorNumber = 0;
    ShortestPath(1, 10, p, 6);  // only the start of the path is kept
    EXPECT_EQ(Ints(p), (V{1, 2, 3, 4, 5, 6}));
    ShortestPath(1, 10, p, 15);
    EXPECT_EQ(p.size(), 10u);
}

TEST_F(Paths, OneSearchGivesEveryTargetTheSinglePath) {
    // A fused pair of rings with multiple bonds, a branch, a triple-bond
    // detour and a separate part: the search run once from each atom must give
    // every target exactly the path a search stopped at that target gives.
    Carbons(14);
    Path({1, 2, 3, 4, 5, 6}, true);
    Path({5, 7, 8, 9, 6}, false);
    Bond(1, 2, 2);
    Bond(3, 4, 2);
    Bond(7, 8, 2);
    Bond(9, 10, 3);
    Bond(10, 11, 1);
    Bond(11, 2, 3);
    Chain(12, 14);
    for (int from = 0; from <= 15; ++from) {
        PathSearch search;
        SearchPathsFrom(from, search);
        for (int to = 0; to <= 15; ++to) {
            AtomPath single, shared;
            ShortestPath(from, to, single, 44);
            PathTo(search, to, shared, 44);
            EXPECT_EQ(Ints(shared), Ints(single)) << from << "->" << to;
            ShortestPath(from, to, single, 3);
            PathTo(search, to, shared, 3);
            EXPECT_EQ(Ints(shared), Ints(single)) << from << "->" << to << " capacity 3";
        }
    }
    EXPECT_EQ(St().AbortFlag, 0);
}

TEST_F(Paths, ShortestPathEndsOnUnreachableTarget) {
    Carbons(6);
    Chain(1, 3);
    Chain(4, 6);
    AtomPath p;
    p.assign("x");
    ShortestPath(1, 5, p, 44);  // another part: the search must end
    EXPECT_TRUE(p.empty());
    ShortestPath(2, 2, p, 44);  // its own atom, with an unreachable part beside it
    EXPECT_EQ(Ints(p), (V{2}));
    ShortestPath(0, 2, p, 44);
    EXPECT_TRUE(p.empty());
    ShortestPath(1, 7, p, 44);  // beyond the atom count
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(St().AbortFlag, 0);
}

TEST_F(Paths, ShortestPathReadsTheCellsIntoEachAtom) {
    // The search follows the cells Bond(j, c) into the atom c it settles.
    // Where a cell and its mirror differ, or an atom has many bonds, those
    // cells still decide, not the row of c.
    AtomPath p;
    Carbons(3);
    Chain(1, 3);
    lexorin::Bond(2, 3) = 0;  // Bond(3, 2) stays: 3 is reached from 2
    ShortestPath(1, 3, p, 44);
    EXPECT_EQ(Ints(p), (V{1, 2, 3}));

    Carbons(3);
    Chain(1, 3);
    lexorin::Bond(3, 2) = 0;  // Bond(2, 3) stays: nothing leads into 3
    ShortestPath(1, 3, p, 44);
    EXPECT_TRUE(p.empty());

    // A centre with twenty bonds, and the same with one mirror cell changed.
    for (int changed : {0, 1}) {
        Carbons(22);
        for (int a = 2; a <= 21; ++a) Bond(1, a);
        Bond(21, 22);
        if (changed) lexorin::Bond(22, 21) = 2;
        ShortestPath(2, 22, p, 44);
        EXPECT_EQ(Ints(p), (V{2, 1, 21, 22})) << changed;
    }
}

TEST(BondRows, EveryNonzeroCellOfTheRangeInOrder) {
    // Rows of every length, with bonds at random places and cells beyond the
    // range that must not be read as bonds.
    byte row[kMaxAtoms + 8];
    unsigned seed = 12345;
    auto random = [&]() { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int n = 0; n <= kMaxAtoms; ++n) {
        for (int round = 0; round < 20; ++round) {
            for (byte& c : row) c = random() % 4 == 0 ? static_cast<byte>(1 + random() % 255) : 0;
            std::vector<std::pair<int, int>> expected, seen;
            for (int j = 1; j <= n; ++j)
                if (row[j - 1] != 0) expected.emplace_back(j, row[j - 1]);
            ForEachBondInRow(row, n, [&](int j, byte cell) { seen.emplace_back(j, cell); });
            ASSERT_EQ(seen, expected) << "n " << n << " round " << round;
        }
    }
}

TEST_F(Paths, DistanceTable) {
    Carbons(3);
    DistanceTable t;
    InitDistanceTable(t);
    EXPECT_FALSE(AllSettled(t));
    t.slot[1].distance = 0;
    t.slot[2].distance = 5;
    EXPECT_FALSE(AllSettled(t));
    t.slot[3].distance = 1;  // a distance is enough; settled does not count
    EXPECT_TRUE(AllSettled(t));
    EXPECT_EQ(t.slot[2].settled, 0);
}

TEST_F(Paths, SplitIntoComponents) {
    Carbons(6);
    Bond(1, 2);
    Bond(3, 4);
    Bond(4, 6);
    struct { std::vector<unsigned> set; int mode, atom; std::vector<V> parts; } cases[] = {
        {{1, 2, 5}, 0, 0, {{1, 2}, {5}}},
        {{1, 2, 5}, 1, 5, {{5}}},
        {{1, 2, 5}, 1, 2, {{1, 2}}},
        {{1, 2, 5}, 2, 5, {}},
        {{6, 3, 4, 1}, 0, 0, {{1}, {3, 4, 6}}},
        {{3, 6}, 0, 0, {{3}, {6}}},  // 4 is not in the set, so 3 and 6 are apart
        {{}, 0, 0, {}},
    };
    for (const auto& c : cases) {
        AtomSet set;
        for (unsigned a : c.set) set.add(a);
        AtomSetNode* list = nullptr;
        SplitIntoComponents(set, list, c.mode, c.atom);
        std::vector<V> got;
        for (AtomSetNode* n = list; n; n = n->next) got.push_back(Members(n->Atoms));
        EXPECT_EQ(got, c.parts);
        FreeList(list);
    }
}

TEST_F(Paths, BondOrdersOfPath) {
    Carbons(6);
    Path({1, 2, 3, 4, 5, 6}, true);
    Bond(1, 2, 2);
    Bond(6, 1, 3);
    AtomPath ring;
    ring.assign(std::string{1, 2, 3, 4, 5, 6});
    PString<44> bonds;
    BondOrdersOfPath(0, ring, bonds);
    EXPECT_EQ(Ints(bonds), (V{2, 1, 1, 1, 1, 3}));
    BondOrdersOfPath(1, ring, bonds);
    EXPECT_EQ(Ints(bonds), (V{2, 1, 1, 1, 1}));
    ring.clear();
    BondOrdersOfPath(0, ring, bonds);
    EXPECT_TRUE(bonds.empty());
}

TEST_F(Paths, RingPathsAtAtom) {
    Carbons(6);
    Path({1, 2, 3, 4, 5, 6}, true);
    SkeletonRecord r;
    r.AtomCount = 6;
    for (int i = 1; i <= 6; ++i) r.AtomList[i] = static_cast<byte>(i);
    AtomPath p1, p2;
    RingPathsAtAtom(1, AtomListView::Of(r), p1, p2);
    EXPECT_EQ(Ints(p1), (V{1, 6, 5, 4, 3, 2}));
    EXPECT_EQ(Ints(p2), (V{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(lexorin::Bond(1, 2), 1);  // the cut bonds are back
    EXPECT_EQ(lexorin::Bond(6, 1), 1);
}

TEST_F(Paths, RingPathsAtSpiroAtomFollowTheFirstNeighbours) {
    SpiroDecane();
    SkeletonRecord r;
    r.AtomCount = 10;
    for (int i = 1; i <= 10; ++i) r.AtomList[i] = static_cast<byte>(i);
    AtomPath p1, p2;
    RingPathsAtAtom(1, AtomListView::Of(r), p1, p2);
    EXPECT_EQ(Ints(p1), (V{1, 5, 4, 3, 2}));  // round the five-ring to 2
    EXPECT_EQ(Ints(p2), (V{1, 2, 3, 4, 5}));  // and back to 5
}

TEST_F(Paths, ThreeBranchPathsOfNorbornane) {
    Carbons(7);
    Path({1, 2, 3, 4, 5, 6}, true);
    Path({1, 7, 4});
    Bond(1, 7, 2);  // a bond value that must come back as it was
    SkeletonRecord r;
    r.AtomCount = 7;
    for (int i = 1; i <= 7; ++i) r.AtomList[i] = static_cast<byte>(i);
    AtomPath a, b, c;
    ThreeBranchPaths(1, 4, AtomListView::Of(r), a, b, c);
    EXPECT_EQ(Ints(a), (V{1, 2, 3, 4}));
    EXPECT_EQ(Ints(b), (V{1, 6, 5, 4}));
    EXPECT_EQ(Ints(c), (V{1, 7, 4}));
    EXPECT_EQ(lexorin::Bond(1, 2), 1);
    EXPECT_EQ(lexorin::Bond(6, 1), 1);
    EXPECT_EQ(lexorin::Bond(7, 1), 2);
    EXPECT_EQ(lexorin::Bond(1, 7), 2);
}

TEST_F(Paths, ChainEndsAndBranchAtoms) {
    Naphthalene();
    AtomSet all;
    for (int i = 1; i <= 10; ++i) all.add(i);
    AtomSet branch;
    BranchAtoms(branch, all);
    EXPECT_EQ(Members(branch), (V{9, 10}));
    BranchAtoms(branch, AtomSet::of({1, 2, 3, 4, 9}));  // 9 has two neighbours inside
    EXPECT_TRUE(branch.empty());

    byte ends[8] = {};
    struct { std::vector<unsigned> set; V ends; } cases[] = {
        {{1, 2, 3}, {1, 3}},
        {{5}, {5}},
        {{1, 2, 3, 4, 9, 10}, {}},  // a ring has no ends
        {{2, 3, 4, 9, 5}, {2, 5}},
        {{1, 3, 5}, {1, 3, 5}},
    };
    for (const auto& c : cases) {
        AtomSet set;
        for (unsigned a : c.set) set.add(a);
        int n = ChainEnds(set, ends, 7);
        V got(ends + 1, ends + 1 + n);
        EXPECT_EQ(got, c.ends);
    }
    // More ends than room: all are counted, only the room is filled.
    EXPECT_EQ(ChainEnds(AtomSet::of({1, 3, 5}), ends, 2), 3);
}

TEST_F(Paths, DoubleBondsAndBondCounts) {
    Naphthalene();
    AtomSet all;
    for (int i = 1; i <= 10; ++i) all.add(i);
    EXPECT_TRUE(HasDoubleBondInto(1, all));
    EXPECT_FALSE(HasDoubleBondInto(1, AtomSet::of({2, 8})));
    EXPECT_TRUE(HasDoubleBondInto(1, AtomSet::of({10})));
    byte counts[4] = {9, 9, 9, 9};
    CountBondsInSet(all, counts);
    EXPECT_EQ(counts[1], 6);
    EXPECT_EQ(counts[2], 5);
    EXPECT_EQ(counts[3], 0);
    Bond(1, 2, 7);  // a marked bond is not counted
    CountBondsInSet(all, counts);
    EXPECT_EQ(counts[1], 5);
    EXPECT_EQ(counts[2], 5);
}

TEST_F(Paths, HeteroatomSets) {
    // 1 N, 2 C, 3 O, 4 S, 5 O, 6 C
    Atoms({kNitrogen, kCarbon, kOxygen, kSulfur, kOxygen, kCarbon});
    byte list[7] = {0, 1, 2, 3, 4, 5, 6};
    AtomSet senior, all;
    HeteroatomSets(6, list, senior, all);
    EXPECT_EQ(Members(senior), (V{3, 5}));  // oxygen comes before S and N
    EXPECT_EQ(Members(all), (V{1, 3, 4, 5}));
    byte carbons[3] = {0, 2, 6};
    HeteroatomSets(2, carbons, senior, all);
    EXPECT_TRUE(senior.empty());
    EXPECT_TRUE(all.empty());
}

}  // namespace

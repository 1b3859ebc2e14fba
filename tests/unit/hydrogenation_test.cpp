// Saturated ring atoms, atoms outside the mancude double-bond system, and the
// pairing of ring atoms into double bonds.
#include "lexorin/model/hydrogenation.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "lexorin/model/common.h"
#include "lexorin/model/errors.h"
#include "lexorin/model/elements.h"
#include "model_fixture.h"
#include "lexorin/model/skeleton_types.h"

namespace {

using namespace lexorin;
using namespace lexorin::element;
using lexorin_test::ModelTest;
using V = std::vector<int>;

class Hydro : public ModelTest {
protected:
    SkeletonRecord Record(int type, int n) {
        SkeletonRecord r;
        r.SkeletonType = static_cast<byte>(type);
        r.AtomCount = static_cast<byte>(n);
        for (int i = 1; i <= n; ++i) r.AtomList[i] = static_cast<byte>(i);
        return r;
    }
    static AtomSet Range(int from, int to) {
        AtomSet s;
        for (int i = from; i <= to; ++i) s.add(i);
        return s;
    }
    V Saturated(const SkeletonRecord& r, AtomSet G = {}, AtomSet C = {}, AtomSet D = {}, byte parent = 0,
                byte excluded = 0) {
        AtomSet out = AtomSet::of({99});
        FindSaturatedRingAtoms(r, Range(1, r.AtomCount), G, C, D, parent, excluded, out);
        return Members(out);
    }
    struct Sets { V S, I; };
    Sets Analyse(const SkeletonRecord& r, byte isParent, byte own = 0, byte order = 0, AtomSet C = {},
                 AtomSet G = {}, byte mode = 1, AtomSet linkA = {}, AtomSet linkB = {}, byte excluded = 0) {
        AtomSet S, I;
        const AtomSet ring = Range(1, r.AtomCount);
        AnalyseRingHydrogens({.record = r,
                              .bondOrder = order,
                              .ownAtom = own,
                              .excludedAtom = excluded,
                              .mode = mode,
                              .isParentNode = isParent,
                              .ringAtoms = ring,
                              .linkAtomsB = linkB,
                              .linkAtomsA = linkA,
                              .groupAttachments = C,
                              .groupAtoms = G},
                             S, I);
        EXPECT_EQ(S, I);  // both sets end equal
        return {Members(S), Members(I)};
    }
};

TEST_F(Hydro, SaturatedAtomsOfFiveAndSixRings) {
    Atoms({kNitrogen, kCarbon, kCarbon, kCarbon, kCarbon});  // pyrrole
    Path({1, 2, 3, 4, 5}, true);
    Bond(2, 3, 2);
    Bond(4, 5, 2);
    EXPECT_EQ(Saturated(Record(9, 5)), (V{1}));
    EXPECT_EQ(Saturated(Record(9, 5), {}, {}, {}, 0, 1), (V{}));  // the excluded atom never

    Atoms({kNitrogen, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon});  // pyridine
    Path({1, 2, 3, 4, 5, 6}, true);
    Bond(1, 2, 2);
    Bond(3, 4, 2);
    Bond(5, 6, 2);
    EXPECT_EQ(Saturated(Record(9, 6)), (V{}));

    Carbons(6);  // cyclohexane
    Path({1, 2, 3, 4, 5, 6}, true);
    EXPECT_EQ(Saturated(Record(0, 6)), (V{1, 2, 3, 4, 5, 6}));
    SkeletonRecord marked = Record(11, 6);
    marked.MarkedAtomsA = AtomSet::of({255, 2, 3});
    EXPECT_EQ(Saturated(marked), (V{1, 4, 5, 6}));
}

TEST_F(Hydro, ARingCarbonWithAGroupCountsItsBond) {
    // Cyclohexene 1=2 with an oxygen 7 on atom 4.
    Atoms({kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kOxygen});
    Path({1, 2, 3, 4, 5, 6}, true);
    Bond(1, 2, 2);
    Bond(4, 7);
    const SkeletonRecord r = Record(9, 6);
    const AtomSet G = AtomSet::of({7});
    EXPECT_EQ(Saturated(r, G, AtomSet::of({4})), (V{3, 4, 5, 6}));  // sum 3, carries the group
    EXPECT_EQ(Saturated(r, G), (V{3, 5, 6}));                       // sum 3 without x
    EXPECT_EQ(Saturated(r), (V{3, 4, 5, 6}));                       // the bond not counted: sum 2
    EXPECT_EQ(Saturated(r, {}, {}, {}, 7), (V{3, 4, 5, 6}));        // bonded to the parent atom
    EXPECT_EQ(Saturated(r, {}, {}, AtomSet::of({7})), (V{3, 5, 6}));       // bond to a link atom, sum 3
    EXPECT_EQ(Saturated(r, {}, {}, AtomSet::of({4, 7})), (V{3, 4, 5, 6}));  // and 4 is a link atom itself
    Bond(4, 7, 7);  // a bond marked by the name tree counts as a single one and as attached
    EXPECT_EQ(Saturated(r), (V{3, 4, 5, 6}));
}

TEST_F(Hydro, SaturationByClassAndCode) {
    // One ring atom 1 between ring atoms 2 and 3, optionally with outside atoms 4, 5.
    struct { int element, code; std::vector<std::pair<int, int>> outside; bool inC, hetero, saturated; } cases[] = {
        {kNitrogen, 0, {}, false, false, true},           // N, sum 2
        {kNitrogen, 0, {{4, 1}}, false, false, false},    // N, sum 3
        {kPhosphorus, 0, {{4, 1}}, true, true, true},      // P with a group when groups are hetero
        {kPhosphorus, 0, {{4, 1}}, true, false, false},
        {kSulfur, 4, {{4, 1}}, true, false, true},     // S(IV), sum 3, carries a group
        {kSulfur, 4, {{4, 1}}, false, false, false},
        {kSulfur, 4, {{4, 2}}, true, true, true},      // sum 4, hetero groups, in C
        {kPhosphorus, 5, {{4, 1}}, false, false, true},    // P(V), sum 3
        {kPhosphorus, 5, {{4, 2}}, true, false, true},     // sum 4 with x
        {kPhosphorus, 5, {{4, 2}}, false, false, false},
        {kSulfur, 6, {{4, 2}, {5, 1}}, true, false, true},  // sum 5 with x
        {kSulfur, 6, {{4, 2}, {5, 2}}, true, false, false}, // sum 6
        {kIodine, 7, {{4, 2}, {5, 2}}, true, false, true},  // I(VII), sum 6 with x
        {kOxygen, 0, {}, false, false, false},          // oxygen is neither class
        {kCarbon, 1, {}, false, false, false},          // a carbocation is neither class
    };
    for (const auto& c : cases) {
        Atoms({c.element, kCarbon, kCarbon, kOxygen, kOxygen});
        St().AtomValence[1] = static_cast<byte>(c.code);
        St().HeteroGroupFlag = c.hetero ? 1 : 0;
        Bond(1, 2);
        Bond(1, 3);
        Bond(2, 3, 2);
        for (auto [atom, v] : c.outside) Bond(1, atom, v);
        SkeletonRecord r = Record(9, 3);
        V got = Saturated(r, AtomSet::of({4, 5}), c.inC ? AtomSet::of({1}) : AtomSet{});
        EXPECT_EQ(got == V{1}, c.saturated) << c.element << "/" << c.code;
    }
}

TEST_F(Hydro, FusionAtomsOfDictionarySystems) {
    Carbons(10);  // decalin
    Path({1, 2, 3, 4, 9, 5, 6, 7, 8, 10}, true);
    Bond(9, 10);
    EXPECT_EQ(Saturated(Record(11, 10)), (V{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));  // 9, 10: sum 3, fusion
    EXPECT_EQ(Saturated(Record(0, 10)), (V{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Saturated(Record(11, 10), {}, {}, {}, 0, 9), (V{1, 2, 3, 4, 5, 6, 7, 8, 10}));
}

TEST_F(Hydro, CumulatedRingDoubleBondsAreRefused) {
    Carbons(6);
    Path({1, 2, 3, 4, 5, 6}, true);
    Bond(1, 2, 2);
    Bond(1, 6, 2);
    AtomSet out = AtomSet::of({42});
    FindSaturatedRingAtoms(Record(0, 6), Range(1, 6), {}, {}, {}, 0, 0, out);
    EXPECT_EQ(St().ErrorNumber, kErrCumulatedRingBonds);
    EXPECT_EQ(St().AbortFlag, 1);
    EXPECT_EQ(Members(out), (V{42}));  // unchanged
}

TEST_F(Hydro, TwoBondedAtomsAndAtomsBetweenThem) {
    Atoms({kOxygen, kCarbon, kOxygen, kCarbon, kCarbon});  // 1,3-dioxolane
    Path({1, 2, 3, 4, 5}, true);
    EXPECT_EQ(Analyse(Record(9, 5), 1).S, (V{1, 2, 3}));   // C2 lies between two oxygens
    EXPECT_EQ(Analyse(Record(11, 5), 1).S, (V{1, 2, 3}));

    Atoms({kOxygen, kCarbon, kCarbon, kCarbon, kCarbon});  // furan
    Path({1, 2, 3, 4, 5}, true);
    Bond(2, 3, 2);
    Bond(4, 5, 2);
    EXPECT_EQ(Analyse(Record(9, 5), 1).S, (V{1}));

    // C2 has three neighbours, two of them in S: enough for type 9 only.
    Atoms({kOxygen, kCarbon, kOxygen, kCarbon});
    Bond(1, 2);
    Bond(2, 3);
    Bond(2, 4);
    Bond(4, 1);
    EXPECT_EQ(Analyse(Record(9, 4), 1).S, (V{1, 2, 3}));
    EXPECT_EQ(Analyse(Record(11, 4), 1).S, (V{1, 3}));
}

TEST_F(Hydro, SubstituentRingAttachedThroughItsOwnAtom) {
    Carbons(6);
    Path({1, 2, 3, 4, 5, 6}, true);
    EXPECT_EQ(Analyse(Record(9, 6), 0, 1, 2).S, (V{1}));  // ylidene: 4 - 2 <= 2
    EXPECT_EQ(Analyse(Record(9, 6), 0, 1, 1).S, (V{}));   // yl: 4 - 1 > 2

    Atoms({kNitrogen, kCarbon, kCarbon, kCarbon, kCarbon});  // a pyrrolidine N as own atom (class T, no ring double bond)
    Path({1, 2, 3, 4, 5}, true);
    EXPECT_EQ(Analyse(Record(9, 5), 0, 1, 1).S, (V{1}));
    Bond(1, 2, 2);
    EXPECT_EQ(Analyse(Record(9, 5), 0, 1, 1).S, (V{}));
}

TEST_F(Hydro, ParentRingAtomsThatCarryGroups) {
    // Ring 1..6 (1 N); a keto O 7 on 4, an O 8 on 1.
    Atoms({kNitrogen, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kOxygen, kOxygen});
    Path({1, 2, 3, 4, 5, 6}, true);
    Bond(4, 7, 2);
    Bond(1, 8);
    const AtomSet G = AtomSet::of({7, 8});
    EXPECT_EQ(Analyse(Record(9, 6), 1, 0, 0, AtomSet::of({1, 4}), G).S, (V{1, 4}));
    EXPECT_EQ(Analyse(Record(9, 6), 1, 0, 0, AtomSet::of({4}), G).S, (V{4}));  // N not in C
    Bond(4, 7, 1);
    EXPECT_EQ(Analyse(Record(9, 6), 1, 0, 0, AtomSet::of({4}), G).S, (V{}));   // 4 - 1 > 2
}

TEST_F(Hydro, ExcludedAtomOfASubstituteRingSystem) {
    Atoms({kSulfur, kCarbon, kCarbon, kCarbon, kCarbon});
    Path({1, 2, 3, 4, 5}, true);
    Bond(2, 3, 2);
    Bond(4, 5, 2);
    St().NonAlgoResultCode = 3;
    EXPECT_EQ(Analyse(Record(9, 5), 1, 0, 0, {}, {}, 1, {}, {}, 2).S, (V{1, 2}));
    St().AtomValence[1] = 4;  // a sulfur above code 2 is taken out, even the excluded one
    EXPECT_EQ(Analyse(Record(9, 5), 1, 0, 0, {}, {}, 1, {}, {}, 1).S, (V{}));
    St().NonAlgoResultCode = lexorin::kDictionaryNameStands;
    St().AtomValence[1] = 0;
    EXPECT_EQ(Analyse(Record(9, 5), 1, 0, 0, {}, {}, 1, {}, {}, 2).S, (V{1}));
}

TEST_F(Hydro, LinkAtomsOfAnAssemblyMember) {
    // Ring 1..6; atom 7 belongs to the next member.
    Carbons(7);
    Path({1, 2, 3, 4, 5, 6}, true);
    Bond(2, 3, 2);
    Bond(1, 7);
    SkeletonRecord r = Record(9, 6);
    r.NextLinkAtom = 1;
    EXPECT_EQ(Analyse(r, 1, 0, 0, {}, {}, 0, AtomSet::of({7})).S, (V{}));  // 4 - 1 > 2
    Bond(1, 7, 2);
    EXPECT_EQ(Analyse(r, 1, 0, 0, {}, {}, 0, AtomSet::of({7})).S, (V{1}));  // 4 - 2 <= 2
    EXPECT_EQ(Analyse(r, 1, 0, 0, {}, {}, 1, AtomSet::of({7})).S, (V{}));   // not an assembly member
}

TEST_F(Hydro, FusionAndMarkedAtomsOfDictionarySystems) {
    Naphthalene();
    // A plain fusion atom (three ring bonds) stays in the double-bond system.
    EXPECT_EQ(Analyse(Record(11, 10), 0).S, (V{}));
    // One that carries a group has no bond left for it.
    EXPECT_EQ(Analyse(Record(11, 10), 0, 0, 0, AtomSet::of({9})).S, (V{9}));
    // Next to a marked atom: 6 has its double bond to 5, which the record fixes.
    SkeletonRecord r = Record(11, 10);
    r.MarkedAtomsA = AtomSet::of({255, 5});
    EXPECT_EQ(Analyse(r, 0).S, (V{6}));
}

TEST_F(Hydro, PairingRingAtomsIntoDoubleBonds) {
    Carbons(6);  // benzene ring, bond values do not matter for pairing
    Path({1, 2, 3, 4, 5, 6}, true);
    const SkeletonRecord r = Record(0, 6);
    struct { AtomSet S, T; int best; } cases[] = {
        {{}, AtomSet::of({1, 2}), 1},
        {{}, {}, 0},
        {{}, AtomSet::of({1, 3}), 0},        // not bonded
        {{}, Range(1, 6), 3},
        {AtomSet::of({1}), Range(1, 6), 2},  // a chain of five
        {{}, Range(1, 4), 2},
    };
    for (const auto& c : cases) {
        byte best = 77;
        CanPairAll(r, c.S, c.T, best);
        EXPECT_EQ(best, c.best) << Members(c.T).size();
    }
    SkeletonRecord marked = r;
    marked.MarkedAtomsA = AtomSet::of({255, 1});
    byte best = 0;
    CanPairAll(marked, {}, Range(1, 6), best);
    EXPECT_EQ(best, 2);
}

// The count is the largest pairing whatever the order the record lists its
// atoms in: each listed order below once lost a pair by following the list
// (a chain of eight, a benzene ring with two neighbouring pendant atoms,
// naphthalene); the sorted and reversed lists are counted too.
TEST_F(Hydro, PairingCountIgnoresTheListOrder) {
    struct Case {
        const char* shape;
        int atoms;
        std::vector<std::vector<int>> paths;  // a leading 0 closes the path into a ring
        std::vector<int> order;
        int pairs;
    } cases[] = {
        {"chain of eight", 8, {{1, 2, 3, 4, 5, 6, 7, 8}}, {2, 1, 3, 4, 6, 7, 5, 8}, 4},
        {"benzene with two pendant atoms", 8, {{0, 1, 2, 3, 4, 5, 6}, {7, 1}, {2, 8}}, {1, 2, 4, 5, 3, 7, 6, 8}, 4},
        {"naphthalene", 10, {{0, 1, 2, 3, 4, 5, 6}, {5, 7, 8, 9, 10, 6}}, {8, 5, 6, 3, 2, 4, 10, 1, 7, 9}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        Carbons(c.atoms);
        for (const auto& path : c.paths) {
            const bool ring = path.front() == 0;
            for (std::size_t i = ring ? 1 : 0; i + 1 < path.size(); ++i) Bond(path[i], path[i + 1]);
            if (ring) Bond(path.back(), path[1]);
        }
        std::vector<int> sorted(c.order);
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> reversed(c.order.rbegin(), c.order.rend());
        for (const auto& order : {c.order, sorted, reversed}) {
            SkeletonRecord r = Record(0, c.atoms);
            for (int i = 0; i < c.atoms; ++i) r.AtomList[i + 1] = static_cast<byte>(order[i]);
            byte best = 0;
            CanPairAll(r, {}, Range(1, c.atoms), best);
            EXPECT_EQ(best, c.pairs) << order[0];
        }
        for (int a = 1; a <= c.atoms; ++a)
            for (int b = 1; b <= c.atoms; ++b) Bond(a, b, 0);
    }
}

TEST_F(Hydro, PairAtomsAgainstATarget) {
    Carbons(6);
    Path({1, 2, 3, 4, 5, 6}, true);
    const SkeletonRecord r = Record(0, 6);
    struct { int target, score; V left; } cases[] = {
        // A score above the target is lowered to it and the pairing stops: the
        // namers read the score as "the target was reached".
        {2, 2, {4, 5, 6}},
        {3, 3, {4, 5, 6}},
        {5, 1, {}},  // never reached: every atom is consumed
    };
    for (const auto& c : cases) {
        AtomSet R = Range(3, 6);
        byte score = 0, target = static_cast<byte>(c.target);
        PairAtoms(r.AtomCount, r.AtomList, R, 0, score, target);
        EXPECT_EQ(score, c.score) << c.target;
        EXPECT_EQ(Members(R), c.left);
        EXPECT_EQ(target, c.target);
    }
    AtomSet R = Range(3, 6);
    byte score = 0, best = 0;
    PairAtoms(r.AtomCount, r.AtomList, R, 1, score, best);
    EXPECT_EQ(best, 3);
    EXPECT_TRUE(R.empty());
}

}  // namespace

namespace {

// Whether a ring double bond stands in every arrangement of the ring's double
// bonds: the porphyrin's inner-ring bonds move with its Kekule structure (odd
// rings: the search contracts them), the two beta bonds of its imine-free
// pyrrole rings do not; a pyrrole's and a 1H-azonine's bonds stand.
TEST_F(Hydro, RingDoubleBondsThatAnotherKekuleStructureMoves) {
    // 21H,23H-porphyrin, atoms 4, 11, 17 and 24 nitrogen, one Kekule form.
    Atoms({kCarbon, kCarbon, kCarbon, kNitrogen, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kNitrogen,
           kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kNitrogen, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon,
           kCarbon, kNitrogen});
    const int bonds[][3] = {{1, 2, 2},   {2, 3, 1},   {3, 4, 2},   {4, 5, 1},   {5, 6, 2},   {6, 7, 1},
                            {7, 8, 2},   {8, 9, 1},   {9, 10, 2},  {10, 11, 1}, {10, 12, 1}, {12, 13, 2},
                            {13, 14, 1}, {14, 15, 2}, {15, 16, 1}, {16, 17, 2}, {16, 18, 1}, {18, 19, 2},
                            {19, 20, 1}, {20, 21, 2}, {21, 22, 1}, {22, 23, 2}, {22, 24, 1}, {5, 1, 1},
                            {23, 3, 1},  {11, 7, 1},  {17, 13, 1}, {24, 19, 1}};
    for (const auto& b : bonds) Bond(b[0], b[1], b[2]);
    const AtomSet porphyrin = Range(1, 24);
    struct { int a, b; bool fixed; } cases[] = {
        {1, 2, true},    {14, 15, true},  {3, 4, false},   {5, 6, false},   {7, 8, false},   {9, 10, false},
        {12, 13, false}, {16, 17, false}, {18, 19, false}, {20, 21, false}, {22, 23, false},
        {2, 3, true},  // not a double bond
    };
    for (const auto& c : cases) EXPECT_EQ(RingDoubleBondIsFixed(porphyrin, c.a, c.b), c.fixed) << c.a << "=" << c.b;
    EXPECT_TRUE(RingDoubleBondIsFixed(Range(1, 23), 1, 24));  // an atom outside the set

    Atoms({kNitrogen, kCarbon, kCarbon, kCarbon, kCarbon});  // pyrrole
    Path({1, 2, 3, 4, 5}, true);
    Bond(2, 3, 2);
    Bond(4, 5, 2);
    EXPECT_TRUE(RingDoubleBondIsFixed(Range(1, 5), 2, 3));
    EXPECT_TRUE(RingDoubleBondIsFixed(Range(1, 5), 4, 5));

    Atoms({kNitrogen, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon});  // 1H-azonine
    Path({1, 2, 3, 4, 5, 6, 7, 8, 9}, true);
    for (int a : {2, 4, 6, 8}) Bond(a, a + 1, 2);
    for (int a : {2, 4, 6, 8}) EXPECT_TRUE(RingDoubleBondIsFixed(Range(1, 9), a, a + 1)) << a;

    Carbons(6);  // benzene
    Path({1, 2, 3, 4, 5, 6}, true);
    for (int a : {1, 3, 5}) Bond(a, a + 1, 2);
    for (int a : {1, 3, 5}) EXPECT_FALSE(RingDoubleBondIsFixed(Range(1, 6), a, a + 1)) << a;

    Carbons(10);  // azulene: five-ring 1,2,3,10,9 and seven-ring 3..9 (one Kekule form)
    Path({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true);
    Bond(3, 9);
    Bond(1, 2, 2);
    Bond(3, 4, 2);
    Bond(5, 6, 2);
    Bond(7, 8, 2);
    Bond(9, 10, 2);
    for (int a : {1, 3, 5, 7, 9}) EXPECT_FALSE(RingDoubleBondIsFixed(Range(1, 10), a, a + 1)) << a;

    Carbons(6);  // an atom with two ring double bonds: no pairing to judge
    Path({1, 2, 3, 4, 5, 6}, true);
    Bond(1, 2, 2);
    Bond(2, 3, 2);
    Bond(4, 5, 2);
    EXPECT_TRUE(RingDoubleBondIsFixed(Range(1, 6), 4, 5));
}

}  // namespace

namespace {

// The Kekule structures of a ring system, as the von Baeyer namer reads
// them: every pairing of the double-bond atoms along their ring bonds, each
// once, the drawn one among them; none to choose from when the drawn one is
// the only one, when an atom carries two ring double bonds or when a drawn
// double bond leaves the set.
TEST_F(Hydro, KekuleStructuresOfARingSystem) {
    struct Case {
        const char* what;
        int atoms;
        std::vector<std::array<int, 3>> bonds;  // a, b, order
        int forms;                              // 0: none to choose from
    };
    const Case cases[] = {
        {"benzene", 6, {{1, 2, 2}, {2, 3, 1}, {3, 4, 2}, {4, 5, 1}, {5, 6, 2}, {6, 1, 1}}, 2},
        {"naphthalene", 10,
         {{1, 2, 2}, {2, 3, 1}, {3, 4, 2}, {4, 5, 1}, {5, 6, 2}, {6, 7, 1}, {7, 8, 2}, {8, 9, 1}, {9, 10, 2},
          {10, 1, 1}, {5, 10, 1}},
         3},
        {"anthracene", 14,
         {{1, 2, 2}, {2, 3, 1}, {3, 4, 2}, {4, 5, 1}, {5, 6, 2}, {6, 7, 1}, {7, 8, 2}, {8, 9, 1}, {9, 10, 2},
          {10, 11, 1}, {11, 12, 2}, {12, 13, 1}, {13, 14, 2}, {14, 1, 1}, {4, 13, 1}, {6, 11, 1}},
         4},
        // naphtho[2,3-d]thiazole: atom 11 sulfur, 13 nitrogen (the element
        // does not matter to the pairing).
        {"naphthothiazole", 13,
         {{1, 2, 2}, {2, 3, 1}, {3, 4, 2}, {4, 5, 1}, {5, 6, 2}, {6, 7, 1}, {7, 8, 2}, {8, 9, 1}, {9, 10, 2},
          {10, 1, 1}, {4, 9, 1}, {6, 11, 1}, {11, 12, 1}, {12, 13, 2}, {13, 7, 1}},
         3},
        {"azulene", 10,
         {{1, 2, 2}, {2, 3, 1}, {3, 4, 2}, {4, 5, 1}, {5, 6, 2}, {6, 7, 1}, {7, 8, 2}, {8, 9, 1}, {9, 10, 2},
          {10, 1, 1}, {3, 9, 1}},
         2},
        {"cyclohexa-1,3-diene", 6, {{1, 2, 2}, {2, 3, 1}, {3, 4, 2}, {4, 5, 1}, {5, 6, 1}, {6, 1, 1}}, 0},
        {"cumulated", 6, {{1, 2, 2}, {2, 3, 2}, {3, 4, 1}, {4, 5, 2}, {5, 6, 1}, {6, 1, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Carbons(c.atoms);
        for (const auto& b : c.bonds) Bond(b[0], b[1], b[2]);
        KekuleForms forms;
        const bool found = RingKekuleForms(Range(1, c.atoms), forms);
        EXPECT_EQ(found, c.forms > 0);
        EXPECT_EQ(forms.count, c.forms);
        std::set<std::vector<int>> seen;
        bool drawn = c.forms == 0;
        for (int f = 0; f < forms.count; ++f) {
            // Every paired atom has one partner, bonded to it, that has it
            // as its partner.
            std::vector<int> doubles;
            for (int i = 0; i < forms.atoms; ++i) {
                const int a = forms.atom[i], p = forms.partner[f][i];
                ASSERT_NE(lexorin::BondValue(a, p), 0) << a << "-" << p;
                EXPECT_EQ(forms.Order(f, a, p), 2);
                EXPECT_EQ(forms.partner[f][forms.vertexOf[p] - 1], a);
                if (a < p) doubles.push_back(a * 100 + p);
            }
            EXPECT_TRUE(seen.insert(doubles).second) << "form " << f << " twice";
            bool same = true;
            for (int d : doubles) same = same && lexorin::BondValue(d / 100, d % 100) == 2;
            drawn = drawn || same;
        }
        EXPECT_TRUE(drawn) << "the drawn structure is one of the forms";
    }
    // A ring double bond to an atom outside the set.
    Carbons(7);
    Path({1, 2, 3, 4, 5, 6}, true);
    for (int a : {1, 3}) Bond(a, a + 1, 2);
    Bond(5, 7, 2);
    KekuleForms forms;
    EXPECT_FALSE(RingKekuleForms(Range(1, 6), forms));
    EXPECT_EQ(forms.Order(0, 1, 2), 0);  // no forms: the drawing decides
}

}  // namespace

// Algorithmic typing of ring systems, and the ring-system pass on structures
// whose systems never reach the dictionary.
#include <gtest/gtest.h>

#include <string>

#include "lexorin/analysis/ring_typing.h"
#include "lexorin/interface/stages.h"
#include "ring_molecules.h"

namespace {

using lexorin::AtomSet;
using lexorin::byte;
using lexorin::SkeletonRecord;
using lexorin::St;
using ringtest::Load;
using ringtest::RingBonds;

const char* const kNaphthalene = "1=2 2-3 3=4 4-5 5=6 6-1 5-7 7=8 8-9 9=10 10-6";
const char* const kAnthracene = "1=2 2-3 3=4 4-5 5=6 6-1 5-7 7=8 8-9 9=10 10-6 8-11 11=12 12-13 13=14 14-9";

int Count(const SkeletonRecord* list) {
    int n = 0;
    for (; list; list = list->next) ++n;
    return n;
}

const SkeletonRecord* Last(const SkeletonRecord* list) {
    while (list && list->next) list = list->next;
    return list;
}

class Typing : public ::testing::Test {
protected:
    void TearDown() override { lexorin::FreeNamingData(); }

    // Perceives the rings and types ring system `system` (1-based).
    byte Type(int system = 1) {
        EXPECT_TRUE(lexorin::PerceiveRings());
        auto* rs = St().RingSystemList;
        for (int k = 1; k < system && rs; ++k) rs = rs->next;
        EXPECT_NE(rs, nullptr);
        if (!rs) return 0;
        return lexorin::NameRingSystemAlgorithmically(rs->Key, St().RingSystemSets[rs->SystemNumber],
                                                      rs->SystemNumber, St().RingSets);
    }

    const SkeletonRecord& Record() {
        const SkeletonRecord* r = Last(St().SkeletonList);
        static SkeletonRecord none;
        return r ? *r : none;
    }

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
    const Case cases[] = {
        {"cyclohexane", 6, {}, 0, 0},
        {"pyridine", 6, {{1, 7}}, 9, 1},
        {"oxecane", 10, {{3, 8}}, 9, 1},
        {"12-membered heteroring", 12, {{1, 16}}, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.atoms, RingBonds(1, c.atoms), c.elements);
        ASSERT_EQ(Type(), 1);
        EXPECT_EQ(Count(St().SkeletonList), 1);
        EXPECT_EQ(St().SkeletonCursor, nullptr);
        const SkeletonRecord& r = Record();
        EXPECT_EQ(r.SkeletonType, c.type);
        EXPECT_EQ(r.HydrogenationCode, c.hydrogenation);
        EXPECT_EQ(r.AtomCount, c.atoms);
        for (int i = 1; i <= c.atoms; ++i) EXPECT_EQ(r.AtomList[i], i);
        EXPECT_EQ(r.BondCounts[1], c.atoms);
        EXPECT_EQ(r.SystemNumber, 1);
        EXPECT_TRUE(r.Name2.empty());
    }
}

TEST_F(Typing, HeteroMonocycleCompositionBytes) {
    // Pyridine: one nitrogen, counted at the nitrogen's place (9) of the key.
    Load(6, "1=2 2-3 3=4 4-5 5=6 6-1", {{1, 7}});
    ASSERT_EQ(Type(), 1);
    const SkeletonRecord& r = Record();
    ASSERT_GE(r.Name1.size(), 19u);
    for (int p = 1; p <= 19; ++p) EXPECT_EQ(r.Name1[p], p == 9 ? 1 : 0) << p;
    EXPECT_EQ(r.BondCounts[1], 3);
    EXPECT_EQ(r.BondCounts[2], 3);

    // A ring bromine is counted over the atom list (place 3).
    Load(5, RingBonds(1, 5), {{2, 35}, {4, 8}});
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().Name1[3], 1);
    EXPECT_EQ(Record().Name1[5], 1);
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
        EXPECT_EQ(r.AltNumberingsFlag, c.type == 12 ? 1 : 0);
        EXPECT_EQ(r.HydrogenationCode, c.type == 12 ? 1 : 0);
        if (c.type == 5) {
            EXPECT_EQ(r.MarkedAtomsB, AtomSet::of({1}));
        } else {
            EXPECT_TRUE(r.MarkedAtomsB.empty());
        }
        EXPECT_EQ(St().StageFlags[7], 0);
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
    const std::string sixTwelve = RingBonds(1, 6) + "1-7 7-8 8-9 9-10 10-11 11-12 12-13 13-14 14-15 15-16 16-2";
    const Case cases[] = {
        {"quinoline", 10, kNaphthalene, {{1, 7}}, 2, 1},
        {"indole", 9, "1-2 2-3 3-4 4-5 5-6 6-1 5-7 7-8 8-9 9-6", {{7, 7}}, 2, 1},
        {"benzo-fused azacyclododecane, N in the large ring only", 16, sixTwelve, {{10, 7}}, 13, 0},
        {"N in the small ring of a 6/12 pair", 16, sixTwelve, {{4, 7}}, 2, 1},
        {"1-oxaspiro[4.5]decane", 10, "1-2 2-3 3-4 4-5 5-1 1-6 6-7 7-8 8-9 9-10 10-1", {{2, 8}}, 6, 0},
        {"7-azabicyclo[2.2.1]heptane", 7, "1-2 2-3 3-4 4-5 5-6 6-1 1-7 7-4", {{7, 7}}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.atoms, c.bonds, c.elements);
        ASSERT_EQ(Type(), 1);
        EXPECT_EQ(Record().SkeletonType, c.type);
        EXPECT_EQ(St().StageFlags[7], c.flag7);
    }
}

TEST_F(Typing, StaleCarbonAnalogueFlagDoesNotChangeTheType) {
    // Left raised by an earlier system: naphthalene stays ortho-fused.
    Load(10, kNaphthalene);
    St().StageFlags[7] = 1;
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().SkeletonType, 12);
}

TEST_F(Typing, Tricycles) {
    // Adamantane: bridgeheads 1, 3, 5, 7; no ortho-fused look.
    Load(10, "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-1 1-9 9-5 3-10 10-7");
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().SkeletonType, 3);
    EXPECT_EQ(Record().MarkedAtomsB, AtomSet::of({1, 3, 5, 7}));
    EXPECT_EQ(St().StageFlags[8], 0);

    // Anthracene topology: a bridged tricycle that looks ortho-fused.
    Load(14, kAnthracene);
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().SkeletonType, 3);
    EXPECT_EQ(Record().MarkedAtomsB, AtomSet::of({5, 6, 8, 9}));
    EXPECT_EQ(St().StageFlags[8], 1);

    // Acridine-like hetero tricycle: type 4.
    Load(14, kAnthracene, {{2, 7}});
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().SkeletonType, 4);

    // Dispiro[4.2.4.2]tetradecane: the two spiro atoms are marked.
    Load(14, RingBonds(1, 6) + "1-7 7-8 8-9 9-10 10-1 4-11 11-12 12-13 13-14 14-4");
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().SkeletonType, 7);
    EXPECT_EQ(Record().MarkedAtomsB, AtomSet::of({1, 4}));

    Load(14, RingBonds(1, 6) + "1-7 7-8 8-9 9-10 10-1 4-11 11-12 12-13 13-14 14-4", {{8, 8}});
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().SkeletonType, 8);
}

TEST_F(Typing, SystemsWithoutAnAlgorithmicType) {
    // Decalin with a spiro cyclopentane: fused and spiro in one system.
    Load(14, "1-2 2-3 3-4 4-5 5-6 6-1 5-7 7-8 8-9 9-10 10-6 2-11 11-12 12-13 13-14 14-2");
    EXPECT_EQ(Type(), 0);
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
    EXPECT_EQ(p.SkeletonType, 1);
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
    EXPECT_EQ(r.BondCounts[2], 1);
    EXPECT_EQ(r.Numberings[2][1].number, 0);
    EXPECT_EQ(r.Numberings[1][1].letter, ' ');
    EXPECT_EQ(r.Numberings[lexorin::kNumberings][1].number, 3);
    EXPECT_EQ(r.AltNumberingsFlag, 0);

    // The phenyl goes straight to the list.
    ASSERT_EQ(Type(2), 1);
    EXPECT_EQ(Count(St().SkeletonList), 2);
    EXPECT_EQ(Record().SkeletonType, 0);
}

TEST_F(Typing, ChargedCentreInsideTheSystem) {
    Load(7, RingBonds(1, 6) + "1-7", {{1, 7}});
    St().CationCentre = 1;
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().PrevLinkAtom, 1);

    Load(7, RingBonds(1, 6) + "1-7", {{7, 7}});
    St().CationCentre = 7;
    ASSERT_EQ(Type(), 1);
    EXPECT_EQ(Record().PrevLinkAtom, 0);
}

class RingSystemPass : public Typing {};

TEST_F(RingSystemPass, NoRingsLeavesTheListEmpty) {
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
    Load(12, "1=2 2-3 3=4 4-5 5=6 6-1 7=8 8-9 9=10 10-11 11=12 12-7 1-7", {{10, 7}});
    ASSERT_TRUE(lexorin::PerceiveRings());
    lexorin::RunRingSystemPass();
    ASSERT_EQ(St().AbortFlag, 0) << St().ErrorNumber;
    ASSERT_EQ(Count(St().SkeletonList), 2);
    EXPECT_EQ(St().SkeletonList->SkeletonType, 0);
    EXPECT_EQ(St().SkeletonList->SystemNumber, 1);
    EXPECT_EQ(St().SkeletonList->next->SkeletonType, 9);
    EXPECT_EQ(St().SkeletonList->next->SystemNumber, 2);
    EXPECT_EQ(St().RingSystemList, nullptr);
    ASSERT_NE(St().RingSystemListHead, nullptr);
    EXPECT_EQ(St().RingSystemListHead->SystemNumber, 1);
}

}  // namespace

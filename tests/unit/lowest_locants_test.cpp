// Locant lists, the comparison of two numberings, keeping the lowest
// candidates and records, the coded-locant choice and the small sorts.
#include "lexorin/model/lowest_locants.h"

#include "lexorin/model/markers.h"
#include "lexorin/model/elements.h"
#include "model_fixture.h"
#include "lexorin/model/skeleton_types.h"

namespace {

using namespace lexorin;
using namespace lexorin::element;
using lexorin_test::ModelTest;
using V = std::vector<int>;

// Pushes each value, cast to byte, in the order given; Ints reads such sequences from index 1, so
// the first value pushed becomes position 1.
Numbering Num(std::initializer_list<int> atoms) {
    Numbering n;
    for (int a : atoms) n.push_back(static_cast<byte>(a));
    return n;
}

// A LocantList is built from the Numbering that Num returns, so both take the same byte values.
LocantList List(std::initializer_list<int> locants) { return Num(locants); }

class Lowest : public ModelTest {
protected:
    // Six-ring 1..6 with a methyl (7) on atom 3 and a hydroxy O (8) on atom 1.
    void SetUp() override {
        ModelTest::SetUp();
        Atoms({kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kCarbon, kOxygen});
        Path({1, 2, 3, 4, 5, 6}, true);
        Bond(3, 7);
        Bond(1, 8);
        // Path has already laid a single bond 4-5; this call overwrites it with a double bond, so
        // it must follow Path, and it is the only double bond the ByBonds cases find.
        Bond(4, 5, 2);
    }
    // The ring atoms alone, used as the set U in BySubstituents mode, where atoms 1 and 3 have
    // neighbours outside it (8 and 7).
    AtomSet ring = AtomSet::of({1, 2, 3, 4, 5, 6});
};

TEST_F(Lowest, CompareTwoNumberingsByAtoms) {
    AtomSet none;
    byte ref = 0;
    Numbering best = Num({9});
    const Numbering a = Num({1, 2, 3, 4, 5, 6});   // {1, 3} at positions 1, 3
    const Numbering b = Num({1, 2, 6, 3, 4, 5});   // at positions 1, 4
    // Atoms 1 and 3 sit at positions 1, 3 in a and 1, 4 in b; the lower list wins, so the call
    // returns 0 and copies the winner into best.
    EXPECT_EQ(CompareTwoNumberings(a, b, kByAtoms, none, none, AtomSet::of({1, 3}), ref, best), 0);
    EXPECT_EQ(best, a);
    best = Num({9});
    // Swapping the arguments gives the same winner, so best again equals a.
    EXPECT_EQ(CompareTwoNumberings(b, a, kByAtoms, none, none, AtomSet::of({1, 3}), ref, best), 0);
    EXPECT_EQ(best, a);

    best = Num({9});
    const Numbering mirror = Num({3, 2, 1, 6, 5, 4});  // {1, 3} again at 1, 3
    // Equal lists leave the comparison undecided, which the call reports as 1.
    EXPECT_EQ(CompareTwoNumberings(a, mirror, kByAtoms, none, none, AtomSet::of({1, 3}), ref, best), 1);
    // An empty set, or one holding only atom 0, which no numbering places, gives no locants and
    // also leaves the comparison undecided.
    EXPECT_EQ(CompareTwoNumberings(a, b, kByAtoms, none, none, AtomSet{}, ref, best), 1);
    EXPECT_EQ(CompareTwoNumberings(a, b, kByAtoms, none, none, AtomSet::of({0}), ref, best), 1);
    EXPECT_EQ(best, Num({9}));  // undecided leaves best alone
}

TEST_F(Lowest, RingSubstituentEntriesCountOncePerSubstituent) {
    auto& s = St();
    // With RingSubstAtomCount nonzero, each of the entries 1 to 3 adds the position of its atom to
    // the list, so atom 1 contributes its locant twice.
    s.RingSubstAtomCount = 3;
    s.RingSubstAtoms[1] = 1;  // two substituents on the atom at position 1
    s.RingSubstAtoms[2] = 1;
    s.RingSubstAtoms[3] = 3;
    const Numbering a = Num({1, 2, 3, 4, 5, 6});
    LocantList list;
    LocantListOf(a, 6, kByAtoms, {}, {}, AtomSet::of({1, 3}), 0, a, list);
    EXPECT_EQ(Ints(list), (V{1, 1, 3}));

    // The comparison resets the count; building the lists for candidates does not.
    CandidateArray cands;
    cands[1] = a;
    // The mirror places atom 3 at position 1 and atom 1 at position 3, so the same entries give it
    // 1, 3, 3.
    cands[2] = Num({3, 2, 1, 6, 5, 4});
    LocantListArray lists;
    byte ok = 0, ref = 0;
    LocantListsForCandidates({}, {}, AtomSet::of({1, 3}), ref, cands, kByAtoms, ok, lists);
    // ok is 1 because both candidates got a non-empty list.
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(Ints(lists[1]), (V{1, 1, 3}));
    EXPECT_EQ(Ints(lists[2]), (V{1, 3, 3}));
    EXPECT_EQ(s.RingSubstAtomCount, 3);

    Numbering best;
    // 1, 1, 3 against 1, 3, 3 differs at the second locant, so the first candidate wins; the
    // comparison also sets RingSubstAtomCount back to 0.
    EXPECT_EQ(CompareTwoNumberings(cands[1], cands[2], kByAtoms, {}, {}, AtomSet::of({1, 3}), ref, best), 0);
    EXPECT_EQ(best, cands[1]);
    EXPECT_EQ(s.RingSubstAtomCount, 0);
}

TEST_F(Lowest, ListsByBondsSubstituentsAndValence) {
    const Numbering a = Num({1, 2, 3, 4, 5, 6});
    // b reverses atoms 1 to 5 and keeps 6 last, so atom 5 is position 1 and atom 1 is position 5.
    const Numbering b = Num({5, 4, 3, 2, 1, 6});
    // In ByBonds mode S holds the bond orders sought; in BySubstituents mode U is the set whose
    // outside neighbours count as substituents.
    struct { int mode; AtomSet U, S; Numbering c; V list; } cases[] = {
        {kByBonds, {}, AtomSet::of({2}), a, {4}},
        {kByBonds, {}, AtomSet::of({2}), b, {1}},
        {kByBonds, {}, AtomSet::of({1}), a, {1, 2, 3, 5, 6}},  // the closing bond 6-1 is locant 6
        {kBySubstituents, ring, {}, a, {1, 3}},
        {kBySubstituents, ring, {}, b, {3, 5}},
        {kBySubstituents, AtomSet::of({1, 2, 3, 4, 5, 6, 8}), {}, a, {3}},
        {5, {}, AtomSet::of({1}), a, {}},  // no such mode
    };
    // Traced for a: the double bond 4-5 takes its lower position, 4; under b atoms 5 and 4 are
    // positions 1 and 2, so locant 1. The single bonds 3-7 and 1-8 leave the numbering and add
    // nothing. With atom 8 added to U, only atom 3 keeps an outside neighbour.
    for (const auto& c : cases) {
        LocantList list;
        LocantListOf(c.c, 6, c.mode, c.U, {}, c.S, 0, a, list);
        EXPECT_EQ(Ints(list), c.list) << c.mode;
    }
    // The atom of the parent does not count as a substituent.
    LocantList list;
    // Passing atom 8 as the parent drops its bond to atom 1, leaving only atom 3's methyl.
    LocantListOf(a, 6, kBySubstituents, ring, {}, {}, 8, a, list);
    EXPECT_EQ(Ints(list), (V{3}));

    // Valence: the highest code among the first candidate's atoms.
    St().AtomValence[2] = 4;
    St().AtomValence[5] = 4;
    St().AtomValence[3] = 3;
    LocantListOf(b, 6, kByValence, {}, {}, {}, 0, a, list);
    EXPECT_EQ(Ints(list), (V{1, 4}));
    // With every code 0 no atom qualifies, and the list stays empty.
    St().AtomValence[2] = St().AtomValence[5] = St().AtomValence[3] = 0;
    LocantListOf(b, 6, kByValence, {}, {}, {}, 0, a, list);
    EXPECT_TRUE(list.empty());
}

TEST_F(Lowest, CompareBySubstituentsWithoutAnyIsDecidedForTheFirst) {
    const Numbering a = Num({1, 2, 3, 4, 5, 6});
    const Numbering b = Num({5, 4, 3, 2, 1, 6});
    Numbering best;
    byte ref = 0;
    AtomSet all = AtomSet::of({1, 2, 3, 4, 5, 6, 7, 8});
    // U covers every atom, so neither numbering has a substituent; unlike an empty set in ByAtoms
    // mode this is decided: 0 is returned and the first argument, b, becomes best.
    EXPECT_EQ(CompareTwoNumberings(b, a, kBySubstituents, all, {}, {}, ref, best), 0);
    EXPECT_EQ(best, b);
    EXPECT_EQ(CompareTwoNumberings(b, a, kByBonds, {}, {}, AtomSet::of({3}), ref, best), 1);  // no triple bond
    EXPECT_EQ(CompareTwoNumberings(b, a, kBySubstituents, ring, {}, {}, ref, best), 0);
    EXPECT_EQ(best, a);  // 1,3 beats 3,5
}

TEST_F(Lowest, ListsForCandidatesReportWhetherTheCriterionApplies) {
    CandidateArray cands;
    cands[1] = Num({1, 2, 3, 4, 5, 6});
    cands[2] = Num({2, 3, 4, 5, 6, 1});
    LocantListArray lists;
    lists[7] = List({1});  // cleared by the call
    // ok starts at 9 so that the checks show the call writes it.
    byte ok = 9, ref = 0;
    LocantListsForCandidates({}, {}, AtomSet::of({2}), ref, cands, kByBonds, ok, lists);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(Ints(lists[1]), (V{4}));
    // cands[2] puts atom 4 at position 3 and atom 5 at position 4, so its double bond gets locant
    // 3.
    EXPECT_EQ(Ints(lists[2]), (V{3}));
    // Only slots that hold a candidate get a list.
    EXPECT_TRUE(lists[3].empty());
    EXPECT_TRUE(lists[7].empty());

    LocantListsForCandidates({}, {}, AtomSet::of({3}), ref, cands, kByBonds, ok, lists);
    EXPECT_EQ(ok, 0);  // a candidate without a locant
    // An empty atom set gives no locants, so ByAtoms does not apply either.
    LocantListsForCandidates({}, {}, AtomSet{}, ref, cands, kByAtoms, ok, lists);
    EXPECT_EQ(ok, 0);
}

TEST_F(Lowest, KeepLowestCandidates) {
    CandidateArray cands;
    cands[1] = Num({1});
    cands[2] = Num({2});
    cands[3] = Num({3});
    LocantListArray lists;
    lists[1] = List({1, 3});
    lists[2] = List({1, 2});
    lists[3] = List({1, 2});
    // Lists 2 and 3 tie at 1, 2, below 1, 3: their candidates move up to slots 1 and 2, slot 3 is
    // cleared, and 1 is returned because more than one candidate stays.
    EXPECT_EQ(KeepLowestCandidates(lists, 1, cands), 1);
    EXPECT_EQ(cands[1], Num({2}));
    EXPECT_EQ(cands[2], Num({3}));
    EXPECT_TRUE(cands[3].empty());

    lists[1] = List({2});
    lists[2] = List({1, 5});
    lists[3].clear();
    // Only slots 1 and 2 hold candidates now; 1, 5 is lower than 2, so Num({3}) alone stays, in
    // slot 1, and 0 is returned.
    EXPECT_EQ(KeepLowestCandidates(lists, 1, cands), 0);
    EXPECT_EQ(cands[1], Num({3}));
    EXPECT_TRUE(cands[2].empty());

    // A gap in the lists does not let a higher list past the gap stay.
    cands[1] = Num({1});
    cands[2] = Num({2});
    cands[3] = Num({3});
    lists[1] = List({1, 2});
    lists[2].clear();
    lists[3] = List({1, 3});
    // Only candidate 1 is left in front, and 0 is returned as for a single survivor.
    EXPECT_EQ(KeepLowestCandidates(lists, 1, cands), 0);
    EXPECT_EQ(cands[1], Num({1}));
    EXPECT_TRUE(cands[2].empty());

    // Not applicable: nothing changes.
    cands[1] = Num({3});
    cands[2] = Num({4});
    lists[1] = List({2});
    lists[2] = List({1});
    // With the flag 0 the lower list of slot 2 does not move its candidate, and 1 is returned.
    EXPECT_EQ(KeepLowestCandidates(lists, 0, cands), 1);
    EXPECT_EQ(cands[1], Num({3}));
    EXPECT_EQ(cands[2], Num({4}));
}

TEST_F(Lowest, LocantListOrder) {
    // The first unequal locant decides whatever the lengths; when one list is a prefix of the
    // other, the shorter is lower, and the empty list is lowest of all.
    struct { V a, b; int sign; } cases[] = {
        {{1, 2}, {1, 3}, -1}, {{1, 2}, {1, 2}, 0}, {{1, 2}, {1, 2, 1}, -1}, {{2}, {1, 9, 9}, 1}, {{}, {1}, -1},
    };
    for (const auto& c : cases) {
        LocantList a, b;
        for (int x : c.a) a.push_back(static_cast<byte>(x));
        for (int x : c.b) b.push_back(static_cast<byte>(x));
        int r = CompareLocantLists(a, b);
        // Only the sign of the result is specified, so it is folded to -1, 0 or 1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
    }
    // Slot 0 is unused: SortLocantLists orders slots 1 to 4 ascending by the same comparison, the
    // empty list first.
    LocantList lists[5];
    lists[1] = List({1, 3});
    lists[2] = List({1, 2, 4});
    lists[3] = List({1, 2});
    lists[4] = List({});
    SortLocantLists(lists, 4);
    EXPECT_TRUE(lists[1].empty());
    EXPECT_EQ(Ints(lists[2]), (V{1, 2}));
    EXPECT_EQ(Ints(lists[3]), (V{1, 2, 4}));
    EXPECT_EQ(Ints(lists[4]), (V{1, 3}));
}

TEST_F(Lowest, KeepLowestRecords) {
    // Both arrays are indexed from 1, hence one slot more than kMaxRecordCandidates.
    PathRecord recs[kMaxRecordCandidates + 1];
    PathRecord* arr[kMaxRecordCandidates + 1] = {};
    RecordListArray lists;
    for (int i = 1; i <= 3; ++i) arr[i] = &recs[i];
    lists[1] = List({1, 4});
    lists[2] = List({1, 3});
    lists[3] = List({1, 3});
    // Records 2 and 3 tie at 1, 3, below 1, 4: their pointers move to slots 1 and 2, and the freed
    // slot 3 becomes nullptr.
    EXPECT_EQ(KeepLowestRecords(1, lists, arr), 1);
    EXPECT_EQ(arr[1], &recs[2]);
    EXPECT_EQ(arr[2], &recs[3]);
    EXPECT_EQ(arr[3], nullptr);

    for (int i = 1; i <= 3; ++i) arr[i] = &recs[i];
    EXPECT_EQ(KeepLowestRecords(0, lists, arr), 1);  // not applicable: unchanged
    EXPECT_EQ(arr[1], &recs[1]);
    EXPECT_EQ(arr[3], &recs[3]);

    lists[3] = List({1, 2});
    // Slots 1 and 2 still hold 1, 4 and 1, 3; 1, 2 in slot 3 is now lowest, so that record alone
    // is left.
    EXPECT_EQ(KeepLowestRecords(1, lists, arr), 0);
    EXPECT_EQ(arr[1], &recs[3]);
    EXPECT_EQ(arr[2], nullptr);
}

TEST_F(Lowest, KeepLowestRecordsComparesTheThirtySixthToo) {
    // The same call takes SkeletonRecord pointers; every slot up to kMaxRecordCandidates is
    // filled, so the last one must be compared as well.
    SkeletonRecord recs[kMaxRecordCandidates + 1];
    SkeletonRecord* arr[kMaxRecordCandidates + 1] = {};
    RecordListArray lists;
    for (int i = 1; i <= kMaxRecordCandidates; ++i) {
        arr[i] = &recs[i];
        lists[i] = List({2, 3});
    }
    lists[kMaxRecordCandidates] = List({1, 3});  // the best one is the last slot
    EXPECT_EQ(KeepLowestRecords(1, lists, arr), 0);
    EXPECT_EQ(arr[1], &recs[kMaxRecordCandidates]);
    EXPECT_EQ(arr[2], nullptr);

    for (int i = 1; i <= kMaxRecordCandidates; ++i) arr[i] = &recs[i];
    lists[kMaxRecordCandidates] = List({2, 3});  // all equal: all stay
    EXPECT_EQ(KeepLowestRecords(1, lists, arr), 1);
    EXPECT_EQ(arr[kMaxRecordCandidates], &recs[kMaxRecordCandidates]);
}

TEST_F(Lowest, KeepBestRecords) {
    // Chain 1-2-3 with a branch 4 on 2 and 5, 6 on 3 (two neighbours more).
    Carbons(6);
    Chain(1, 3);
    Bond(2, 4);
    Bond(3, 5);
    Bond(3, 6);
    PathRecord r[4];
    PathRecord* arr[kMaxRecordCandidates + 1] = {};
    for (int i = 1; i <= 3; ++i) {
        arr[i] = &r[i];
        // The braces build a three-byte string of the atom numbers 1, 2, 3, not of digits; Flags
        // likewise holds one byte per path atom, nonzero on the flagged one.
        r[i].Atoms.assign(std::string{1, 2, 3});
    }
    r[1].Score = 2;
    r[2].Score = 5;
    r[3].Score = 5;
    r[1].Flags.assign(std::string{0, 0, 1});  // atom 3: 3 neighbours
    r[2].Flags.assign(std::string{0, 1, 0});  // atom 2: 3 neighbours
    r[3].Flags.assign(std::string{1, 0, 0});  // atom 1: 1 neighbour
    // In mode 0 the highest Score decides: records 2 and 3 share 5 and move to slots 1 and 2.
    EXPECT_EQ(KeepBestRecords(arr, 0), 1);
    EXPECT_EQ(arr[1], &r[2]);
    EXPECT_EQ(arr[2], &r[3]);
    EXPECT_EQ(arr[3], nullptr);

    for (int i = 1; i <= 3; ++i) arr[i] = &r[i];
    // In mode 1 the flagged atom's neighbour count decides, not Score: record 1, with Score 2,
    // stays beside record 2, since both flag an atom of three neighbours, while record 3's atom
    // has one.
    EXPECT_EQ(KeepBestRecords(arr, 1), 1);
    EXPECT_EQ(arr[1], &r[1]);
    EXPECT_EQ(arr[2], &r[2]);
    EXPECT_EQ(arr[3], nullptr);

    r[2].Flags.assign(std::string{1, 0, 0});
    // Now only record 1 flags an atom of three neighbours, so it alone is kept and 0 is returned.
    EXPECT_EQ(KeepBestRecords(arr, 1), 0);
    EXPECT_EQ(arr[1], &r[1]);
}

TEST_F(Lowest, SmallSorts) {
    std::int32_t v[4] = {0, 3, 300, -1};
    // The count 3 and the checks from index 1 show that the sorted range is v[1] to v[3].
    SortIntsDescending(v, 3);
    EXPECT_EQ(v[1], 300);
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(v[3], -1);

    CodedLocant c[5] = {{}, {4, 'a'}, {4, lexorin::marker::kNoLetter}, {1, 'b'}, {1, 'a'}};
    // Within number 4, kNoLetter sorts before 'a', so that marker's byte compares lower than 'a'.
    SortWordCodes(c, 4);
    EXPECT_EQ(c[1].number, 1);
    EXPECT_EQ(c[1].letter, 'a');
    EXPECT_EQ(c[2].letter, 'b');
    EXPECT_EQ(c[3].number, 4);
    EXPECT_EQ(c[3].letter, lexorin::marker::kNoLetter);  // number first, then the letter byte
    EXPECT_EQ(c[4].letter, 'a');
}

class SelectByHeteroatoms : public ModelTest {
protected:
    // A five-ring 1..5 of a dictionary record: 1 N, 3 O.
    void SetUp() override {
        ModelTest::SetUp();
        Atoms({kNitrogen, kCarbon, kOxygen, kCarbon, kCarbon});
        Path({1, 2, 3, 4, 5}, true);
        r.SkeletonType = skeleton_type::kDictionarySystem;
        r.AtomCount = 5;
        for (int i = 1; i <= 5; ++i) r.AtomList[i] = static_cast<byte>(i);
        // The checks read this flag back: 0 once a single numbering remains, 1 while two or more
        // do.
        r.AltNumberingsFlag = 1;
    }
    // Entry i of numbering k is the number given to atom i, written from index 1 with the blank
    // letter ' '.
    void SetNumbering(int k, std::initializer_list<int> numbers) {
        int i = 1;
        for (int n : numbers) r.Numberings[k][i++] = {static_cast<byte>(n), ' '};
    }
    SkeletonRecord r;
};

TEST_F(SelectByHeteroatoms, OneNumberingIsKept) {
    SetNumbering(1, {1, 2, 3, 4, 5});
    r.Numberings[27][1].number = 7;  // the bridge slot is not touched
    AtomSet scratch;
    // The set names the heteroatoms 1 (N) and 3 (O); with a single numbering there is nothing to
    // choose, and its entries stay.
    SelectNumberingByHeteroatoms(r, scratch, AtomSet::of({1, 3}));
    EXPECT_EQ(r.Numberings[1][3].number, 3);
    EXPECT_EQ(r.AltNumberingsFlag, 0);
    EXPECT_EQ(r.Numberings[27][1].number, 7);
}

TEST_F(SelectByHeteroatoms, LowestHeteroatomLocantsThenSeniorElement) {
    SetNumbering(1, {1, 2, 4, 5, 3});  // N 1, O 4
    SetNumbering(2, {3, 4, 1, 2, 5});  // N 3, O 1
    SetNumbering(3, {1, 5, 3, 4, 2});  // N 1, O 3
    SetNumbering(4, {3, 2, 1, 5, 4});  // N 3, O 1
    SetNumbering(5, {2, 1, 3, 4, 5});  // N 2, O 3
    AtomSet scratch;
    // Numbering 1 gives 1, 4 and numbering 5 gives 2, 3, so both lose on locants; the survivors
    // move up into slots 1 and 2.
    SelectNumberingByHeteroatoms(r, scratch, AtomSet::of({1, 3}));
    // {1,3} is lowest for numberings 2, 3, 4; oxygen at 1 keeps 2 and 4.
    EXPECT_EQ(r.Numberings[1][1].number, 3);
    EXPECT_EQ(r.Numberings[1][2].number, 4);
    EXPECT_EQ(r.Numberings[2][2].number, 2);  // numbering 4, now second
    EXPECT_EQ(r.Numberings[3][1].number, 0);  // the rest are absent
    EXPECT_EQ(r.Numberings[5][1].number, 0);
    EXPECT_EQ(r.AltNumberingsFlag, 1);  // two are still left
    EXPECT_TRUE(scratch.empty());  // still tied: every element was tried, mercury last

    // Slots 3 to 5 were cleared above, so only slot 1 (numbering 2 as moved) and this copy in slot
    // 2 compete, with equal numbers.
    SetNumbering(2, {3, 4, 1, 2, 5});
    r.Numberings[2][1].letter = 'a';  // N becomes "3a" there: numbering 1 wins
    // The numbers tie at 1, 3, so the letter decides, and the blank ' ' of slot 1 ranks before
    // 'a'.
    SelectNumberingByHeteroatoms(r, scratch, AtomSet::of({1, 3}));
    EXPECT_EQ(r.Numberings[1][1].letter, ' ');
    EXPECT_EQ(r.Numberings[2][1].number, 0);
    EXPECT_EQ(r.AltNumberingsFlag, 0);
}

}  // namespace

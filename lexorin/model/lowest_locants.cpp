// The rule of lowest locants applied to candidate numberings of a ring and
// to candidate records: locant lists, their comparison, and keeping the
// lowest.
#include "lexorin/model/lowest_locants.h"

#include <algorithm>

#include "lexorin/model/atom_codes.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/descriptor_order.h"
#include "lexorin/model/hydrogenation.h"
#include "lexorin/model/skeleton_types.h"
#include "lexorin/model/state.h"

namespace lexorin {

namespace {

// The atom criterion has nothing to look for.
bool NoAtomCriterion(const AtomSet& criterion) { return criterion.empty() || criterion == AtomSet::of({0}); }

// Orders two coded locants by primes first, then number, then letter, returning -1, 0 or 1; for
// example 3 (no primes) comes before 2' (one prime), whatever their numbers.
int CompareCodes(const CodedLocant& a, const CodedLocant& b) {
    if (a.primes != b.primes) return a.primes < b.primes ? -1 : 1;
    if (a.number != b.number) return a.number < b.number ? -1 : 1;
    if (a.letter != b.letter) return a.letter < b.letter ? -1 : 1;
    return 0;
}

int Positions(const Numbering& c) {
    return static_cast<int>(c.size());
}

// Shared body of both KeepLowestRecords overloads. The records up to the first null are set aside
// and the array is cleared. Only those whose locant list equals the lowest list return, packed
// from slot 1 in their old order. The result is 0 when exactly one record is kept, else 1. With ok
// 0 the array is left as it is and 1 is returned.
template <class R>
byte KeepLowestRecordsOf(byte ok, const RecordListArray& lists, R* (&records)[kMaxRecordCandidates + 1]) {
    if (ok == 0) return 1;
    R* aside[kMaxRecordCandidates + 1];
    for (int i = 1; i <= kMaxRecordCandidates; ++i) {
        aside[i] = records[i];
        records[i] = nullptr;
    }
    // Starts at 125 in each place, for as many places as the first list has, so the first real
    // list compared takes its place.
    LocantList lowest;
    for (std::size_t k = 1; k <= lists[1].size(); ++k) lowest.push_back(125);
    // Every record up to the first nil takes part, the 36th included.
    int count = 0;
    for (int i = 1; i <= kMaxRecordCandidates && aside[i]; ++i) {
        // With <= an equal later list also replaces lowest, which leaves its value unchanged.
        if (CompareLocantLists(lists[i], lowest) <= 0) lowest = lists[i];
        count = i;
    }
    int kept = 0;
    // Example: lists {1,3}, {1,2}, {1,2} give lowest {1,2}, so records 2 and 3 move to slots 1 and
    // 2 and the call returns 1.
    for (int i = 1; i <= count; ++i)
        if (lists[i] == lowest) records[++kept] = aside[i];
    return kept == 1 ? 0 : 1;
}

}  // namespace

// Builds two descriptor locant lists for a numbering, both holding positions in c counted from 1.
// r gets each position whose atom has a CIP stereo code that is a first stereo code. z gets the
// lower position of each stereo double bond whose first atom has a first stereo code. Atoms in
// uncitedDoubleBonds start no double bond.
void DescriptorLocantsOf(const Numbering& c, DescriptorLocants& out, const AtomSet& uncitedDoubleBonds) {
    const NamingState& s = St();
    out.z.clear();
    out.r.clear();
    const int n = Positions(c);
    auto at = [&](int i) { return static_cast<int>(c[static_cast<std::size_t>(i)]); };
    for (int i = 1; i <= n; ++i) {
        const int a = at(i);
        if (!InModel(a)) continue;
        const byte cip = s.AtomCipCode[a];
        if (stereo::IsCipStereo(cip) && descriptor_order::IsFirstStereoCode(cip))
            out.r.push_back(static_cast<byte>(i));
        const byte zi = s.AtomDoubleBondCode[a];
        if (!stereo::IsDoubleBondStereo(zi) || uncitedDoubleBonds.has(static_cast<unsigned>(a))) continue;
        // Each double bond once, from its lower position.
        for (int j = i + 1; j <= n; ++j) {
            const int b = at(j);
            if (!InModel(b) || BondValue(a, b) != Cell(BondCell::kDouble) ||
                !stereo::IsDoubleBondStereo(s.AtomDoubleBondCode[b]))
                continue;
            if (descriptor_order::IsFirstStereoCode(zi)) out.z.push_back(static_cast<byte>(i));
            break;
        }
    }
}

// Double-bond locants decide first; the CIP list is compared only when the z lists tie.
int CompareDescriptorLocants(const DescriptorLocants& a, const DescriptorLocants& b) {
    if (int d = CompareLocantLists(a.z, b.z)) return d;
    return CompareLocantLists(a.r, b.r);
}

// Fills order[1..count] with 1..count, then stable-sorts only the first n entries by descriptor
// locants. Entries past kMaxDescriptorOrderCandidates keep their places, and ties keep their input
// order. Returns true when some candidate's keys differ from the first one's. It returns false
// when the descriptors cannot tell the candidates apart, which includes count 0 or 1.
bool OrderByDescriptorLocants(const Numbering* numberings, int count, int* order, const AtomSet& uncitedDoubleBonds) {
    for (int i = 1; i <= count; ++i) order[i] = i;
    const int n = count < kMaxDescriptorOrderCandidates ? count : kMaxDescriptorOrderCandidates;
    DescriptorLocants keys[kMaxDescriptorOrderCandidates + 1];
    for (int i = 1; i <= n; ++i) DescriptorLocantsOf(numberings[i], keys[i], uncitedDoubleBonds);
    std::stable_sort(order + 1, order + n + 1,
                     [&](int a, int b) { return CompareDescriptorLocants(keys[a], keys[b]) < 0; });
    for (int i = 2; i <= n; ++i)
        if (CompareDescriptorLocants(keys[order[1]], keys[order[i]]) != 0) return true;
    return false;
}

// Turns the record's stored numberings into atom lists in locant order and returns how many it
// wrote to out[1..]. A row whose first entry has number 0 is skipped, and collection goes on past
// it, up to kMaxDescriptorOrderCandidates lists.
int RecordNumberingsInLocantOrder(const SkeletonRecord& record, Numbering* out) {
    const int n = record.AtomCount <= kMaxRingAtoms ? record.AtomCount : kMaxRingAtoms;
    const bool coded = record.SkeletonType >= skeleton_type::kFirstDictionaryNamed &&
                       record.SkeletonType <= skeleton_type::kLastDictionaryNamed;
    int count = 0;
    for (int k = 1; k <= kNumberings && count < kMaxDescriptorOrderCandidates; ++k) {
        if (record.Numberings[k][1].number == 0) continue;
        Numbering& c = out[++count];
        c.clear();
        // Outside the dictionary-named types, a row's number fields are read directly as the atoms
        // of positions 1..n.
        if (!coded) {
            for (int i = 1; i <= n; ++i) c.push_back(record.Numberings[k][i].number);
            continue;
        }
        c = AtomsInLocantOrder(record.Numberings[k], record, n);
    }
    return count;
}

// row[x] is the coded locant of AtomList[x]. List positions are stable-sorted by that code and the
// atoms read out in that order. Example: codes 3, 1, 2 for positions 1 to 3 give AtomList[2],
// AtomList[3], AtomList[1].
Numbering AtomsInLocantOrder(const CodedNumbering& row, const SkeletonRecord& record, int atoms) {
    if (atoms > kMaxRingAtoms) atoms = kMaxRingAtoms;
    int index[kMaxRingAtoms + 1] = {};
    for (int i = 1; i <= atoms; ++i) index[i] = i;
    std::stable_sort(index + 1, index + atoms + 1,
                     [&](int x, int y) { return LocantPairCode(row[x]) < LocantPairCode(row[y]); });
    Numbering out;
    for (int i = 1; i <= atoms; ++i) out.push_back(record.AtomList[index[i]]);
    return out;
}

// For a dictionary ring system, gathers both atoms of each double bond between record atoms that
// RingDoubleBondIsFixed does not report as fixed. These atoms are meant as the uncitedDoubleBonds
// argument of DescriptorLocantsOf. Every other record type gives an empty set.
AtomSet UncitedMancudeDoubleBonds(const SkeletonRecord& record, const AtomSet& ringAtoms) {
    AtomSet uncited;
    if (record.SkeletonType != skeleton_type::kDictionarySystem) return uncited;
    const int n = record.AtomCount <= kMaxRingAtoms ? record.AtomCount : kMaxRingAtoms;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const int a = record.AtomList[i], b = record.AtomList[j];
            if (InModel(a) && InModel(b) && BondValue(a, b) == Cell(BondCell::kDouble) &&
                !RingDoubleBondIsFixed(ringAtoms, a, b)) {
                uncited.add(static_cast<unsigned>(a));
                uncited.add(static_cast<unsigned>(b));
            }
        }
    return uncited;
}

// The first differing term decides. When one list is a prefix of the other, the shorter one is
// lower: {1,2} < {1,2,4}, but {1,3} > {1,2,4}.
int CompareLocantLists(const LocantList& a, const LocantList& b) {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 1; i <= n; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Writes into list the positions 1..n of c that meet the mode's test, in ascending order; repeats
// are possible. The ref and first arguments are read only by kBySubstituents and kByValence.
void LocantListOf(const Numbering& c, int n, int mode, const AtomSet& ringAtoms, const AtomSet& groupAtoms,
                  const AtomSet& criterion, int ref, const Numbering& first, LocantList& list) {
    const NamingState& s = St();
    list.clear();
    if (n > kMaxRingAtoms) n = kMaxRingAtoms;
    switch (mode) {
    case kByAtoms:
        if (NoAtomCriterion(criterion)) return;
        // When RingSubstAtomCount is 3 or more, the atoms come from RingSubstAtoms instead of
        // criterion. A position is written once for each entry that matches its atom.
        if (s.RingSubstAtomCount < 3) {
            for (int i = 1; i <= n; ++i)
                if (criterion.has(c[i])) list.push_back(static_cast<byte>(i));
        } else {
            int m = s.RingSubstAtomCount <= kMaxSubstituents ? s.RingSubstAtomCount : kMaxSubstituents;
            for (int i = 1; i <= n; ++i)
                for (int e = 1; e <= m; ++e)
                    if (s.RingSubstAtoms[e] == c[i]) list.push_back(static_cast<byte>(i));
        }
        return;
    case kByBonds:
        // Here criterion holds bond values. Position i stands for the bond from i to i+1, and
        // position n for the closing bond from n back to 1.
        for (int i = 1; i <= n - 1; ++i)
            if (criterion.has(static_cast<unsigned>(BondValue(c[i], c[i + 1])))) list.push_back(static_cast<byte>(i));
        if (n >= 1 && criterion.has(static_cast<unsigned>(BondValue(c[n], c[1])))) list.push_back(static_cast<byte>(n));
        return;
    case kBySubstituents: {
        const int atoms = ModelAtoms();
        // One entry is written for each neighbour outside ring and group, other than ref. A
        // position carrying two such atoms appears twice, for example {2,2}.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= atoms; ++j)
                if (j != ref && !ringAtoms.has(j) && !groupAtoms.has(j) && BondValue(c[i], j) != 0)
                    list.push_back(static_cast<byte>(i));
        return;
    }
    case kByValence: {
        // The highest valence is read from the reference numbering first. Every candidate compared
        // against it is then searched for that same value, and a value of 0 leaves the list empty.
        int m = 0;
        for (std::size_t i = 1; i <= first.size(); ++i) {
            byte a = first[i];
            if (a >= 1 && a <= kMaxAtoms && s.AtomValence[a] > m) m = s.AtomValence[a];
        }
        if (m == 0) return;
        for (int i = 1; i <= n; ++i) {
            byte a = c[i];
            if (a >= 1 && a <= kMaxAtoms && s.AtomValence[a] == m) list.push_back(static_cast<byte>(i));
        }
        return;
    }
    default:
        return;
    }
}

// Returns 0 and sets best when the lowest-locant rule tells a and b apart, and 1 when it cannot.
// Both lists are built with a as the reference numbering.
byte CompareTwoNumberings(const Numbering& a, const Numbering& b, int mode, const AtomSet& ringAtoms,
                          const AtomSet& groupAtoms, const AtomSet& criterion, byte& ref, Numbering& best) {
    if (mode == kByAtoms && NoAtomCriterion(criterion)) return 1;
    const int n = Positions(a);
    LocantList A, B;
    LocantListOf(a, n, mode, ringAtoms, groupAtoms, criterion, ref, a, A);
    if (mode != kBySubstituents || !A.empty()) LocantListOf(b, n, mode, ringAtoms, groupAtoms, criterion, ref, a, B);
    // Cleared after both lists have been built from RingSubstAtoms. Later kByAtoms calls then read
    // criterion again.
    if (mode == kByAtoms && St().RingSubstAtomCount >= 3) St().RingSubstAtomCount = 0;
    // With substituents, an empty first list settles the choice for a without building b's list.
    // Other modes treat an empty list as a tie.
    if (A.empty()) {
        if (mode == kBySubstituents) {
            best = a;
            return 0;
        }
        return 1;
    }
    // Compared over the length of the first list only; a shorter second list
    // reads as 0 past its end.
    for (std::size_t i = 1; i <= A.size(); ++i)
        if (A[i] != B[i]) {
            // The lower term wins: A {1,4} against B {1,3} picks b.
            best = A[i] < B[i] ? a : b;
            return 0;
        }
    return 1;
}

// Builds lists[k] for each candidate from slot 1 until an empty candidate or kMaxRingAtoms,
// measured by candidate 1's length and with candidate 1 as the reference. ok becomes 0, and lists
// may be left partly filled, when kByAtoms has no criterion or any candidate yields an empty list.
void LocantListsForCandidates(const AtomSet& ringAtoms, const AtomSet& groupAtoms, const AtomSet& criterion,
                              byte& ref, const CandidateArray& candidates, int mode, byte& ok,
                              LocantListArray& lists) {
    ok = 1;
    for (int k = 1; k <= kMaxRingAtoms; ++k) lists[k].clear();
    const int n = Positions(candidates[1]);
    for (int k = 1; k <= kMaxRingAtoms; ++k) {
        if (mode == kByAtoms && NoAtomCriterion(criterion)) { ok = 0; return; }
        LocantListOf(candidates[k], n, mode, ringAtoms, groupAtoms, criterion, ref, candidates[1], lists[k]);
        if (lists[k].empty()) { ok = 0; return; }
        if (k == kMaxRingAtoms || candidates[k + 1].empty()) break;
    }
}

// Clears every list that is above the lowest one, then packs the candidates whose lists remain to
// the front in order, and empties the rest. The lists array itself is not packed. Returns 0 when a
// single candidate remains, and 1 when several remain or ok was 0; with ok 0 nothing changes.
byte KeepLowestCandidates(LocantListArray& lists, byte ok, CandidateArray& candidates) {
    if (ok == 0) return 1;
    LocantList work[kMaxRingAtoms + 1];
    int count = 0;
    for (int k = 1; k <= kMaxRingAtoms; ++k)
        if (!lists[k].empty()) work[++count] = lists[k];
    if (count > 1) {
        SortLocantLists(work, count);
        const LocantList lowest = work[1];
        for (int k = 1; k <= kMaxRingAtoms; ++k)  // every slot, should a caller leave a gap
            if (CompareLocantLists(lists[k], lowest) > 0) lists[k].clear();
    }
    int kept = 0;
    for (int k = 1; k <= kMaxRingAtoms; ++k) {
        if (lists[k].empty()) continue;
        ++kept;
        if (kept != k) candidates[kept] = candidates[k];
    }
    for (int k = kept + 1; k <= kMaxRingAtoms; ++k) candidates[k].clear();
    return kept == 1 ? 0 : 1;
}

// Same rule applied to path records.
byte KeepLowestRecords(byte ok, const RecordListArray& lists, PathRecord* (&records)[kMaxRecordCandidates + 1]) {
    return KeepLowestRecordsOf(ok, lists, records);
}

byte KeepLowestRecords(byte ok, const RecordListArray& lists,
                       SkeletonRecord* (&records)[kMaxRecordCandidates + 1]) {
    return KeepLowestRecordsOf(ok, lists, records);
}

// Unlike the lowest-locant functions, this keeps the records with the highest score, packed from
// slot 1 in order. Mode 0 scores by Score; any other mode sums the bond counts of atoms at
// positions flagged 1. Returns 1 when two or more records tie, and 0 when one record is kept or
// the array starts empty.
byte KeepBestRecords(PathRecord* (&records)[kMaxRecordCandidates + 1], int mode) {
    const int atoms = ModelAtoms();
    // The bonds of a flagged position, read along its row of the matrix.
    auto bondsOf = [atoms](int a) {
        // An atom outside the model, or one without a matrix row, counts no bonds.
        const byte* row = InModel(a) ? MatrixRowOrNil(a) : nullptr;
        if (!row) return 0;
        int n = 0;
        for (int j = NextBondColumn(row, 1, atoms); j <= atoms; j = NextBondColumn(row, j + 1, atoms)) ++n;
        return n;
    };
    auto score = [mode, &bondsOf](const PathRecord& r) -> int {
        if (mode == 0) return r.Score;
        int sum = 0;
        for (std::size_t p = 1; p <= r.Atoms.size(); ++p)
            if (r.Flags[p] == 1) sum += bondsOf(r.Atoms[p]);
        return sum;
    };
    int count = 0;
    int best = -1;
    int scores[kMaxRecordCandidates + 1] = {};
    for (int i = 1; i <= kMaxRecordCandidates && records[i]; ++i) {
        scores[i] = score(*records[i]);
        if (scores[i] > best) best = scores[i];
        count = i;
    }
    int kept = 0;
    for (int i = 1; i <= count; ++i) {
        PathRecord* r = records[i];
        records[i] = nullptr;
        if (scores[i] == best) records[++kept] = r;
    }
    return kept >= 2 ? 1 : 0;
}

// Bubble sort ascending by CompareLocantLists on entries 1..count. Only strictly greater
// neighbours swap, so equal lists keep their order, and a pass without an exchange ends the sort.
void SortLocantLists(LocantList* lists, int count) {
    for (int pass = 1; pass < count; ++pass) {
        bool exchanged = false;
        for (int i = 1; i < count; ++i)
            if (CompareLocantLists(lists[i], lists[i + 1]) > 0) {
                LocantList t = lists[i];
                lists[i] = lists[i + 1];
                lists[i + 1] = t;
                exchanged = true;
            }
        if (!exchanged) break;
    }
}

// The same bubble sort applied to coded locants, ordered by CompareCodes.
void SortWordCodes(CodedLocant* codes, int count) {
    for (int pass = 1; pass < count; ++pass) {
        bool exchanged = false;
        for (int i = 1; i < count; ++i)
            if (CompareCodes(codes[i], codes[i + 1]) > 0) {
                CodedLocant t = codes[i];
                codes[i] = codes[i + 1];
                codes[i + 1] = t;
                exchanged = true;
            }
        if (!exchanged) break;
    }
}

// The same bubble sort, largest value first.
void SortIntsDescending(std::int32_t* values, int count) {
    for (int pass = 1; pass < count; ++pass) {
        bool exchanged = false;
        for (int i = 1; i < count; ++i)
            if (values[i] < values[i + 1]) {
                std::int32_t t = values[i];
                values[i] = values[i + 1];
                values[i + 1] = t;
                exchanged = true;
            }
        if (!exchanged) break;
    }
}

// For each working numbering j, lists[j][1..m] receives the coded locants of the record atoms in
// X, sorted. Example: X holding list positions 2 and 5, with codes 4 and 1 in numbering j, gives
// {1,4}. left lets the scan stop once every atom of X is found. With an empty X, ok is 0 and m is
// 0.
void CodedLocantsForSet(const SkeletonRecord& record, const AtomSet& X, CodedNumbering* work, int workCount,
                        CodedNumbering* lists, int& m, byte& ok) {
    m = 0;
    if (NoAtomCriterion(X)) { ok = 0; return; }
    ok = 1;
    const int atoms = record.AtomCount <= kMaxRingAtoms ? record.AtomCount : kMaxRingAtoms;
    if (workCount > kMaxCodedNumberings) workCount = kMaxCodedNumberings;
    for (int j = 1; j <= workCount; ++j) {
        AtomSet left = X;
        int codes = 0;
        for (int k = 1; k <= atoms && !left.empty(); ++k) {
            byte a = record.AtomList[k];
            if (!X.has(a)) continue;
            left.remove(a);
            // work[j][k] is indexed by place in AtomList, the same layout that AtomsInLocantOrder
            // reads.
            lists[j][++codes] = work[j][k];
        }
        SortWordCodes(lists[j], codes);
        m = codes;
    }
}

// Compares the sets term by term. At each place, every numbering above the lowest code among the
// survivors is dropped, until one survives or m places are used. The survivors are then packed to
// the front of work and lists. Example: {1,3}, {1,4}, {1,3} drops the second numbering at place 2
// and returns 1 with workCount 2.
byte KeepLowestCodedLocants(CodedNumbering* work, CodedNumbering* lists, int& workCount, int m, byte ok) {
    if (ok == 0) return 1;
    if (workCount > kMaxCodedNumberings) workCount = kMaxCodedNumberings;
    if (m > kMaxRingAtoms) m = kMaxRingAtoms;
    bool present[kMaxCodedNumberings + 1];
    for (int j = 1; j <= workCount; ++j) present[j] = true;
    int left = workCount;
    bool decided = left == 1;
    for (int p = 1; p <= m && !decided; ++p) {
        // Starts at 255 in every field, so the first surviving code replaces it.
        CodedLocant lowest{255, 255, 255};
        for (int j = 1; j <= workCount; ++j)
            if (present[j] && CompareCodes(lists[j][p], lowest) < 0) lowest = lists[j][p];
        for (int j = 1; j <= workCount; ++j)
            if (present[j] && CompareCodes(lists[j][p], lowest) > 0) {
                present[j] = false;
                --left;
            }
        decided = left == 1;
    }
    int kept = 0;
    for (int j = 1; j <= workCount; ++j) {
        if (!present[j]) continue;
        ++kept;
        if (kept != j) {
            for (int k = 1; k <= kMaxRingAtoms; ++k) {
                work[kept][k] = work[j][k];
                lists[kept][k] = lists[j][k];
            }
        }
    }
    workCount = kept;
    return kept == 1 ? 0 : 1;
}

// Picks numberings by lowest locants first for all heteroatoms together. While more than one
// numbering ties, it then tries the atoms of each element in HeteroOrder[1..19] in turn. An
// element with no atoms here gives ok 0, which changes nothing and moves on to the next element.
// The survivors are written back to the record from slot 1, and scratch keeps the last element's
// atoms.
void SelectNumberingByHeteroatoms(SkeletonRecord& record, AtomSet& scratch, const AtomSet& heteroatoms) {
    const NamingState& s = St();
    CodedNumbering work[kMaxCodedNumberings + 1] = {};
    CodedNumbering lists[kMaxCodedNumberings + 1] = {};
    int count = 0;
    // Unlike RecordNumberingsInLocantOrder, copying stops at the first empty row.
    while (count < kMaxCodedNumberings && record.Numberings[count + 1][1].number != 0) {
        ++count;
        for (int k = 1; k <= kMaxRingAtoms; ++k) work[count][k] = record.Numberings[count][k];
    }
    if (count == 0) return;  // no numbering to choose from

    int m = 0;
    byte ok = 0;
    CodedLocantsForSet(record, heteroatoms, work, count, lists, m, ok);
    byte undecided = KeepLowestCodedLocants(work, lists, count, m, ok);
    for (int e = 1; e <= 19 && undecided; ++e) {
        scratch.clear();
        for (int a = heteroatoms.next(-1); a >= 0; a = heteroatoms.next(a))
            if (a >= 1 && a <= kMaxAtoms && s.AtomElement[a] == s.HeteroOrder[e]) scratch.add(a);
        CodedLocantsForSet(record, scratch, work, count, lists, m, ok);
        undecided = KeepLowestCodedLocants(work, lists, count, m, ok);
    }

    // Every slot is cleared first, so numberings that were dropped leave no trace past the
    // survivors.
    for (int j = 1; j <= kMaxCodedNumberings; ++j)
        for (int k = 1; k <= kMaxRingAtoms; ++k) record.Numberings[j][k] = LocantPair{};
    for (int j = 1; j <= count; ++j)
        for (int k = 1; k <= kMaxRingAtoms; ++k) record.Numberings[j][k] = work[j][k];
    if (count == 1) record.AltNumberingsFlag = 0;
}

}  // namespace lexorin

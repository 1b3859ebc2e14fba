// The rule of lowest locants: locant lists of candidate numberings under one
// criterion, their term-by-term comparison, keeping the lowest candidates or
// records, the coded-locant choice among a record's numberings, and the small
// sorts these use.
//
// Selection helpers answer 1 for undecided (more than one candidate left) and
// 0 for decided.  The caller applies its criteria one after the other.
#pragma once

#include <cstdint>

#include "lexorin/model/limits.h"
#include "lexorin/model/pstring.h"
#include "lexorin/model/records.h"

namespace lexorin {

// Candidate numbering: position i holds the atom that gets locant i.
using Numbering = PString<kMaxRingAtoms>;
// Locant list: positions 1..44 ascending, one entry per occurrence of the
// feature; compared as byte strings (a list that begins a longer one is lower).
using LocantList = PString<kMaxRingAtoms>;
// Candidate and list arrays [1..44]; an empty numbering ends the candidates.
using CandidateArray = Numbering[kMaxRingAtoms + 1];
using LocantListArray = LocantList[kMaxRingAtoms + 1];
// Record arrays [1..36]; nil ends them.
constexpr int kMaxRecordCandidates = kMaxSeniorCandidates;
using RecordListArray = LocantList[kMaxRecordCandidates + 1];
// Coded locants: (number, letter), compared number first; in a ring assembly
// of dictionary members every unprimed locant before the primed ones.
using CodedLocant = LocantPair;
using CodedNumbering = LocantPair[kMaxRingAtoms + 1];   // [1..44]
constexpr int kMaxCodedNumberings = 16;
// The coded numberings of a ring that name assembly chooses among by the
// prefixes' order.
constexpr int kMaxCitedCodedNumberings = 8;

// Criterion modes.  The comparisons below take the ring's atoms
// (ringAtoms), the atoms of the groups on it (groupAtoms) and the set the
// criterion looks for (criterion).
enum LocantMode : int {
    kByAtoms = 0,         // positions of the atoms of criterion (or of RingSubstAtoms)
    kByBonds = 1,         // bonds whose value lies in criterion (it holds bond values)
    kBySubstituents = 2,  // bonds to atoms outside ringAtoms, groupAtoms and ref
    kByValence = 4,       // highest AtomValence code (LocantListsForCandidates only)
};

// Byte-string order of two lists: <0, 0, >0.
int CompareLocantLists(const LocantList& a, const LocantList& b);

// The locant list of candidate c under a mode; n is the number of positions
// (the length of the first candidate of the set being compared).
void LocantListOf(const Numbering& c, int n, int mode, const AtomSet& ringAtoms, const AtomSet& groupAtoms,
                  const AtomSet& criterion, int ref, const Numbering& first, LocantList& list);

// 0 when the numberings differ in the criterion (best := the lower), 1 when
// they do not (best untouched).  Mode 0 with three or more RingSubstAtoms
// resets RingSubstAtomCount to 0 afterwards.
byte CompareTwoNumberings(const Numbering& a, const Numbering& b, int mode, const AtomSet& ringAtoms,
                          const AtomSet& groupAtoms, const AtomSet& criterion, byte& ref, Numbering& best);

// lists[k] for every candidate; ok := 1 when every candidate got a non-empty
// list.  RingSubstAtomCount is left as it is.
void LocantListsForCandidates(const AtomSet& ringAtoms, const AtomSet& groupAtoms, const AtomSet& criterion,
                              byte& ref, const CandidateArray& candidates, int mode, byte& ok,
                              LocantListArray& lists);

// Keeps the candidates with the lowest list, moved to the front in order.
byte KeepLowestCandidates(LocantListArray& lists, byte ok, CandidateArray& candidates);

// Keeps the records with the lowest list, moved to the front in order.
byte KeepLowestRecords(byte ok, const RecordListArray& lists, PathRecord* (&records)[kMaxRecordCandidates + 1]);
byte KeepLowestRecords(byte ok, const RecordListArray& lists, SkeletonRecord* (&records)[kMaxRecordCandidates + 1]);

// Keeps the chain records of the best score (mode 0: the score field; mode 1:
// the neighbours of the flagged chain atoms); 1 when two or more stay.
byte KeepBestRecords(PathRecord* (&records)[kMaxRecordCandidates + 1], int mode);

// The stereo descriptors a numbering gives, the last criterion where every
// other leaves numberings alike: the locants of the Z double bonds, then
// those of the R centres, each list ascending; the lower list wins, so Z
// goes before E and R before S at the first point of difference.  A double
// bond counts when both of its atoms carry a Z/E code and both lie in the
// numbering; its locant is the lower of its two positions.  Cited codes
// count as the descriptors they stand for.  The double bonds of the atoms of
// `uncitedDoubleBonds` (those the name has no place to cite) count for
// nothing.
struct DescriptorLocants {
    LocantList z;
    LocantList r;
};
void DescriptorLocantsOf(const Numbering& c, DescriptorLocants& out, const AtomSet& uncitedDoubleBonds = AtomSet{});
// <0 when a gives the lower descriptor locants, 0 when they are alike.
int CompareDescriptorLocants(const DescriptorLocants& a, const DescriptorLocants& b);

// The numberings one descriptor choice compares: every numbering of a record
// at most.
constexpr int kMaxDescriptorOrderCandidates = kNumberings;

// The order of count candidate numberings, numberings[1..count], each the
// parent's atoms in locant order, by the stereo descriptors they give (as
// DescriptorLocantsOf reads them, the double bonds of `uncitedDoubleBonds`
// left out; the order is stable): order[1..count] holds their indices, the
// one to take first in front.  True when the descriptors tell any two of
// them apart, so that they, and nothing the name leaves open after them,
// number the parent.  Candidates past the bound keep their places behind the
// others and tell nothing apart.
bool OrderByDescriptorLocants(const Numbering* numberings, int count, int* order,
                              const AtomSet& uncitedDoubleBonds = AtomSet{});

// A coded locant as one comparable value: its primes (the member of a ring
// assembly), then its number, then its letter byte.
constexpr int LocantPairCode(const LocantPair& p) { return (p.primes * 256 + p.number) * 256 + p.letter; }

// The first `atoms` atoms of a record's list in the locant order of a coded
// numbering (each atom's coded locant at its place in the list): member
// after member, each in the order of its coded locants.
Numbering AtomsInLocantOrder(const CodedNumbering& row, const SkeletonRecord& record, int atoms);

// The numberings a ring record holds, as the ring's atoms in locant order
// (a dictionary-named record lists each atom's coded locant: its atoms are
// put in the order of those locants), into out[1..]; their count (at most
// kMaxDescriptorOrderCandidates).
int RecordNumberingsInLocantOrder(const SkeletonRecord& record, Numbering* out);

// The double bonds of a fused ring system's mancude name that only the
// drawing's Kekule structure placed (both atoms added): its name cites none
// of them, so they count for nothing among its descriptors.  Empty for a
// record of another kind.  ringAtoms: the ring system's atoms.
AtomSet UncitedMancudeDoubleBonds(const SkeletonRecord& record, const AtomSet& ringAtoms);

// Bubble sorts, ascending (lists[1..count]).
void SortLocantLists(LocantList* lists, int count);
void SortWordCodes(CodedLocant* codes, int count);
// Bubble sort, descending, of values[1..count].
void SortIntsDescending(std::int32_t* values, int count);

// The coded locants of the atom-list positions whose atom is in X, per work
// numbering, sorted; ok := 0 when X is empty or {0}.  m := codes per list.
void CodedLocantsForSet(const SkeletonRecord& record, const AtomSet& X, CodedNumbering* work, int workCount,
                        CodedNumbering* lists, int& m, byte& ok);
// Drops, position by position, the work numberings whose code is above the
// lowest; compacts them.  0 when one is left.
byte KeepLowestCodedLocants(CodedNumbering* work, CodedNumbering* lists, int& workCount, int m, byte ok);

// Puts the numbering with the lowest heteroatom locants first (by all
// heteroatoms, then element by element in HeteroOrder).
void SelectNumberingByHeteroatoms(SkeletonRecord& record, AtomSet& scratch, const AtomSet& heteroatoms);

}  // namespace lexorin

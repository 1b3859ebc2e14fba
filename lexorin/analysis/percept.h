// Ring perception.
//
// PerceiveRings (analysis.h) finds one ring per ring-closure bond, groups the
// rings into ring systems and describes each system by its RingSystemRec.
// The inner routines below are declared for the tests.
#pragma once

#include <vector>

#include "lexorin/model/state.h"

namespace lexorin {

// One ring found by the search: its atoms (atom numbers) and its size.
struct FoundRing {
    AtomSet Atoms;
    byte Size = 0;
};

// Ring-search limits: candidates per call, and search steps per call (the
// exhaustive path search is exponential in the rings of one ring system;
// the step bound turns such a system into error 216 instead of a hang).
constexpr int kMaxRingCandidates = 1200;
constexpr long kMaxRingSearchSteps = 50'000'000;

// What the bonds alone tell of the rings before any ring is searched: the
// number of ring-closure bonds (the rings a complete search finds) and the
// ring systems (the atoms joined by bonds that lie on a cycle, that is by
// every bond that is no bridge), in order of their smallest atom.
struct RingSystemOutline {
    bool Searchable = true;        // no atom of more neighbours than a neighbour list holds
    int ClosureBonds = 0;
    int LargestSystem = 0;         // atoms of the largest ring system
    std::vector<AtomSet> Systems;
};

// The outline of the structure of atoms 1..atomCount (BondMatrix).
RingSystemOutline OutlineRingSystems(int atomCount);

// Builds the neighbour lists of atoms 1..atomCount and finds the rings, in
// closure-bond order.  Empty: no ring, or the search failed (AbortFlag set).
std::vector<FoundRing> BuildAdjacencyAndFindRings(int atomCount);
// The same with the outline of the structure already drawn.
std::vector<FoundRing> BuildAdjacencyAndFindRings(int atomCount, const RingSystemOutline& outline);

// True when a and b have a member in 1..AtomCount in common.
bool SetsShareAtom(const AtomSet& a, const AtomSet& b);

// Merges the systems of slots 1..count that share an atom; released slots
// beyond the new count are left nil.
void MergeRingSystems(SetBlock64** systems, byte& count);

// Fills atomCount through mercuryCount of the record from the atom set.
void CountRingSystemComposition(RingSystemRec& record, const AtomSet& atoms);

// Appends a heap copy of the record at the tail of the list.
void AppendRingSystemRecord(RingSystemRec*& list, const RingSystemRec& record);

}  // namespace lexorin

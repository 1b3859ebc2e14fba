// Steps that several ring namers take alike: the yne part of a name read
// along its numbering, whether the ring's double bonds carry Z/E
// descriptors, the shortest path between two ring atoms, and the
// indicated hydrogen that a ring ketone's parent needs of its own.
#pragma once

#include <string_view>
#include <vector>

#include "lexorin/model/fragments.h"
#include "lexorin/model/hydrogenation.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/state.h"

namespace lexorin::rings {

// Appends the yne part ("-!" locants "!-" [multiplier] "yne") of a ring whose
// atoms, in locant order, are `numbering`; AppendEneYne's errors stand.
void AppendYneLocants(const SkeletonRecord& record, const Numbering& numbering, RingName& name);

// The substituent prefixes on the atoms of `ring`: the bonds from a ring
// atom to an atom outside the ring that is not in `notPrefixes` (the
// principal groups, the parent's atom, the links to the other members of
// an assembly), other than the bonds of `junction` (0 for none), the atom
// that joins a substitute ring to the rest of its dictionary system.
int RingPrefixCount(const AtomSet& ring, const AtomSet& notPrefixes, int junction);

// A double bond between two atoms of the record with a Z or E code on both
// ends (cited or not).
bool RingCarriesDoubleBondStereo(const SkeletonRecord& record);

// Numberings that the ring's rules leave alike are put in the order of the
// stereo descriptors they give (Z double bonds, then R centres, at the
// lowest locants first; the order is stable), so that every later choice,
// which keeps the first of the numberings it cannot tell apart, takes that
// one when only the descriptors decide.  Only an undecided record of a kind
// whose numberings are atom sequences, outside an assembly, is touched.
void OrderNumberingsByDescriptors(SkeletonRecord& record);

// Keeps the arrangements of a ring system's double bonds that leave every
// double bond with Z/E codes on both ends where it is drawn (a descriptor
// names that bond); false when fewer than two are left (forms emptied).
bool KeepFormsOfStereoDoubleBonds(const SkeletonRecord& record, KekuleForms& forms);

// Alphabetic order decides between numberings only among two prefixes or more.
constexpr int kPrefixesToOrder = 2;

// The end of a numbering choice: a decided choice keeps only the first
// candidate; an undecided one flags the record and, when the numbering note
// is enabled and the ring carries at least two substituent prefixes (whose
// alphabetic order could have decided; counted by RingPrefixCount only
// then), the note.
void SettleNumbering(bool decided, SkeletonRecord& record, CandidateArray& candidates, const AtomSet& ring,
                     const AtomSet& notPrefixes, int junction);

// The locant lists of the candidate numberings under one lowest-locant
// criterion (mode and criterion atoms as LocantListsForCandidates takes
// them, `outer` the reference atom outside the ring); with `countGroups`
// the `groupCount` principal groups on the ring are counted among the
// criterion's atoms for this criterion only.
void CriterionLocantLists(const AtomSet& ring, const AtomSet& groupAtoms, const AtomSet& criterion, byte outer,
                          const CandidateArray& candidates, int mode, bool countGroups, int groupCount, byte& ok,
                          LocantListArray& lists);

// The start of every ring namer's call: no ring substituent atom counted
// and no prime mark yet, and the record's atoms (at most kMaxRingAtoms)
// added to ring.  Their count.
int StartRingNaming(const SkeletonRecord& record, AtomSet& ring);

// Appends text to a ring name; false, with the error of a text too long,
// when it does not fit.
bool AppendRingText(RingName& name, std::string_view text);

// Puts text, or one flag byte, in front of a ring name; false as
// AppendRingText.
bool PrependRingText(RingName& name, std::string_view text);
bool PrependRingFlag(RingName& name, byte flag);

// The shortest path from `from` to `to` along the bonds that `linked(a, b)`
// accepts, both ends included; empty when `to` cannot be reached or the
// path is longer than any ring system.
template <class Linked>
void ShortestRingPath(int from, int to, Linked linked, Numbering& path) {
    path.clear();
    if (!InModel(from) || !InModel(to)) return;
    byte previous[kMaxAtoms + 1] = {};
    bool seen[kMaxAtoms + 1] = {};
    byte queue[kMaxAtoms + 1] = {};
    int head = 0, tail = 0;
    queue[tail++] = static_cast<byte>(from);
    seen[from] = true;
    const int n = ModelAtoms();
    while (head < tail && !seen[to]) {
        const int a = queue[head++];
        for (int b = 1; b <= n; ++b)
            if (!seen[b] && linked(a, b)) {
                seen[b] = true;
                previous[b] = static_cast<byte>(a);
                if (tail <= kMaxAtoms) queue[tail++] = static_cast<byte>(b);
            }
    }
    if (!seen[to]) return;
    byte reversed[kMaxAtoms + 1];
    int m = 0;
    for (int a = to; m <= kMaxAtoms; a = previous[a]) {
        reversed[m++] = static_cast<byte>(a);
        if (a == from) break;
    }
    if (m > kMaxRingAtoms) return;
    for (int i = m - 1; i >= 0; --i) path.push_back(reversed[i]);
}

// The indicated hydrogen of a parent whose structure has no saturated ring
// atom: the ring carbons that carry a principal group by a double bond (a
// ring ketone, thione or imine) are `excluded` from the double bonds; when
// they could join them without adding one to the `pairs` the rest carries
// (and no more than the structure's `doubles`), the mancude parent has a
// saturated atom of its own at such a carbon: 2H-pyran-2-one,
// 2H-chromen-2-one, 9H-fluoren-9-one.  Where the groups take the place of a
// double bond (anthracene-9,10-dione, naphthalene-1,4-dione) there is none.
// `atoms` are the record's ring atoms in locant order; the result is the
// first of them that leaves the parent's double bonds in place, or 0.
int ParentIndicatedHydrogen(const SkeletonRecord& record, const AtomSet& ring, const AtomSet& excluded,
                            const AtomSet& groupAtoms, const std::vector<int>& atoms, byte pairs, int doubles);

}  // namespace lexorin::rings

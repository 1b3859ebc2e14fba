// Ring namers by ring-system type, as the driver's ring passes call them.
//
// Each takes the record to be named, IsParentNode, the name-tree node's bond
// order, own atom and parent atom (ZeroNodeByte where no node exists), then
// its own arguments, ending with the mode (1 for a node of the name tree, 0
// for an assembly member or the pending record of the ring-system pass).  It
// writes the record's Name1, Name2 and numberings; a failure sets AbortFlag.
#pragma once

#include "lexorin/model/state.h"

namespace lexorin {

// Carbocyclic monocycles (type 0): numbering 1 (and, when undecided, the
// further equally good numberings) and the house name, which is also the CAS
// name.  Mode 0 (an assembly component) writes only the ene/yne text.
void NameCarbocyclicMonocycle(SkeletonRecord& record, byte& isParentNode, byte& bondOrder, byte& ownAtom,
                              byte& parentAtom, GroupRecord* const* parentGroups, byte substituteFlag,
                              byte& nodeByte, byte mode);

// Hetero monocycles (types 9 and 10): numbering, house and CAS names with
// hydro prefixes, indicated hydrogen, lambda marks and the substituent form.
// Parameters 10 to 15: the link sets (LinkAtomsNext and LinkAtomsPrevious in
// tree calls, exchanged in assembly calls), the hydro double-bond count, and
// the ring's hydro atoms, atoms without a ring double bond and atoms whose
// hydrogen is never cited (written).  Errors kErrTripleBondHydroRing and
// kErrHydroHeteroMonocycle.
void NameHeteroMonocycle(SkeletonRecord& record, byte& isParentNode, byte& bondOrder, byte& ownAtom,
                         byte& parentAtom, GroupRecord* const* parentGroups, byte substituteFlag, byte& nodeByte,
                         byte mode, AtomSet& linkSet1, AtomSet& linkSet2, byte hydroDoubleBonds,
                         AtomSet& hydroAtoms, AtomSet& setB, AtomSet& setC);

// Replaces an exact house-style Hantzsch-Widman name by its retained name;
// retainedFlag: the name stands for the saturated form too (hydro prefixes
// go in front); trivialFlag: the substituent form is led by
// marker::kFlagMultipleBonds.  False, name unchanged, when no row matches.
bool RetainedHeteroName(PString<kMaxRingName>& name, byte& retainedFlag, byte& trivialFlag);

// Von Baeyer bicycles and tricycles (types 1-4).
void NameVonBaeyerRingSystem(SkeletonRecord& record, byte& isParentNode, byte& bondOrder, byte& ownAtom,
                             byte& parentAtom, GroupRecord* const* parentGroups, byte substituteFlag,
                             byte& nodeByte, byte mode);

// Spiro systems (types 5-8).
void NameSpiroSystem(SkeletonRecord& record, byte& isParentNode, byte& bondOrder, byte& ownAtom, byte& parentAtom,
                     GroupRecord* const* parentGroups, byte mode);

// Dictionary ring systems (type 11) and generated ortho-fused bicycles (12,
// 13): numbering, hydro prefixes, indicated hydrogen, replacement, onia and
// lambda prefixes, retained names, the substituent form and the cation
// ending.  resultCode (preset 11) comes back below 11 when a template name
// is completed through substitute records, placed in slots[1][1] and
// slots[1][2]; startAtom returns their junction.  Mode 0 names a member of
// a ring assembly (the assembly namer's entry): the numbering and the
// replacement and lambda prefixes only, working markers kept; a template
// name there is error 262.  Errors 214, 220, 229, 262, 264, 338, 341, 351.
void NameNonAlgorithmicRingSystem(SkeletonRecord& record, byte& isParentNode, byte& bondOrder, byte& ownAtom,
                                  byte& parentAtom, byte& resultCode, SkeletonRecord* (&slots)[3][kMaxAssemblyRings + 1],
                                  GroupRecord* const* parentGroups, AtomSet& hydroAtoms, AtomSet& setB,
                                  AtomSet& setC, byte doubleBondHint, AtomSet& linkSet1, AtomSet& linkSet2,
                                  byte& startAtom, byte mode);

// Carries the locants and the name of a named substitute record back into
// the dictionary record that NameNonAlgorithmicRingSystem left for it;
// lastFlag 1 for the last substitute (it makes the substituent form).
void TransferSubstituteRingLocants(SkeletonRecord& substitute, SkeletonRecord& record, byte& bondOrder,
                                   byte& ownAtom, byte lastFlag, byte isParentNode);

// The principal groups on a parent ring system: adds their attachment atoms
// and their own atoms to the two sets, lists the attachment atoms in
// RingSubstAtoms for the numbering criteria, and returns how many there are.
inline int CollectParentGroups(GroupRecord* const* groups, AtomSet& attachments, AtomSet& groupAtoms) {
    NamingState& s = St();
    int count = 0;
    for (int k = 1; k <= kMaxSubstituents && groups && groups[k]; ++k) {
        const GroupRecord& g = *groups[k];
        attachments.add(g.AttachmentAtom);
        s.RingSubstAtoms[k] = g.AttachmentAtom;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i) groupAtoms.add(g.Atoms[i]);
        ++count;
    }
    return count;
}

// When the principal groups are oxides of ring atoms (HeteroGroupFlag), the
// oxide's own name cites what raised their valence: an attachment atom's
// explicit valence 4 or 5 is cleared, and 6 falls to 4, or is cleared too
// when the first group stands for more than one oxide.  With `ring`, only
// the attachment atoms of that ring system are touched.
inline void ReleaseOxideValences(const AtomSet& attachments, const AtomSet* ring, int groupCount,
                                 GroupRecord* const* groups) {
    NamingState& s = St();
    if (!s.HeteroGroupFlag) return;
    for (int a = attachments.next(0); a > 0 && a <= kMaxAtoms; a = attachments.next(a)) {
        if (ring && !ring->has(static_cast<unsigned>(a))) continue;
        byte& v = s.AtomValence[a];
        if (v == 4 || v == 5) v = 0;
        else if (v == 6) v = (groupCount > 0 && groups[1]->LocantKind > 1) ? 0 : 4;
    }
}

}  // namespace lexorin

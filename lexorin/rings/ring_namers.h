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

// Von Baeyer bicycles and tricycles (types 1-4).
void NameVonBaeyerRingSystem(SkeletonRecord& record, byte& isParentNode, byte& bondOrder, byte& ownAtom,
                             byte& parentAtom, GroupRecord* const* parentGroups, byte substituteFlag,
                             byte& nodeByte, byte mode);

// Spiro systems (types 5-8).
void NameSpiroSystem(SkeletonRecord& record, byte& isParentNode, byte& bondOrder, byte& ownAtom, byte& parentAtom,
                     GroupRecord* const* parentGroups, byte mode);

}  // namespace lexorin

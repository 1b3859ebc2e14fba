// Ring assemblies and the inner helpers their tests reach.
#pragma once

#include "lexorin/model/state.h"

namespace lexorin {

// The largest sum, over the record's atoms, of the bond values to the other
// atoms of the same record.
byte MaxInRingBondSum(const SkeletonRecord& record);
// 1 when a member ring system of the set is bonded to the other members by
// more than two bonds.
byte IsBranchingAssembly(const AtomSet& members);
// Moves every record of ring system `system` from list to the tail of list2.
void MoveSkeletonsToList2(SkeletonRecord*& list, int system, SkeletonRecord*& list2);

}  // namespace lexorin

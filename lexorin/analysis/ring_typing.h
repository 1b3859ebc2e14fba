// Algorithmic typing of ring systems, with the names and
// numberings of hetero monocycles and ortho-fused bicycles.
#pragma once

#include "lexorin/model/state.h"

namespace lexorin {

// Types the ring system (key: its RingSystemKey, or its CarbonAnalogueKey in
// the driver's all-carbon retry).  1: a record was appended to SkeletonList,
// or to the pending list SkeletonCursor (types 1-8 when the structure has
// several ring systems); 0: no algorithmic type (ErrorNumber 240 or 250,
// AbortFlag untouched).
byte NameRingSystemAlgorithmically(const byte* key18, const SetBlock64* system, byte systemNumber,
                                   SetBlock64* const* ringSets);

// flag := 1 when the set holds an atom that is not carbon; never cleared.
void SetHasHeteroatom(const AtomSet& atoms, byte& flag);

// Atoms of the system with at least threshold neighbours inside it, and the
// tricycle class: 2 dispiro, 0 bridged, other values mixed (error 240).
void ClassifyTricycle(int& result, AtomSet& atoms, int threshold, const SetBlock64& system,
                      SetBlock64* const* ringSets);

// Completes the pending record after it was named and moves it to SkeletonList.
void FinishPendingSkeleton();

// Names and numberings of types 9, 10, 12 and 13 written into the record;
// e1 <= e2 are the atoms of the smaller and the larger ring that are not
// fusion atoms (bicycles only).
void NameMonocycleOrFusedBicycle(SkeletonRecord& record, const byte* key18, int e1, int e2);

// The template record of the typing (kept between calls).
SkeletonRecord& AlgorithmicTemplate();

}  // namespace lexorin

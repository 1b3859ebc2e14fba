// The analysis stages: what the structure is made of, up to the name tree.
// Components are separated, rings and characteristic groups perceived, ring
// assemblies found and turned into skeletons, the parent chosen, the
// principal groups attached to it and the name tree built.  The entries stand
// here in the order the driver runs them; each reads and writes the shared
// naming state, and a failing stage calls Fail (state.h).  The other headers
// of this folder declare the inner steps of each stage, for the tests.
#pragma once

#include "lexorin/model/state.h"

namespace lexorin {

// Separates a salt's or an adduct's two components (the dictionary holds a
// component section); the text of the part named second goes to componentText.
void SeparateComponents(Name255& componentText, int capacity);
// Finds the rings and ring systems of the current component.
bool PerceiveRings();
// Refuses, right after the structure is read and before its stereo is
// asked for, a ring system that no name can hold: more than 44 atoms (224),
// or in a structure of one component more closure bonds than rings it may
// have (344); what ring perception would refuse later, without the cost of
// the stereo ranking of a large cage.  True when the rings may be named.
bool RingSystemsMayBeNamed();
// Finds the characteristic groups of the current component.
bool PerceiveGroups();
// Finds the ring assemblies; 0 when they break a limit (error set), else 1.
int PerceiveRingAssemblies();
// Appends a skeleton record for each ring assembly.
void BuildAssemblySkeletons();
// Chooses the parent skeleton: a ring system, an assembly, a chain or a
// functional parent.
void SelectParentSkeleton();
// Attaches the principal characteristic groups to the parent.
void AttachPrincipalGroups();
// Builds the name tree and its naming order.
void BuildNameTree();

}  // namespace lexorin

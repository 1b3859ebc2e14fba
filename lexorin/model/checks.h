// Structure edits and input checks on the molecule model.
#pragma once

#include "lexorin/model/state.h"

namespace lexorin {

// The check the driver runs before the first component is named: every atom
// in the organic range and charged at most once (errors 210 and 214).
void CheckAtomsAndCharges();

// Sulfoxides, sulfones and phosphoryl groups drawn charge-separated (an
// S+ or P+ atom singly bonded to terminal O- atoms, S+2 with two of them)
// become the neutral drawing: each such O- takes a double bond to the centre
// and both lose their charges, so that every later stage sees the groups as
// the neutral drawing draws them.  A centre whose neutral form would have a
// valence other than 4 or 6 (S) or 5 (P) is left as drawn (an onium).
// CationCentre goes back to 0 when no charge is left.
void NeutraliseOxideChargePairs();

// The sum of the bond orders of atom a's bonds to the other atoms of the
// model (its drawn hydrogen atoms among them while the model holds them): a
// double bond counts 2, also one the name tree restored or group perception
// hid, a triple bond 3, any other bond 1.
int BondOrderSum(int a);

// Removes every hydrogen atom and every atom of remove, renumbers the rest
// in order, adds the removed hydrogens to AtomHCount of their neighbours and
// records the former number of each atom in AtomLocantIndex.
void RemoveAtoms(const AtomSet& remove);

// After a RemoveAtoms: the former number of each atom in AtomLocantIndex
// becomes the input number that the former atom had in before (the former
// number stays where before has none), so that a model renumbered twice
// keeps the numbers its atoms were read with.
void CarryInputNumbers(const AtomBytes& before);

// True (with error 270) when the group holds an O, S, Se or Te atom singly
// bonded to an acyclic link carbon that carries a double bond to an acyclic
// N, O, S, Se or Te atom.
bool CheckUnsupportedGroup(const GroupRecord& group);

// Appends the cationic ending of CationCentre ("ium" or "ylium", with the
// centre's locant when the ring system holds more than one heteroatom).
void AppendCationEnding(const AtomSet& ringSystem, PString<kMaxRingName>& name);

// Releases every record of the list except keep; afterwards list is nil and
// keep stands alone (its link cleared).
void FreePathRecords(PathRecord*& list, PathRecord* keep);

}  // namespace lexorin

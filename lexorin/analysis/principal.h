// The principal characteristic groups on the chosen parent, and the prefix
// names of groups at the ends of a parent chain.
#pragma once

#include "lexorin/model/state.h"

namespace lexorin {

// The criteria that orient a parent chain.
enum ChainCriterion : int {
    kOrientByAtoms = 0,
    kOrientByBondOrders = 1,
    kOrientBySubstituents = 2,
    kOrientByTemporaryBonds = 3,
};

// Reverses the working chain when the criterion is lower read from its other
// end; true when both directions are equal.  ParentPath := (1..n).
bool OrientChainByCriterion(PathRecord& chain, int criterion, const AtomSet& set);

// At the chain end (1 first atom, 0 last atom): the carbon of a non-principal
// group either stays in the chain with the group split into prefixes on it,
// or leaves the chain and the group keeps its own prefix.
void GroupPrefixName(PathRecord& chain, int end, bool split);

// The prefix text that the rest of a split group of code 123..127 takes, by
// the word of its text ("" when no row applies).
const char* PrefixOfCarbonylWord(const char* word);

}  // namespace lexorin

// The principal characteristic groups on the chosen parent, and the prefix
// names of groups at the ends of a parent chain.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lexorin/model/markers.h"
#include "lexorin/model/state.h"

namespace lexorin {

// The group texts of the functional parents that principal-group attachment
// and the name tree recognise by their text (the first two with the compound
// flag after the separator).
inline const std::string kCarbodiimideText = "carbodiimide%" + marker::kCompoundText + "iminomethyleneamino";
inline const std::string kCyanamideText = "cyanamide%" + marker::kCompoundText + "cyanoamino";
inline const std::string kSilanediamineText = "silanediamine%diaminosilanyl";

// A bond between a group atom and one of its link atoms, removed when the
// link atom was moved onto the group's attachment atom (the rerouted bond
// codes); the name tree writes it back as a restored bond.
struct SavedBond {
    byte GroupAtom = 0;
    byte LinkAtom = 0;
    byte Order = 0;  // 1 or 2
};

// The saved bonds of one component are at most 85, the bound the naming
// rules give them (three bytes each in a text of 255 characters); a bond
// beyond them is not saved, so it is not restored either.
constexpr std::size_t kMaxSavedBonds = kMaxName / 3;

// The state that principal-group attachment hands to the name tree of the
// same component (thread_local, like every module state).
struct PrincipalState {
    // Written by AttachPrincipalGroups in the order the bonds are removed;
    // read from the front, one per rerouted cell, by BuildNameTree, which
    // empties it when it ends, whatever the outcome.  AttachPrincipalGroups
    // empties it when it starts and when it fails, so no bond of an earlier
    // component or call is ever restored.
    std::vector<SavedBond> SavedBonds;
};
PrincipalState& PrincipalWork();

// Appends a saved bond; false (nothing saved) when kMaxSavedBonds are held.
bool SaveBond(int groupAtom, int linkAtom, int order);
void ClearSavedBonds();

// The criteria that orient a parent chain.
enum ChainCriterion : int {
    kOrientByBondOrders = 1,
    kOrientBySubstituents = 2,
    kOrientByTemporaryBonds = 3,
};

// The routines and criteria that orient a parent chain, in the order they
// apply (the README's list of numbering criteria cites them so).
std::vector<std::string_view> ChainOrientationSteps();

// Reverses the working chain when the criterion is lower read from its other
// end; true when both directions are equal.  ParentPath := (1..n).
bool OrientChainByCriterion(PathRecord& chain, int criterion, const AtomSet& set);

// At the chain end (1 first atom, 0 last atom): the carbon of a non-principal
// group either stays in the chain with the group split into prefixes on it,
// or leaves the chain and the group keeps its own prefix.
void GroupPrefixName(PathRecord& chain, int end, bool split);

// The prefix text that the rest of a split carbonyl or carbonimidoyl halide
// takes, by the word of its text ("" when no row applies).
const char* PrefixOfCarbonylWord(const char* word);

}  // namespace lexorin

// Components, salts and inorganic parts (the entry routine SeparateComponents
// is declared in analysis.h).
#pragma once

#include "lexorin/model/state.h"

namespace lexorin {

// Adds atom and every atom connected to it to component.
void FloodComponent(int atom, AtomSet& component);

// The kinds of charge ComponentHasCharge asks about.
constexpr int kNoChargedAtom = 0;
constexpr int kSomePositiveAtom = 1;
constexpr int kSomeNegativeAtom = 2;

// Over the set last searched or chosen: kNoChargedAtom, no atom carries a
// charge; kSomePositiveAtom, some atom a positive one; kSomeNegativeAtom,
// some atom a negative one.
bool ComponentHasCharge(int kind);

// Saves the whole structure for the second pass; the chosen part (the set of
// ComponentHasCharge) is the one named second.  Errors 210 and 214 for it.
void SaveWholeStructure(Name255& text);

// The component text of an ammonium partner taken as ammonia.
inline constexpr const char* kAmmoniaText = "; compound with ammonia";

// Before the charge balance: an ammonium partner taken as ammonia beside a
// main part that is an anion becomes the salt's cation again.
void KeepAmmoniumCation();

}  // namespace lexorin

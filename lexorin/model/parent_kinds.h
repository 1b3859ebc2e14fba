// The kinds of parent that parent selection chooses (NamingState::ParentKind).
// The final kinds 0..5 and 18 leave parent selection; the principal-group
// stage may still move a parent between them.  The kinds 6..17 are the
// comparisons still to be made inside parent selection.
#pragma once

#include "lexorin/model/pstring.h"

namespace lexorin::parent_kind {

// ---- final kinds
constexpr byte kRingOfSingleGroup = 0;   // the ring system that holds the single principal group
constexpr byte kRingWithGroups = 1;      // a ring skeleton carrying principal groups
constexpr byte kChainOfSingleGroup = 2;  // a chain: one principal group and one chain candidate
constexpr byte kChainWithGroups = 3;     // a chain carrying principal groups
constexpr byte kChainOnly = 4;           // a chain; no principal groups, no rings
constexpr byte kRingWithoutGroups = 5;   // a ring skeleton without principal groups, or the charged ring system
constexpr byte kFunctionalParent = 18;   // the first group record itself names the parent

// ---- comparisons still to be made (intermediate kinds)
constexpr byte kCompareChainsWithGroups = 6;      // chains carrying the groups; then a chain with groups
constexpr byte kCompareChains = 7;                // chains, no groups, no rings; then a chain only
constexpr byte kCompareChainsThenOneRing = 8;     // chains, then the one ring, no groups
constexpr byte kCompareChainsThenRingWithGroups = 9;   // chains, then the one ring, equal groups
constexpr byte kCompareChainsThenRings = 10;      // chains, then rings, no groups
constexpr byte kCompareChainsThenRingsWithGroups = 11;  // chains, then rings, equal groups
constexpr byte kCompareRingsWithGroups = 12;      // rings carrying the groups; then a ring with groups
constexpr byte kCompareRings = 13;                // rings, no groups, no chains; then a ring without groups
constexpr byte kCompareRingsThenChain = 14;       // rings, then the one chain, no groups
constexpr byte kCompareRingsThenChainWithGroups = 15;  // rings, then the one chain, equal groups
constexpr byte kRingAgainstChainWithGroups = 16;  // one ring and one chain carry equally many groups: the ring
constexpr byte kRingAgainstChain = 17;            // one ring and one chain, no groups: the ring

constexpr byte kFirstChainComparison = kCompareChainsWithGroups;
constexpr byte kLastChainComparison = kCompareChainsThenRingsWithGroups;
constexpr byte kFirstRingComparison = kCompareRingsWithGroups;
constexpr byte kLastRingComparison = kCompareRingsThenChainWithGroups;

// The final kinds whose parent is a ring carrying principal groups (or the
// ring of the single one).
constexpr bool IsRingWithGroups(int kind) { return kind <= kRingWithGroups; }
// The final kinds whose parent carries principal groups, ring or chain.
constexpr bool CarriesGroups(int kind) { return kind <= kChainWithGroups; }

}  // namespace lexorin::parent_kind

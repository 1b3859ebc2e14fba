// Parent selection: the senior ring system criteria, the chain candidates and
// the choice of the parent skeleton.  The inner routines are reachable for the
// tests; SelectParentSkeleton is the stage.
#pragma once

#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/state.h"

namespace lexorin {

using RingCandidateArray = SkeletonRecord* [kMaxSeniorCandidates + 1];  // [1..36], nil-terminated
using ChainCandidateArray = PathRecord* [kMaxSeniorCandidates + 1];     // [1..36], nil-terminated

// The flags of a senior-ring-system selection in progress.
struct SeniorRingFlags {
    byte HeterocyclesFound = 0;
    byte NitrogenFound = 0;
    byte Polycyclic = 0;
    byte BracketSearchDone = 0;
};

// Applies the senior ring system criteria in order; false as soon as one
// candidate is left, true when two or more remain after the last criterion.
bool ChooseSeniorRingSystem(RingCandidateArray& candidates, SeniorRingFlags& flags);
// The ring-system number of a skeleton record (for an assembly record, its
// lowest member).
int RingSystemOfSkeleton(const SkeletonRecord& record);

// The state of the chain search of one parent selection.
struct ChainSearch {
    AtomSet ChainAtoms;        // the chain-eligible carbons
    AtomSet SavedChainAtoms;   // the copy kept for a rebuild
    AtomSet PrincipalAtoms;    // the atoms of the principal groups
    AtomSetNode* Parts = nullptr;
    ChainCandidateArray Chains = {};
    // Per atom: the principal groups it carries through the nitrogen of a
    // group whose perception took another carbon on that nitrogen as the
    // attachment.
    byte ThroughNitrogen[kMaxAtoms + 1] = {};
    // Candidates that stand for chains a swap of equal branches maps onto
    // them (dropped before the comparisons): StandsFor[k] chains for
    // StandIn[k], k = 1 .. StandInCount; a candidate not listed stands for
    // itself alone.  Classes holds the branch classes they were told by
    // (ClassesRead 1).
    PathRecord* StandIn[kMaxSeniorCandidates + 1] = {};
    byte StandsFor[kMaxSeniorCandidates + 1] = {};
    int StandInCount = 0;
    int Classes[kMaxAtoms + 1] = {};
    byte ClassesRead = 0;
};
ChainSearch& Chains();

// True when a principal group has a nitrogen (not a link atom) singly
// bonded to atom.
bool GroupNitrogenOnAtom(int atom);
// Fills Chains().Chains with the best chain candidates of the chain parts.
void BuildChainCandidates(int minimumGroups);
// Removes the carbons of some non-principal groups from set; true when any went.
bool ExcludeGroupCarbons(AtomSet& set, int chainLength);
// Frees the chain parts and the candidate list at MasterChain.
void FreeChainList();
// The lowest-locant comparison of the chain candidates left (kinds 6 to 11).
// Chain candidates that every rule of the choice leaves equal are a tie: it
// is reported in NamingState::Tie (count) like every tie of the call up to
// kMaxTies, and the candidate the call was told to take for it (Tie.forced,
// 1 .. count) comes first, so the driver can name the structure once per
// candidate and choose among the names by the last criteria, whatever the
// atom order.
void ChooseParentChain(int kind);

}  // namespace lexorin

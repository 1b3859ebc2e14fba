// The built-in limits of the naming library.
#pragma once

#include <cstddef>

namespace lexorin {

constexpr int kMaxAtoms = 125;          // atoms per structure
// Atoms a molfile may draw: its counts line has three digits for them.  Past
// kMaxAtoms only the drawn hydrogen atoms that leave the model make room.
constexpr int kMaxDrawnAtoms = 999;
constexpr int kMaxRings = 62;           // rings per structure
constexpr int kRingSlots = 64;          // RingSets / RingSystemSets / AssemblySets
constexpr int kMaxRingAtoms = 44;       // atoms per chain, ring system or ring assembly
constexpr int kMaxKekuleForms = 256;     // arrangements of one ring system's double bonds
constexpr int kMaxChainAtoms = 44;
constexpr int kMaxSubstituents = 44;
constexpr int kMaxAssemblyRings = 8;
constexpr int kMaxMemberNumberings = 4;  // numberings of one assembly member kept for its assembly
constexpr int kMaxSeniorCandidates = 36;
constexpr int kMaxTieCandidatesNamed = 12;  // candidates of one tie named in turn, one call each
// equal chains past which those whose own stereo descriptors lose are
// dropped before the tie is reported
constexpr int kMaxTieChainsUnfiltered = 6;
constexpr int kMaxTies = 8;                // ties of one call whose candidates are named in turn
constexpr int kMaxTieRuns = 32;            // calls one structure's ties may take in all
constexpr int kMaxTieLocants = 160;        // locants one candidate's name cites, as the last criteria weigh them
constexpr int kMaxTieDescriptors = 64;     // stereo descriptors one candidate's name cites
constexpr int kMaxTreeLevels = 24;
constexpr int kMaxTreePath = 24;
constexpr int kStackCapacity = 64;
constexpr int kNumberings = 27;
constexpr int kMaxRingName = 200;
constexpr int kMaxIndicatedHydrogen = 8;  // indicated hydrogen locants a ring's name holds, as the tie choice weighs them
constexpr int kMaxName = 255;
constexpr int kMaxInputLength = 32692;
constexpr int kMaxGroupAtoms = 11;
constexpr int kMaxLinkAtoms = 7;
constexpr int kMaxGroupText = 68;
constexpr int kMaxNeighbours = 11;
constexpr int kDictKeyLength = 18;
constexpr int kLocantEntry = 16;
constexpr int kCtTextSize = 62000;

// Sizes of the caller's output buffers, NUL included.
constexpr std::size_t kNameBufferSize = 511;
constexpr std::size_t kLocantsBufferSize = 2125;
constexpr std::size_t kNotesBufferSize = 341;

}  // namespace lexorin

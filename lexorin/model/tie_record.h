// The data on which the last criteria choose among the candidates of a tie
// that no naming rule decides: the stages that cite locants and stereo
// descriptors write them into NamingState::TieCited as they cite them (the
// house style only), and the driver compares what each candidate's run
// cited.
#pragma once

#include <cstddef>
#include <string_view>

#include "lexorin/model/state.h"

namespace lexorin {

// A tie of count candidates that no naming rule decides, met by a stage:
// it is reported in NamingState::Tie, and the position (1 .. count) of the
// candidate this call takes is returned.
int TakeTieCandidate(int count);

// The comparable form of one locant in the coded text the locant stage
// writes ("2", "4" with a coded letter, "1'", an N locant).
TieLocant TieLocantOf(std::string_view locant);
// The locant head ("2,3-") of the prefix entry that a level of prefixes
// cites first in alphanumerical order.
void CiteFirstTieLocants(std::string_view head);
// One locant as the name cites it: of a prefix on its parent, of a suffix.
// Locants of numbers and N locants count; the marks of no locant do not.
void CiteTieLocant(std::string_view locant);
// The indicated hydrogen of a ring whose name the house style cites, in the
// comparable form (a retained name counts the hydrogen it stands for).
void CiteTieIndicatedHydrogen(const TieLocant* locants, int count);
// The free valence of an ester's alcohol part on its ring ("...-3-yl ester").
void CiteTieFreeValence(std::string_view locant);
// One stereo descriptor: the depth of its node in the name tree, its locant
// text (empty for none) and its placeholder marker.
void CiteTieDescriptor(int depth, std::string_view path, std::string_view locant, byte code);

// The locant at which the prefix of the name-tree node at `path` sits on
// its parent: it holds for the descriptors of that node and of the nodes
// under it, and a prefix further out, cited later, overrides it.
void CiteTieAttachment(std::string_view path, std::string_view locant);

// The last criteria but the name, in order: the lowest locants (first those
// of the free valences, then every cited locant, in ascending order), then the lowest locants of the prefix cited
// first in alphanumerical order (level by level), then the descriptors
// read from the parent outwards in the order of their locants (a prefix's
// by the locant it sits at on the parent), Z before E
// at the first point of difference, then R before S.  Negative when a is
// chosen, positive when b is, 0 when they are equal.
int CompareTieRecords(const TieRecord& a, const TieRecord& b);

// The stereo descriptors of a chain as the last criteria read them on the
// chain itself: first its stereogenic double bonds (Z before E), then its
// stereocentres (R before S), each in the order of the chain's atoms from
// Atoms[1] (or from the last atom, reversed).  One rank per descriptor, 0
// for Z and R, 1 for E and S.  A stage that meets more equal candidates than
// can be named in turn keeps those whose key comes first, so the candidates
// named do not depend on the order in which the atoms were found.
struct ChainStereoKey {
    int doubleBonds = 0;
    int count = 0;
    byte ranks[2 * kMaxChainAtoms] = {};
};
ChainStereoKey ChainStereoKeyOf(const PathRecord& chain, bool reversed);
// The key of either direction that comes first (a chain whose numbering is
// still open).
ChainStereoKey LeastChainStereoKey(const PathRecord& chain);
// Negative when a comes first, positive when b does, 0 when they are alike.
int CompareChainStereoKeys(const ChainStereoKey& a, const ChainStereoKey& b);

// Of the chains slots[1 .. count] (a nil-terminated candidate array), keeps
// in their order those whose key (keyOf of the chain) comes first, nils the
// rest of the count, and returns how many are kept.
template <std::size_t N, typename KeyOf>
int KeepChainsOfFirstStereoKey(PathRecord* (&slots)[N], int count, KeyOf keyOf) {
    if (count > static_cast<int>(N) - 1) count = static_cast<int>(N) - 1;
    ChainStereoKey keys[N];
    int best = 1;
    for (int k = 1; k <= count; ++k) {
        keys[k] = keyOf(*slots[k]);
        if (CompareChainStereoKeys(keys[k], keys[best]) < 0) best = k;
    }
    PathRecord* taken[N] = {};
    int kept = 0;
    for (int k = 1; k <= count; ++k)
        if (CompareChainStereoKeys(keys[k], keys[best]) == 0) taken[++kept] = slots[k];
    for (int k = 1; k <= count; ++k) slots[k] = taken[k];
    return kept;
}

}  // namespace lexorin

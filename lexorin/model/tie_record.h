// The data on which the last criteria choose among the candidates of a tie
// that no naming rule decides: the stages that cite locants and stereo
// descriptors write them into NamingState::TieCited as they cite them (the
// house style only), and the driver compares what each candidate's run
// cited.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "lexorin/model/state.h"

namespace lexorin {

// A tie of count candidates that no naming rule decides, met by a stage:
// it is reported in NamingState::Tie with its kind, and the position
// (1 .. count) of the candidate this call takes is returned.
int TakeTieCandidate(TieKind kind, int count);

// A tie of its kind among the candidates of a substituent whose code is of
// (read without the descriptors), candidate k (1 .. count) of code codes[k]
// (equal for the corresponding candidates of equal substituents): when an
// equal substituent met a tie of its kind before in this call, the candidate
// it took is taken here too, so equal substituents, and those that differ in
// their descriptors alone, are numbered alike and their tie is named in
// turn as one.  That candidate is the one of the same full code, else the
// one alone of the same plain code.  Its position, or 0 when no equal
// substituent met one or none corresponds (the tie is then the
// substituent's own: TakeTieCandidate, then RememberTieTaken).
int TakeCandidateOfEqualTie(TieKind kind, std::uint64_t of, const TieCandidateCode* codes, int count);
// The code of the candidate that the tie of the substituent of code `of`
// took, for the equal substituents met later.
void RememberTieTaken(TieKind kind, std::uint64_t of, const TieCandidateCode& taken);

// The comparable form of one locant in the coded text the locant stage
// writes ("2", "4" with a coded letter, "1'", an N locant).
TieLocant TieLocantOf(std::string_view locant);
// The depth in the name tree of the node whose prefixes are ordered next
// (its path's length); the level cited after it is at that depth.
void CiteTieLevelDepth(int depth);
// The locant head ("2,3-") of the prefix entry that a level of prefixes
// cites first in alphanumerical order, at the depth CiteTieLevelDepth gave
// (0 for the parts of the whole name, when none was given).
void CiteFirstTieLocants(std::string_view head);
// One locant as the name cites it: of a prefix on its parent, of a suffix.
// Locants of numbers and N locants count; the marks of no locant do not.
void CiteTieLocant(std::string_view locant);
// A locant that is a plain number (a chain position).
void CiteTieNumber(int number);
// The locant of the prefix of the name-tree node at `path` on its parent:
// cited as a locant, and the locant that node's descriptors and those of
// the nodes under it sit at (CiteTieAttachment).
void CiteTiePrefixLocant(std::string_view path, std::string_view locant);
// The indicated hydrogen of a ring whose name the house style cites, in the
// comparable form (a retained name counts the hydrogen it stands for).
void CiteTieIndicatedHydrogen(const TieLocant* locants, int count);
// The free valence of an ester's alcohol part on its ring ("...-3-yl ester").
void CiteTieFreeValence(std::string_view locant);
// One stereo descriptor: the depth of its node in the name tree, its locant
// text (empty for none) and its placeholder marker.
void CiteTieDescriptor(int depth, std::string_view path, std::string_view locant, byte code);

// Where the entries of the prefixes cited first stand now (a mark for
// SwapTieNPrimesSince).
int TieFirstCitedMark();
// A hydrazine-type parent numbered from its other nitrogen after its
// prefixes were ordered: in the level cited last since mark, N and N' trade
// places and the level is in ascending order again, so that the criteria
// weigh the locants the name cites.
void SwapTieNPrimesSince(int mark);

// The locant at which the prefix of the name-tree node at `path` sits on
// its parent: it holds for the descriptors of that node and of the nodes
// under it, and a prefix further out, cited later, overrides it.
void CiteTieAttachment(std::string_view path, std::string_view locant);

// One candidate of a tie as the last criteria weigh it: whether its call
// named the structure, what its name cites (the house style), and its two
// names.
struct TieEntry {
    bool named = false;
    const TieRecord* cited = nullptr;
    std::string_view name, casName;
};

// One of the last criteria: the rule as it is stated, and its comparison of
// two candidates (negative when a is chosen, positive when b is, 0 when
// the rule leaves them equal).
struct TieCriterion {
    std::string_view rule;
    int (*compare)(const TieEntry& a, const TieEntry& b);
};

// The last criteria in the order they apply: the first that tells two
// candidates apart chooses.
std::span<const TieCriterion> TieCriteria();

// Walks TieCriteria(): negative when a is chosen, positive when b is, 0 when
// every criterion leaves them equal.  Of two refused candidates neither is
// chosen.
int CompareTieEntries(const TieEntry& a, const TieEntry& b);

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

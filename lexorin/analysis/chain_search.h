// What the chain search and the rest of parent selection share: the
// candidate lists and their counts, the principal groups an atom carries,
// and how many chains the candidates left stand for.
#pragma once

#include <algorithm>

#include "lexorin/analysis/parent.h"

namespace lexorin {

constexpr int kMaxTaken = kMaxSeniorCandidates - 1;  // the last slot stays nil

inline int PrincipalCount() {
    const GroupRecord* g = St().GroupList;
    return g ? g->LocantKind : 0;
}

inline int Length(const PathRecord& r) { return static_cast<int>(r.Atoms.size()); }

// The candidates of a nil-terminated list.
inline int CandidateCount(const ChainCandidateArray& c) {
    int n = 0;
    while (n < kMaxSeniorCandidates && c[n + 1]) ++n;
    return n;
}

// Keeps the candidates of the largest value.
template <class F>
void KeepLargest(ChainCandidateArray& c, F value) {
    const int n = CandidateCount(c);
    if (n < 2) return;
    int best = value(*c[1]);
    for (int i = 2; i <= n; ++i) best = std::max(best, value(*c[i]));
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        PathRecord* r = c[i];
        c[i] = nullptr;
        if (value(*r) == best) c[++kept] = r;
    }
}

inline int BondsAbove1(const PathRecord& r) {
    int m = 0;
    for (std::size_t i = 1; i <= r.Bonds.size(); ++i)
        if (r.Bonds[i] > 1) ++m;
    return m;
}

inline int DoubleBonds(const PathRecord& r) {
    int m = 0;
    for (std::size_t i = 1; i <= r.Bonds.size(); ++i)
        if (r.Bonds[i] == 2) ++m;
    return m;
}

inline void KeepMostDoubleBonds(ChainCandidateArray& c) {
    KeepLargest(c, Length);
    KeepLargest(c, DoubleBonds);
}

// The principal groups atom carries: the ParentPath positions holding it
// that count as a group, and those it carries through a group's nitrogen.
int GroupsOnAtom(int atom);
// The chains the candidates left stand for, those that a swap of equal
// branches maps onto them counted too.
int ChainsStoodFor(const ChainCandidateArray& c);

}  // namespace lexorin

// The chain search of parent selection: the candidate chains of every
// chain part, gathered from bond lists (a part whose bonds no ring holds is
// walked as a tree, any other searched path by path), the best of them
// taken, and those that a swap of equal branches maps onto one another
// compared two per class.
#include "lexorin/analysis/chain_search.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "lexorin/analysis/analysis.h"
#include "lexorin/analysis/bridges.h"
#include "lexorin/analysis/groups.h"
#include "lexorin/analysis/parent.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/common.h"
#include "lexorin/model/errors.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/paths.h"
#include "lexorin/model/shortcuts.h"
#include "lexorin/model/tie_symmetry.h"

namespace lexorin {

namespace {

// The bonds of the structure as lists, for the walks of the chain search:
// the atoms bonded to each atom, ascending, and which bonds are bridges
// (held by no ring).
struct ChainGraph : BondLists {
    BridgeMarks bridges;
};

// Reads the lists and finds the bridges (lowest reachable discovery
// times).  False where the matrix does not hold every bond in both cells
// alike or an atom has more bonds than the lists hold: the chain search
// then searches its paths as it always has.
bool ReadChainGraph(ChainGraph& g) {
    const int n = ModelAtoms();
    g.atoms = n;
    for (int a = 1; a <= n; ++a) {
        byte* row = MatrixRowOrNil(a);
        if (!row) return false;
        int d = 0;
        bool alike = true;
        ForEachBondInRow(row, n, [&](int j, byte v) {
            if (d == kMaxNeighbours || Bond(j, a) != v) {
                alike = false;
                return;
            }
            g.bonded[a][d++] = static_cast<byte>(j);
        });
        if (!alike) return false;
        g.degree[a] = static_cast<byte>(d);
    }
    FindBridges(g, g.bridges);
    return true;
}

// Every bond between two atoms of part is a bridge of the structure: the
// part is a tree, and no path between two of its atoms leaves it.
bool OnlyBridgesInside(const ChainGraph& g, const AtomSet& part) {
    if (part.next(g.atoms) != -1) return false;
    for (int a = part.next(0); a > 0; a = part.next(a))
        for (int k = 0; k < g.degree[a]; ++k) {
            const int b = g.bonded[a][k];
            if (!part.has(static_cast<unsigned>(b)) || b > a) continue;
            if (b == a) return false;
            if (!g.bridges.IsBridge(a, b)) return false;
        }
    return true;
}

// A chain part read from the bond lists: per atom the atoms bonded to it
// inside the part, and the part's ends (atoms with at most one of them),
// ascending, as ChainEnds finds them.
struct ListedPart {
    byte inside[kMaxAtoms + 1][kMaxNeighbours];
    byte insideCount[kMaxAtoms + 1];
    byte ends[kMaxAtoms + 1];
    int endCount = 0;
};

void ReadListedPart(const ChainGraph& g, const AtomSet& part, ListedPart& t) {
    t.endCount = 0;
    for (int a = part.next(0); a > 0 && a <= g.atoms; a = part.next(a)) {
        int k = 0;
        for (int b = 0; b < g.degree[a]; ++b)
            if (part.has(g.bonded[a][b])) t.inside[a][k++] = g.bonded[a][b];
        t.insideCount[a] = static_cast<byte>(k);
        if (k <= 1) t.ends[++t.endCount] = static_cast<byte>(a);
    }
}

// The paths from one atom of a tree part to all its atoms: per atom the
// atom before it, the atoms on the path and the principal groups they
// carry (groupsOn per atom).
struct TreeWalk {
    byte up[kMaxAtoms + 1];
    int length[kMaxAtoms + 1];
    int groups[kMaxAtoms + 1];
};

void WalkTree(const ListedPart& t, const int* groupsOn, int from, TreeWalk& w) {
    byte queue[kMaxAtoms + 1];
    int head = 0, tail = 0;
    w.up[from] = 0;
    w.length[from] = 1;
    w.groups[from] = groupsOn[from];
    queue[tail++] = static_cast<byte>(from);
    while (head < tail) {
        const int x = queue[head++];
        for (int k = 0; k < t.insideCount[x]; ++k) {
            const int y = t.inside[x][k];
            if (y == w.up[x]) continue;
            w.up[y] = static_cast<byte>(x);
            w.length[y] = w.length[x] + 1;
            w.groups[y] = w.groups[x] + groupsOn[y];
            queue[tail++] = static_cast<byte>(y);
        }
    }
}

// Whether the principal groups sit alike on the branches that the classes
// cls make equal: the atoms of one class each carry as many groups, hold
// as many of their atoms and attachments and are as much a principal
// group's atom, and no group is an amine (an amine nitrogen between two
// chains is held by whichever one its perception met first).  Only then do
// two chains that a swap of equal branches maps onto one another compare
// alike at every step of the choice.
bool GroupsAlikeOnClasses(const int (&cls)[kMaxAtoms + 1]) {
    const NamingState& s = St();
    const ChainSearch& cs = Chains();
    const int atoms = ModelAtoms();
    // Per atom, one field a count: what the groups put on the atom.
    constexpr int kField = 8;
    constexpr std::uint64_t kFieldMax = 0xFF;
    enum : int { kThrough, kPrincipalAtom, kOnPath, kAttachment, kPlainAttachment, kGroupAtom };
    std::uint64_t code[kMaxAtoms + 1];
    for (int a = 1; a <= atoms; ++a)
        code[a] = std::uint64_t{cs.ThroughNitrogen[a]} << (kField * kThrough) |
                  std::uint64_t{cs.PrincipalAtoms.has(static_cast<unsigned>(a))} << (kField * kPrincipalAtom);
    auto count = [&](int a, int field) {
        if (a < 1 || a > atoms) return;
        if (((code[a] >> (kField * field)) & kFieldMax) < kFieldMax) code[a] += std::uint64_t{1} << (kField * field);
    };
    for (std::size_t p = 1; p <= s.ParentPath.size(); ++p) count(s.ParentPath[p], kOnPath);
    const int n = PrincipalCount();
    int k = 0;
    for (const GroupRecord* g = s.GroupList; g && k < n; g = g->next, ++k) {
        if (g->Code == group::kAmine) return false;
        count(g->AttachmentAtom, kAttachment);
        if (g->Variant == 0) count(g->AttachmentAtom, kPlainAttachment);
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) count(g->Atoms[i], kGroupAtom);
    }
    // The first atom met of each shared class (classes 0 .. kMaxAtoms).
    int first[kMaxAtoms + 1];
    for (int a = 1; a <= atoms; ++a)
        if (cls[a] >= 0 && cls[a] <= kMaxAtoms) first[cls[a]] = 0;
    for (int a = 1; a <= atoms; ++a) {
        const int c = cls[a];
        if (c < 0 || c > kMaxAtoms) continue;
        if (first[c] == 0) first[c] = a;
        else if (code[first[c]] != code[a]) return false;
    }
    return true;
}

// Chains that a swap of equal branches maps onto one another, in either
// direction, compare alike at every step of the choice once the groups sit
// alike on the branches: the first two of each class stand for all of them
// (two show that they tie, the first is the one the tie names), and the
// rest leave the candidates before the comparisons.  How many chains the
// first one stands for is kept in StandIn for the step that counts them.
void DropSymmetricCopies(ChainCandidateArray& c) {
    ChainSearch& cs = Chains();
    cs.StandInCount = 0;
    if (!Shortcuts().chainClasses) return;
    const int count = CandidateCount(c);
    if (count < 3 || count > kMaxTieSymmetryCandidates) return;
    if (!cs.ClassesRead) {
        BranchClasses(cs.Classes);
        cs.ClassesRead = 1;
    }
    const int (&cls)[kMaxAtoms + 1] = cs.Classes;
    auto classOf = [&](int a) { return a >= 1 && a <= kMaxAtoms ? cls[a] : -a - 1; };
    auto alike = [&](const PathRecord& a, const PathRecord& b) {
        const std::size_t len = a.Atoms.size();
        if (b.Atoms.size() != len) return false;
        bool same = true;
        for (std::size_t i = 1; i <= len && same; ++i) same = classOf(a.Atoms[i]) == classOf(b.Atoms[i]);
        if (same) return true;
        same = true;
        for (std::size_t i = 1; i <= len && same; ++i) same = classOf(a.Atoms[i]) == classOf(b.Atoms[len + 1 - i]);
        return same;
    };
    int classOfCandidate[kMaxSeniorCandidates + 1];
    int firstOfClass[kMaxSeniorCandidates + 1];
    int members[kMaxSeniorCandidates + 1];
    int classes = 0;
    for (int k = 1; k <= count; ++k) {
        int of = 0;
        for (int j = 1; j <= classes && of == 0; ++j)
            if (alike(*c[k], *c[firstOfClass[j]])) of = j;
        if (of == 0) {
            of = ++classes;
            firstOfClass[of] = k;
            members[of] = 0;
        }
        classOfCandidate[k] = of;
        ++members[of];
    }
    bool dropped = false;
    for (int j = 1; j <= classes && !dropped; ++j) dropped = members[j] > 2;
    if (!dropped || !GroupsAlikeOnClasses(cls)) return;
    ++g_shortcutsTaken.chainClasses;
    PathRecord* taken[kMaxSeniorCandidates + 1] = {};
    int seen[kMaxSeniorCandidates + 1] = {};
    int kept = 0;
    for (int k = 1; k <= count; ++k) {
        const int of = classOfCandidate[k];
        if (++seen[of] > 2) continue;
        taken[++kept] = c[k];
        if (seen[of] == 1 && members[of] > 2) {
            ++cs.StandInCount;
            cs.StandIn[cs.StandInCount] = c[k];
            cs.StandsFor[cs.StandInCount] = static_cast<byte>(members[of] - 1);
        }
    }
    for (int i = 1; i <= kMaxSeniorCandidates; ++i) c[i] = taken[i];
}

}  // namespace

// The chains the candidates left stand for (StandIn).
int ChainsStoodFor(const ChainCandidateArray& c) {
    const ChainSearch& cs = Chains();
    const int count = CandidateCount(c);
    int n = count;
    for (int k = 1; k <= count; ++k)
        for (int j = 1; j <= cs.StandInCount; ++j)
            if (cs.StandIn[j] == c[k]) n += cs.StandsFor[j] - 1;
    return n;
}



namespace {

// The chain candidates met so far, gathered part by part: the principal
// groups each atom carries (read once for all paths), and the most groups
// a chain met (best) with the longest chain that carries them.  A chain of
// fewer groups, or of as many on fewer atoms, can no longer be taken, so
// it gets no record.
struct CandidateGathering {
    int minimumGroups = 0;
    int atoms = 0;
    int groups[kMaxAtoms + 1];
    int best = 0, longestOfBest = 0;
    PathRecord* tail = nullptr;

    CandidateGathering(int minimum, int atomCount) : minimumGroups(minimum), atoms(atomCount) {
        for (int a = 1; a <= atoms; ++a) groups[a] = -1;
        tail = St().MasterChain;
        while (tail && tail->next) tail = tail->next;
    }
    int GroupsOn(int a) {
        if (a < 1 || a > atoms) return GroupsOnAtom(a);
        if (groups[a] < 0) groups[a] = GroupsOnAtom(a);
        return groups[a];
    }
    // Where principal groups were found, a chain must carry at least the
    // minimum, and at least one.
    bool TooFewGroups(int c) const { return St().GroupsFoundFlag && (c < minimumGroups || c <= 0); }
    void Keep(PathRecord* r, int c, int length) {
        r->next = nullptr;
        if (tail) tail->next = r;
        else St().MasterChain = r;
        tail = r;
        if (c > best) {
            best = c;
            longestOfBest = length;
        } else if (c == best) {
            longestOfBest = std::max(longestOfBest, length);
        }
    }
};

// A part of one atom is a chain of one atom.
void GatherLoneAtom(CandidateGathering& g, int atom) {
    PathRecord r;
    r.Atoms.push_back(static_cast<byte>(atom));
    r.Flags.push_back(0);
    r.Score = static_cast<byte>(g.GroupsOn(atom));
    if (r.Score >= g.best) g.Keep(new PathRecord(r), r.Score, 1);
}

// A tree whose every bond is a bridge of the structure: the one path
// between two ends is the walk through the tree, which the shortest-path
// search would give as well.  False when the naming stops.
bool GatherTreePaths(CandidateGathering& g, const ListedPart& part, const AtomSet& partAtoms) {
    const NamingState& s = St();
    for (int a = partAtoms.next(0); a > 0 && a <= g.atoms; a = partAtoms.next(a)) g.GroupsOn(a);
    TreeWalk walk;
    for (int i = 1; i < part.endCount; ++i) {
        WalkTree(part, g.groups, part.ends[i], walk);
        for (int j = i + 1; j <= part.endCount; ++j) {
            const int to = part.ends[j];
            const int length = walk.length[to];
            if (length > kMaxChainAtoms) {
                Fail(kErrChainTooLong);
                return false;
            }
            if (s.AbortFlag) return false;
            const int c = walk.groups[to];
            if (g.TooFewGroups(c)) continue;
            if (c < g.best || (c == g.best && length < g.longestOfBest)) continue;
            PathRecord* r = new PathRecord;
            const auto len = static_cast<std::size_t>(length);
            r->Atoms.resize(len);
            for (int x = to, p = length; p >= 1; x = walk.up[x], --p) r->Atoms[static_cast<std::size_t>(p)] = static_cast<byte>(x);
            r->Bonds.resize(len - 1);
            for (std::size_t p = 1; p < len; ++p) r->Bonds[p] = Bond(r->Atoms[p], r->Atoms[p + 1]);
            r->Score = static_cast<byte>(std::min(c, 255));
            r->Flags.resize(len);
            g.Keep(r, c, length);
        }
    }
    return true;
}

// Any other part: the shortest path from each end to every later end.
// False when the naming stops.
bool GatherSearchedPaths(CandidateGathering& g, const byte* ends, int endCount) {
    const NamingState& s = St();
    for (int i = 1; i <= endCount; ++i) {
        PathSearch search;
        if (i < endCount) SearchPathsFrom(ends[i], search);
        for (int j = i + 1; j <= endCount; ++j) {
            PathRecord r;
            PathTo(search, ends[j], r.Atoms);
            if (s.AbortFlag) return false;
            if (r.Atoms.empty()) continue;
            int c = 0;
            for (std::size_t p = 1; p <= r.Atoms.size(); ++p) c += g.GroupsOn(r.Atoms[p]);
            if (g.TooFewGroups(c)) continue;
            BondOrdersOfPath(1, r.Atoms, r.Bonds);
            if (c >= g.best) {
                r.Score = static_cast<byte>(std::min(c, 255));
                r.Flags.resize(r.Atoms.size());
                g.Keep(new PathRecord(r), c, Length(r));
            }
        }
    }
    return true;
}

// Takes the best of the list into the candidates, at most 35: the longest
// of the chains with the most groups (of all chains where none carries a
// group), then those with the most multiple bonds.
void TakeBestCandidates(ChainCandidateArray& c, int best) {
    NamingState& s = St();
    for (auto& x : c) x = nullptr;
    int longest = 0, longestBest = 0;
    for (PathRecord* r = s.MasterChain; r; r = r->next) {
        longest = std::max(longest, Length(*r));
        if (r->Score == best) longestBest = std::max(longestBest, Length(*r));
    }
    // Of the chains with the most groups only the longest stay (below), so
    // the shorter ones take no place among the candidates compared.
    auto qualifies = [&](const PathRecord& r) {
        return best == 0 ? Length(r) == longest : r.Score == best && Length(r) == longestBest;
    };
    int taken = 0;
    s.StageFlags[kStageChainCandidatesCut] = 0;
    for (PathRecord* r = s.MasterChain; r; r = r->next) {
        if (!qualifies(*r)) continue;
        if (taken == kMaxTaken) {
            s.StageFlags[kStageChainCandidatesCut] = 1;  // more candidates of equal standing than can be compared
            break;
        }
        c[++taken] = r;
    }
    if (best > 0 && taken >= 2) KeepLargest(c, Length);
    if (CandidateCount(c) >= 2) {
        int m = 0;
        const int candidates = CandidateCount(c);
        for (int i = 1; i <= candidates; ++i) m = std::max(m, BondsAbove1(*c[i]));
        if (m > 0) {
            KeepLargest(c, BondsAbove1);
            if (CandidateCount(c) >= 2) KeepMostDoubleBonds(c);
        }
    }
}

// Flags the positions of each candidate that carry a substituent: a bond to
// an atom neither on the chain nor of a principal group, read from the bond
// lists where they were read (the same cells in the same order) or along
// the position's row of the bond matrix.
void FlagSubstitutedPositions(ChainCandidateArray& c, const ChainGraph* graph) {
    const ChainSearch& cs = Chains();
    const int n = ModelAtoms();
    const int candidates = CandidateCount(c);
    for (int i = 1; i <= candidates; ++i) {
        PathRecord& r = *c[i];
        r.Flags.resize(r.Atoms.size());
        AtomSet on;
        for (std::size_t p = 1; p <= r.Atoms.size(); ++p) on.add(r.Atoms[p]);
        for (std::size_t p = 1; p <= r.Atoms.size(); ++p) {
            const int a = r.Atoms[p];
            const byte* row = InModel(a) ? MatrixRowOrNil(a) : nullptr;
            auto substituent = [&](int b) {
                const int v = row[b - 1];
                return v >= 1 && v <= 3 && !on.has(static_cast<unsigned>(b)) && !cs.PrincipalAtoms.has(b);
            };
            byte f = 0;
            if (row && graph) {
                for (int k = 0; k < graph->degree[a] && !f; ++k) f = substituent(graph->bonded[a][k]);
            } else {
                for (int b = row ? NextBondColumn(row, 1, n) : n + 1; b <= n && !f; b = NextBondColumn(row, b + 1, n))
                    f = substituent(b);
            }
            r.Flags[p] = f;
        }
    }
}

}  // namespace

void BuildChainCandidates(int minimumGroups) {
    ChainSearch& cs = Chains();
    CandidateGathering g(minimumGroups, ModelAtoms());
    // The bond lists, read once for all parts.
    ChainGraph graph;
    const bool listed = cs.Parts && ReadChainGraph(graph);
    ListedPart listedPart;
    for (AtomSetNode* part = cs.Parts; part; part = part->next) {
        if (St().GroupsFoundFlag) {
            int groups = 0;
            for (int a = part->Atoms.next(0); a > 0 && a <= g.atoms; a = part->Atoms.next(a)) groups += g.GroupsOn(a);
            if (g.TooFewGroups(groups)) continue;
        }
        byte endsFound[kMaxAtoms + 1];
        const byte* ends = endsFound;
        int endCount = 0;
        if (listed) {
            ReadListedPart(graph, part->Atoms, listedPart);
            ends = listedPart.ends;
            endCount = listedPart.endCount;
        } else {
            endCount = std::min(ChainEnds(part->Atoms, endsFound, kMaxAtoms), kMaxAtoms);
        }
        if (endCount == 1) {
            GatherLoneAtom(g, ends[1]);
            continue;
        }
        const bool walked = listed && Shortcuts().treeWalk && OnlyBridgesInside(graph, part->Atoms);
        if (walked) ++g_shortcutsTaken.treeWalk;
        const bool gathered =
            walked ? GatherTreePaths(g, listedPart, part->Atoms) : GatherSearchedPaths(g, ends, endCount);
        if (!gathered) return;
    }
    ChainCandidateArray& c = cs.Chains;
    TakeBestCandidates(c, g.best);
    DropSymmetricCopies(c);
    FlagSubstitutedPositions(c, listed ? &graph : nullptr);
}


}  // namespace lexorin

// Parent selection: the skeleton that carries most principal groups becomes
// the parent; a ring wins a tie against a chain and, without principal
// groups, rings win over chains.  Ties among rings go to the senior ring
// system criteria, ties among chains to the chain comparison below.
#include "common/thread_kept.h"
#include "lexorin/analysis/parent.h"
#include "lexorin/model/tie_record.h"
#include "lexorin/model/shortcuts.h"
#include "lexorin/model/tie_symmetry.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "lexorin/analysis/bridges.h"
#include "lexorin/analysis/groups.h"
#include "lexorin/model/errors.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/common.h"
#include "lexorin/model/descriptor_order.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/group_codes.h"
#include "lexorin/model/parent_kinds.h"
#include "lexorin/model/paths.h"

namespace lexorin {

namespace {

constexpr int kMaxTaken = kMaxSeniorCandidates - 1;  // the last slot stays nil

thread_local ChainSearch tChains;

struct RingSearch {
    RingCandidateArray Rings = {};
    int RingCount = 0;
    int GroupsOnRings = 0;
    int Best = 0;
    // Amines first: a ring atom counts only where an amine nitrogen is
    // singly bonded to it (an imino group on a ring is no amine), on every
    // ring alike; when no ring counts so, the rings are counted again
    // without the check.
    bool NitrogenCheck = true;
    bool NitrogenCheckUsed = false;
    bool Overflow = false;
};
thread_local RingSearch tRings;

GroupRecord* FirstGroup() { return St().GroupList; }

int PrincipalCount() {
    const GroupRecord* g = FirstGroup();
    return g ? g->LocantKind : 0;
}

// The number of ParentPath positions holding atom that count as a group.
int GroupsOnAtom(int atom) {
    const NamingState& s = St();
    int n = 0;
    for (std::size_t p = 1; p <= s.ParentPath.size(); ++p)
        if (s.ParentPath[p] == atom) ++n;
    if (n > 0 && FirstGroup() && FirstGroup()->Code == group::kAmine && !GroupNitrogenOnAtom(atom)) return 0;
    if (atom >= 1 && atom <= kMaxAtoms) n += tChains.ThroughNitrogen[atom];
    return n;
}

int Length(const PathRecord& r) { return static_cast<int>(r.Atoms.size()); }

int CandidateCount(const ChainCandidateArray& c) {
    int n = 0;
    while (n < kMaxSeniorCandidates && c[n + 1]) ++n;
    return n;
}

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

int BondsAbove1(const PathRecord& r) {
    int m = 0;
    for (std::size_t i = 1; i <= r.Bonds.size(); ++i)
        if (r.Bonds[i] > 1) ++m;
    return m;
}

int DoubleBonds(const PathRecord& r) {
    int m = 0;
    for (std::size_t i = 1; i <= r.Bonds.size(); ++i)
        if (r.Bonds[i] == 2) ++m;
    return m;
}

void KeepMostDoubleBonds(ChainCandidateArray& c) {
    KeepLargest(c, Length);
    KeepLargest(c, DoubleBonds);
}

bool OnChain(const PathRecord& r, int atom) {
    for (std::size_t i = 1; i <= r.Atoms.size(); ++i)
        if (r.Atoms[i] == atom) return true;
    return false;
}

// The lowest-locant compare strings of the candidates; applies := 0 when a
// candidate has no locant at all.
void ChainCompareStrings(int mode, const AtomSet& set, RecordListArray& strings, byte& applies, byte* direction) {
    ChainCandidateArray& c = tChains.Chains;
    const int n = CandidateCount(c);
    applies = 1;
    for (int i = 1; i <= n; ++i) {
        const PathRecord& r = *c[i];
        const int len = Length(r);
        LocantList forward, backward;
        if (mode == 0) {
            for (int p = 1; p <= len; ++p)
                if (set.has(r.Atoms[p])) forward.push_back(static_cast<byte>(p));
            for (int p = len; p >= 1; --p)
                if (set.has(r.Atoms[p])) backward.push_back(static_cast<byte>(len - p + 1));
        } else if (mode == 1) {
            for (int p = 1; p < len; ++p)
                if (set.has(r.Bonds[p])) forward.push_back(static_cast<byte>(p));
            for (int p = len - 1; p >= 1; --p)
                if (set.has(r.Bonds[p])) backward.push_back(static_cast<byte>(len - p));
        } else {
            for (int p = 1; p <= len; ++p)
                if (r.Flags[p] == 1) forward.push_back(static_cast<byte>(p));
            for (int p = len; p >= 1; --p)
                if (r.Flags[p] == 1) backward.push_back(static_cast<byte>(len - p + 1));
        }
        if (forward.empty()) {
            applies = 0;
            return;
        }
        int cmp = CompareLocantLists(forward, backward);
        if (direction[i] == 0) {
            strings[i] = cmp <= 0 ? forward : backward;
            if (cmp != 0) direction[i] = cmp < 0 ? 1 : 2;
        } else {
            strings[i] = direction[i] == 1 ? forward : backward;
        }
    }
}

// Keeps the chains with the lowest strings, carrying their directions along.
byte KeepLowestChains(byte applies, RecordListArray& strings, byte* direction) {
    ChainCandidateArray& c = tChains.Chains;
    if (applies == 0) return CandidateCount(c) >= 2 ? 1 : 0;
    PathRecord* before[kMaxSeniorCandidates + 1];
    std::copy(c, c + kMaxSeniorCandidates + 1, before);
    byte r = KeepLowestRecords(applies, strings, c);
    byte kept[kMaxSeniorCandidates + 1] = {};
    int k = 0;
    for (int i = 1; i <= kMaxSeniorCandidates && before[i] && c[k + 1]; ++i)
        if (before[i] == c[k + 1]) kept[++k] = direction[i];
    for (int i = 1; i <= kMaxSeniorCandidates; ++i) direction[i] = kept[i];
    return r;
}

void FreeRingSearch() { tRings = RingSearch{}; }

bool AddRing(SkeletonRecord* r) {
    if (tRings.RingCount >= kMaxSeniorCandidates) {
        tRings.Overflow = true;
        return false;
    }
    tRings.Rings[++tRings.RingCount] = r;
    return true;
}

void ClearRings() {
    for (auto& r : tRings.Rings) r = nullptr;
    tRings.RingCount = 0;
}

void KeepRingsWithMostGroups(SkeletonRecord& r) {
    const NamingState& s = St();
    int c = 0;
    const bool check = tRings.NitrogenCheck && FirstGroup() && FirstGroup()->Code == group::kAmine;
    for (int k = 1; k <= r.AtomCount && k <= kMaxRingAtoms; ++k) {
        int atom = r.AtomList[k];
        for (std::size_t p = 1; p <= s.ParentPath.size(); ++p) {
            if (s.ParentPath[p] != atom) continue;
            if (check) tRings.NitrogenCheckUsed = true;
            if (!check || GroupNitrogenOnAtom(atom)) {
                ++c;
                ++tRings.GroupsOnRings;
            }
        }
        if (atom >= 1 && atom <= kMaxAtoms) {
            c += tChains.ThroughNitrogen[atom];
            tRings.GroupsOnRings += tChains.ThroughNitrogen[atom];
        }
    }
    if (c > tRings.Best) {
        ClearRings();
        AddRing(&r);
        tRings.Best = c;
    } else if (c == tRings.Best && c > 0) {
        AddRing(&r);
    }
}

bool IsCyanateLike(const GroupRecord& g) {
    static const std::string kNames[] = {"%cyanato",        "%isocyano",
                                         "%isocyanato",     CompoundPrefix("thiocyanato"),
                                         "%isothiocyanato", CompoundPrefix("selenocyanato"),
                                         "%isoselenocyanato"};
    for (const std::string& n : kNames)
        if (g.Text == n) return true;
    return false;
}

// The carbons of a prefix-only group that are bonded to another carbon of
// the same group (the acetyl carbons of a diacetoxy-iodanyl group): a chain
// inside one prefix is never a parent chain, or the chain search would take
// it and name the prefix around it.
void HeldCarbonPairs(const GroupRecord& g, AtomSet& held) {
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
        const int a = g.Atoms[i];
        if (Element(a) != element::kCarbon || IsLinkAtom(g, a)) continue;
        for (std::size_t j = 1; j <= g.Atoms.size(); ++j) {
            const int b = g.Atoms[j];
            if (b != a && Element(b) == element::kCarbon && !IsLinkAtom(g, b) && BondValue(a, b) != 0) {
                held.add(static_cast<unsigned>(a));
                break;
            }
        }
    }
}

void BuildChainAtomSet() {
    NamingState& s = St();
    ChainSearch& cs = tChains;
    cs.ChainAtoms.clear();
    AtomSet ringAtoms;
    for (SkeletonRecord* r = s.SkeletonList; r; r = r->next)
        for (int k = 1; k <= r->AtomCount && k <= kMaxRingAtoms; ++k) ringAtoms.add(r->AtomList[k]);
    // Carbons that a prefix holds (cyanato, diacetoxy-iodanyl, the carbon of
    // a semicarbazono prefix): no parent chain, or the chain search would
    // take one and name the prefix around it ("bis-methylenesemicarbazono-
    // methane" for a semicarbazone whose own carbon carries only hydride
    // groups).
    AtomSet prefixCarbons;
    for (GroupRecord* g = s.GroupList; g; g = g->next) {
        if (IsCyanateLike(*g))
            for (std::size_t i = 1; i <= g->Atoms.size(); ++i)
                if (Element(g->Atoms[i]) == element::kCarbon) prefixCarbons.add(g->Atoms[i]);
        if (g->Code == group::kPrefixOnly) HeldCarbonPairs(*g, prefixCarbons);
        if (IsWholeHydrazonePrefix(*g))
            for (std::size_t i = 1; i <= g->Atoms.size(); ++i)
                if (Element(g->Atoms[i]) == element::kCarbon && !IsLinkAtom(*g, g->Atoms[i]))
                    prefixCarbons.add(g->Atoms[i]);
    }
    for (int a = 1; a <= ModelAtoms(); ++a)
        if (s.AtomElement[a] == element::kCarbon && !ringAtoms.has(a) && !prefixCarbons.has(a)) cs.ChainAtoms.add(a);
    cs.SavedChainAtoms = cs.ChainAtoms;
    SplitIntoComponents(cs.ChainAtoms, cs.Parts, 0, 0);
}

// The intermediate kind once the chain candidates of several principal groups
// are known: whether chains, rings or both are left to compare.
int KindAfterChains(bool rings) {
    const int chains = CandidateCount(tChains.Chains);
    using namespace parent_kind;
    if (!rings) return chains >= 2 ? kCompareChainsWithGroups : kChainWithGroups;
    const int ringCount = tRings.RingCount;
    if (chains == 0) return ringCount >= 2 ? kCompareRingsWithGroups : kRingWithGroups;
    if (tChains.Chains[1]->Score > tRings.Best) return chains >= 2 ? kCompareChainsWithGroups : kChainWithGroups;
    if (chains == 1) return ringCount >= 2 ? kCompareRingsThenChainWithGroups : kRingAgainstChainWithGroups;
    return ringCount >= 2 ? kCompareChainsThenRingsWithGroups : kCompareChainsThenRingWithGroups;
}

void RebuildChains(int minimumGroups) {
    FreeChainList();
    SplitIntoComponents(tChains.SavedChainAtoms, tChains.Parts, 0, 0);
    for (auto& c : tChains.Chains) c = nullptr;
    BuildChainCandidates(minimumGroups);
}

void FailParent(ErrorCode error) {
    Fail(error);
    FreeChainList();
    ClearRings();
}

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
    const ChainSearch& cs = tChains;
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
    ChainSearch& cs = tChains;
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

// The chains the candidates left stand for (StandIn).
int ChainsStoodFor(const ChainCandidateArray& c) {
    const ChainSearch& cs = tChains;
    const int count = CandidateCount(c);
    int n = count;
    for (int k = 1; k <= count; ++k)
        for (int j = 1; j <= cs.StandInCount; ++j)
            if (cs.StandIn[j] == c[k]) n += cs.StandsFor[j] - 1;
    return n;
}

}  // namespace

ChainSearch& Chains() { return tChains; }

bool GroupNitrogenOnAtom(int atom) {
    const NamingState& s = St();
    int n = PrincipalCount();
    int k = 0;
    for (const GroupRecord* g = s.GroupList; g && k < n; g = g->next, ++k)
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
            int x = g->Atoms[i];
            if (Element(x) == element::kNitrogen && !IsLinkAtom(*g, x) && BondValue(x, atom) == 1) return true;
        }
    return false;
}

void FreeChainList() {
    NamingState& s = St();
    FreeList(tChains.Parts);
    FreeList(s.MasterChain);
    for (auto& c : tChains.Chains) c = nullptr;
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
    const ChainSearch& cs = tChains;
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
    ChainSearch& cs = tChains;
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
        const bool gathered = listed && Shortcuts().treeWalk && OnlyBridgesInside(graph, part->Atoms)
                                  ? GatherTreePaths(g, listedPart, part->Atoms)
                                  : GatherSearchedPaths(g, ends, endCount);
        if (!gathered) return;
    }
    ChainCandidateArray& c = cs.Chains;
    TakeBestCandidates(c, g.best);
    DropSymmetricCopies(c);
    FlagSubstitutedPositions(c, listed ? &graph : nullptr);
}

bool ExcludeGroupCarbons(AtomSet& set, int chainLength) {
    const NamingState& s = St();
    const GroupRecord* first = s.GroupList;
    if (!first) return false;
    AtomSet x;
    int skip = first->LocantKind;
    const GroupRecord* g = s.GroupList;
    for (int k = 0; g && k < skip; ++k) g = g->next;
    auto inRanges = [](int code) {
        using namespace group;
        return CodeIn(code, {{kFirstCarbonAcid, kLastImidicAcid},
                             {kFirstCarbonylHalide, kCarbonimidoylHalide},
                             {kFirstAmide, kCarboxamidine},
                             {kFirstCarbohydrazide, kLastCarbohydrazide},
                             {kFirstAldehyde, kLastAldehyde}});
    };
    for (; g; g = g->next) {
        if (!inRanges(g->Code)) continue;
        int c = 0;
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
            int a = g->Atoms[i];
            if (Element(a) == element::kCarbon && !IsLinkAtom(*g, a)) {
                x.add(a);
                c = a;
            }
        }
        bool cond = false;
        if (g->Code >= group::kFirstImidicAcid && g->Code <= group::kLastImidicAcid && g->LinkAtomCount > 0) {
            for (std::size_t i = 1; i <= g->Atoms.size() && !cond; ++i) {
                int a = g->Atoms[i];
                if (Element(a) != element::kNitrogen || IsLinkAtom(*g, a)) continue;
                for (int l = 1; l <= g->LinkAtomCount && l <= kMaxLinkAtoms; ++l)
                    if (BondValue(a, g->LinkAtoms[l]) != 0) cond = true;
            }
        } else if (g->Code == group::kCarbonimidoylHalide) {
            cond = g->LinkAtomCount > 0;
        } else if (g->Code == group::kCarboxamide) {
            cond = first->Code == group::kCarboxylicAcid && chainLength <= 4;
        } else if (g->Code == group::kCarbaldehyde) {
            cond = true;
        }
        if (c != 0 && (g->Atoms.size() == 2 || cond)) {
            for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
                int a = g->Atoms[i];
                if (!InModel(a)) continue;
                byte e = s.AtomElement[a];
                if ((e == element::kNitrogen || element::IsChalcogen(e)) && BondValue(c, a) == 2) {
                    x.remove(c);
                    break;
                }
            }
        }
    }
    if (x.empty()) return false;
    set -= x;
    return true;
}

namespace {

// The locant strings the chain comparisons fill, kept by the thread.
struct ChainStrings {
    RecordListArray Strings;
};

}  // namespace

namespace {

// The chain a substituent takes from its free valence: the most open-chain
// carbons on a path from its first atom, then the most branches on it, then
// its branches at the lowest positions (each as a position byte, ascending).
struct SubstituentChain {
    int length = 0;
    std::string branches;
};

// True when a names the better substituent chain than b.
bool BetterChain(const SubstituentChain& a, const SubstituentChain& b) {
    if (a.length != b.length) return a.length > b.length;
    if (a.branches.size() != b.branches.size()) return a.branches.size() > b.branches.size();
    return a.branches < b.branches;
}

// Every path through open chain carbons outside `off` that continues `path`
// (the open-chain carbons form a tree, so the paths are as many as its
// leaves); the best of them goes to best.  `from` is the group atom that
// holds the free valence: no branch.
void BestSubstituentChain(int from, AtomSet& off, PString<kMaxChainAtoms>& path, SubstituentChain& best) {
    const NamingState& s = St();
    const int atom = path[path.size()];
    bool extended = false;
    if (path.size() < kMaxChainAtoms) {
        for (int j = 1; j <= ModelAtoms(); ++j) {
            if (off.has(static_cast<unsigned>(j)) || Element(j) != element::kCarbon || s.RingAtomSet.has(j)) continue;
            const int v = BondValue(atom, j);
            if (v < 1 || v > 3) continue;
            extended = true;
            off.add(static_cast<unsigned>(j));
            path.push_back(static_cast<byte>(j));
            BestSubstituentChain(from, off, path, best);
            path.resize(path.size() - 1);
            off.remove(static_cast<unsigned>(j));
        }
    }
    if (extended) return;
    AtomSet on;
    for (std::size_t i = 1; i <= path.size(); ++i) on.add(path[i]);
    SubstituentChain c;
    c.length = static_cast<int>(path.size());
    for (std::size_t i = 1; i <= path.size(); ++i)
        for (int j = 1; j <= ModelAtoms(); ++j) {
            const int v = BondValue(path[i], j);
            if (v >= 1 && v <= 3 && j != from && !on.has(static_cast<unsigned>(j))) c.branches.push_back(static_cast<char>(i));
        }
    if (best.length == 0 || BetterChain(c, best)) best = c;
}

// What a chain candidate leaves to the rest of the name: the atoms bonded to
// a heteroatom of its principal groups outside the chain (the N-substituent
// of an amide, the alkyl part of an ester, ...), each with the chain its
// substituent takes (a ring atom above any chain), best first, and the
// number of the chain ones that are R centres.
struct OutsideKey {
    std::vector<SubstituentChain> chains;
    int rCentres = 0;
    bool ringStart = false;
};
constexpr int kRingSubstituent = 127;  // above every chain length

OutsideKey OutsideOf(const PathRecord& chain) {
    const NamingState& s = St();
    OutsideKey key;
    AtomSet on;
    for (std::size_t i = 1; i <= chain.Atoms.size(); ++i) on.add(chain.Atoms[i]);
    const int n = PrincipalCount();
    int k = 0;
    for (const GroupRecord* g = s.GroupList; g && k < n; g = g->next, ++k) {
        // An amine nitrogen between two chains is held by one of them only:
        // what it leaves is no property of the candidate.
        if (!on.has(g->AttachmentAtom) || g->Code == group::kAmine) continue;
        AtomSet off = on, hetero;
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i)
            if (Element(g->Atoms[i]) != element::kCarbon) hetero.add(g->Atoms[i]);
        off |= hetero;
        for (int a = hetero.next(0); a > 0 && a <= ModelAtoms(); a = hetero.next(a)) {
            for (int x = 1; x <= ModelAtoms(); ++x) {
                if (off.has(static_cast<unsigned>(x)) || Element(x) != element::kCarbon || BondValue(a, x) != 1) continue;
                SubstituentChain c;
                if (s.RingAtomSet.has(x)) {
                    // A ring goes before any chain.
                    c.length = kRingSubstituent;
                    key.ringStart = true;
                } else {
                    PString<kMaxChainAtoms> path;
                    path.push_back(static_cast<byte>(x));
                    off.add(static_cast<unsigned>(x));
                    BestSubstituentChain(a, off, path, c);
                    off.remove(static_cast<unsigned>(x));
                    if (stereo::IsCipDescriptor(s.AtomCipCode[x]) &&
                        descriptor_order::IsFirstStereoCode(s.AtomCipCode[x]))
                        ++key.rCentres;
                }
                key.chains.push_back(c);
            }
        }
    }
    std::sort(key.chains.begin(), key.chains.end(), BetterChain);
    return key;
}

// <0 when a leaves the better substituents, 0 when they are alike.
int CompareOutside(const OutsideKey& a, const OutsideKey& b, bool byDescriptors) {
    for (std::size_t i = 0; i < a.chains.size() && i < b.chains.size(); ++i) {
        if (BetterChain(a.chains[i], b.chains[i])) return -1;
        if (BetterChain(b.chains[i], a.chains[i])) return 1;
    }
    if (a.chains.size() != b.chains.size()) return a.chains.size() > b.chains.size() ? -1 : 1;
    if (byDescriptors && a.rCentres != b.rCentres) return a.rCentres > b.rCentres ? -1 : 1;
    return 0;
}

// An amine nitrogen between two chains holds its attachment on one of them
// only, the one its perception met first: where that one is no candidate
// (the methyl of an N-methyl amine), the nitrogen bonded to a candidate's
// atom counts as the group on that candidate.  Group g is such an amine:
// its attachment is a lone carbon on the nitrogen (a methyl).
bool AmineOnMethyl(const GroupRecord& g) {
    return g.Code == group::kAmine && InModel(g.AttachmentAtom) && Element(g.AttachmentAtom) == element::kCarbon &&
           NeighbourCount(g.AttachmentAtom) == 1;
}

// A nitrogen of amine g, other than its link atoms, is singly bonded to atom.
bool AmineNitrogenOn(const GroupRecord& g, int atom) {
    if (atom == g.AttachmentAtom) return false;
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
        const int x = g.Atoms[i];
        if (Element(x) == element::kNitrogen && !IsLinkAtom(g, x) && BondValue(x, atom) == 1) return true;
    }
    return false;
}

// An amine nitrogen bonded to carbons on two sides (its attachment and a
// link atom, neither in a ring): it can be the group of either chain.
bool AmineBetweenChains(const GroupRecord& g) {
    if (g.Code != group::kAmine || g.LinkAtomCount == 0 || !InModel(g.AttachmentAtom)) return false;
    if (Element(g.AttachmentAtom) != element::kCarbon || St().RingAtomSet.has(g.AttachmentAtom)) return false;
    for (int l = 1; l <= g.LinkAtomCount && l <= kMaxLinkAtoms; ++l) {
        const int x = g.LinkAtoms[l];
        if (InModel(x) && Element(x) == element::kCarbon && !St().RingAtomSet.has(x)) return true;
    }
    return false;
}

// The substituents amine g gives to the name on chain candidate r: the
// atoms other than hydrogen bonded to its nitrogen off the chain (each an
// N-prefix of the name).
int AmineSubstituentsOff(const GroupRecord& g, const PathRecord& r) {
    int n = 0;
    for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
        const int x = g.Atoms[i];
        if (!InModel(x) || Element(x) != element::kNitrogen || IsLinkAtom(g, x)) continue;
        for (int j = 1; j <= ModelAtoms(); ++j) {
            const int v = BondValue(x, j);
            if (v >= 1 && v <= 3 && Element(j) != element::kHydrogen && !OnChain(r, j)) ++n;
        }
    }
    return n;
}

// Chains that every rule before leaves equal differ in what becomes of the
// rest: the candidate whose principal groups leave the better chains to
// their outside substituents (a ring before a chain; each substituent chain
// is numbered from its free valence, so "2-acyloxy-propyl" before
// "1-methyl-2-acyloxy-ethyl", "1,1-dimethyl-propyl" before
// "1,2-dimethyl-propyl"), then the one whose substituents start at R
// centres, is kept.  Candidates that stay equal are alike in every name.
void KeepByOutsideSubstituents(ChainCandidateArray& c) {
    const int count = CandidateCount(c);
    if (count < 2) return;
    OutsideKey keys[kMaxSeniorCandidates + 1];
    for (int i = 1; i <= count; ++i) keys[i] = OutsideOf(*c[i]);
    // Between substituents that start in rings the ring's own numbering
    // would decide, which this comparison does not see: there the
    // descriptors do not decide either.
    bool rings = false;
    for (int i = 1; i <= count; ++i) rings = rings || keys[i].ringStart;
    int best = 1;
    for (int i = 2; i <= count; ++i)
        if (CompareOutside(keys[i], keys[best], !rings) < 0) best = i;
    int kept = 0;
    PathRecord* taken[kMaxSeniorCandidates + 1] = {};
    for (int i = 1; i <= count; ++i)
        if (CompareOutside(keys[i], keys[best], !rings) == 0) taken[++kept] = c[i];
    for (int i = 1; i <= count; ++i) c[i] = taken[i];
}

// More equal chains than a tie names in turn: those whose own stereo
// descriptors (Z before E, then R before S, along the chain in the
// direction that reads first) already lose are dropped, so the candidates
// left do not depend on the order in which the atoms were drawn.  Within
// the bound every candidate is named and the last criteria see all of it.
void KeepByChainStereoPastBound(ChainCandidateArray& c) {
    if (ChainsStoodFor(c) <= kMaxTieCandidatesNamed) return;
    KeepChainsOfFirstStereoKey(c, CandidateCount(c), LeastChainStereoKey);
}

// The tie is reported, like every tie of the call up to kMaxTies, with one
// candidate per class of chains equal by symmetry; the candidate the call
// takes is moved to the front, where the rest of the naming takes its
// parent from.
void TakeForcedCandidate(ChainCandidateArray& c) {
    KeepByChainStereoPastBound(c);
    const int count = CandidateCount(c);
    if (count < 2) return;
    // Chains that a swap of equal branches maps onto one another, in either
    // direction (the parent's numbering is chosen later), are one candidate.
    ChainSearch& cs = tChains;
    if (!cs.ClassesRead) {
        BranchClasses(cs.Classes);
        cs.ClassesRead = 1;
    }
    const int k = TakeTieCandidateOfClassesRead(
        cs.Classes, TieKind::kParentChains, count, [&](int j) { return static_cast<int>(c[j]->Atoms.size()); },
        [&](int j, int i) { return static_cast<int>(c[j]->Atoms[static_cast<std::size_t>(i)]); }, true);
    if (k >= 2 && k <= count) std::swap(c[1], c[k]);
}

}  // namespace

void ChooseParentChain(int kind) {
    NamingState& s = St();
    ChainCandidateArray& c = tChains.Chains;
    byte direction[kMaxSeniorCandidates + 1] = {};
    common::ThreadKept<ChainStrings> kept;
    RecordListArray& strings = kept.get().Strings;
    AtomSet pathSet;
    for (std::size_t p = 1; p <= s.ParentPath.size(); ++p) pathSet.add(s.ParentPath[p]);
    byte applies = 0;
    AtomSet multiple, doubles;
    multiple.add(2);
    multiple.add(3);
    doubles.add(2);
    if (CandidateCount(c) < 2) return;
    ChainCompareStrings(0, pathSet, strings, applies, direction);
    if (!KeepLowestChains(applies, strings, direction)) return;
    ChainCompareStrings(1, multiple, strings, applies, direction);
    if (!KeepLowestChains(applies, strings, direction)) return;
    ChainCompareStrings(1, doubles, strings, applies, direction);
    if (!KeepLowestChains(applies, strings, direction)) return;
    {
        PathRecord* before[kMaxSeniorCandidates + 1];
        std::copy(c, c + kMaxSeniorCandidates + 1, before);
        byte left = KeepBestRecords(c, 1);
        byte kept[kMaxSeniorCandidates + 1] = {};
        int k = 0;
        for (int i = 1; i <= kMaxSeniorCandidates && before[i] && c[k + 1]; ++i)
            if (before[i] == c[k + 1]) kept[++k] = direction[i];
        std::copy(kept, kept + kMaxSeniorCandidates + 1, direction);
        if (!left) return;
    }
    ChainCompareStrings(2, AtomSet{}, strings, applies, direction);
    KeepLowestChains(applies, strings, direction);
    if (CandidateCount(c) < 2) return;
    // Several chains are still equal: the alphabetical order of the prefixes
    // would decide, which this version does not apply.
    s.StageFlags[kStageAlphabeticOrderIgnored] = applies;
    if (kind == parent_kind::kCompareChainsWithGroups || kind == parent_kind::kCompareChainsThenRings ||
        kind == parent_kind::kCompareChainsThenRingsWithGroups) {
        int n = PrincipalCount();
        AtomSet onCandidates;
        for (int i = 1; i <= CandidateCount(c); ++i)
            for (std::size_t p = 1; p <= c[i]->Atoms.size(); ++p) onCandidates.add(c[i]->Atoms[p]);
        const int count = CandidateCount(c);
        int score[kMaxSeniorCandidates + 1] = {};
        int k = 0;
        // Whether a group counts on a candidate through its amine nitrogen
        // depends on the group alone: an N-methyl amine, or an amine
        // nitrogen between chains, which is the group of each chain it is
        // bonded to (the attachment its perception took is no property of
        // the candidates).
        auto groupOn = [&](const GroupRecord& g, const PathRecord& r) {
            const bool throughNitrogen =
                (!onCandidates.has(g.AttachmentAtom) && AmineOnMethyl(g)) || AmineBetweenChains(g);
            for (std::size_t p = 1; p <= r.Atoms.size(); ++p)
                if (r.Atoms[p] == g.AttachmentAtom || (throughNitrogen && AmineNitrogenOn(g, r.Atoms[p])))
                    return true;
            return false;
        };
        for (const GroupRecord* g = s.GroupList; g && k < n; g = g->next, ++k) {
            if (g->Variant != 0) continue;
            for (int i = 1; i <= count; ++i)
                if (groupOn(*g, *c[i])) ++score[i];
        }
        for (int i = 1; i <= count; ++i) c[i]->Score = static_cast<byte>(std::min(score[i], 255));
        // Then the most substituent prefixes on the amine nitrogens of the
        // chain ("N,N'-bis-(2-amino-ethyl)-ethane-1,2-diamine" before
        // "N1-[2-(2-amino-ethylamino)-ethyl]-ethane-1,2-diamine").
        auto nitrogenPrefixes = [&](const PathRecord& r) {
            int m = 0, j = 0;
            for (const GroupRecord* g = s.GroupList; g && j < n; g = g->next, ++j)
                if (g->Variant == 0 && g->Code == group::kAmine && groupOn(*g, r)) m += AmineSubstituentsOff(*g, r);
            return m;
        };
        byte left = KeepBestRecords(c, 0);
        if (left) {
            KeepLargest(c, nitrogenPrefixes);
            left = CandidateCount(c) >= 2 ? 1 : 0;
            // Chains still alike give one name; the one that holds its
            // amines at their perceived attachments goes first, so the
            // locants stay those of the chain the groups were found on.
            auto held = [&](const PathRecord& r) {
                int m = 0, j = 0;
                for (const GroupRecord* g = s.GroupList; g && j < n; g = g->next, ++j)
                    if (g->Variant == 0 && OnChain(r, g->AttachmentAtom)) ++m;
                return m;
            };
            std::stable_sort(c + 1, c + 1 + CandidateCount(c),
                             [&](const PathRecord* a, const PathRecord* b) { return held(*a) > held(*b); });
        }
        if (!left) {
            s.StageFlags[kStageAlphabeticOrderIgnored] = 0;
        } else {
            int flagged = 0;
            for (std::size_t p = 1; p <= c[1]->Flags.size(); ++p)
                if (c[1]->Flags[p] == 1) ++flagged;
            s.StageFlags[kStageAlphabeticOrderIgnored] = flagged > 1 ? 1 : 0;
        }
        KeepByOutsideSubstituents(c);
    }
    TakeForcedCandidate(c);
}

namespace {

// A new selection: the parent of an earlier component forgotten, the
// candidate searches emptied.
void StartParentSelection() {
    NamingState& s = St();
    ChainSearch& cs = tChains;
    s.NumberingNoteEnabled = 0;
    s.MasterRing = nullptr;
    s.MasterChain = nullptr;  // an earlier component's chain belongs to its name tree
    FreeList(cs.Parts);
    cs = ChainSearch{};
    FreeRingSearch();
    for (auto& g : s.ParentGroups) g = nullptr;
}

// The ring skeleton that holds the charged centre, or nil.  A centre that no
// ring skeleton holds (the charge marker of an anion-only structure) leaves
// the choice to the groups.
SkeletonRecord* ChargedRingSystem() {
    const NamingState& s = St();
    if (s.CationCentre == 0 || !InModel(s.CationCentre)) return nullptr;
    for (SkeletonRecord* r = s.SkeletonList; r; r = r->next)
        for (int k = 1; k <= r->AtomCount && k <= kMaxRingAtoms; ++k)
            if (r->AtomList[k] == s.CationCentre) return r;
    return nullptr;
}

// A charged ring atom makes its ring system the parent.
void TakeChargedRing(SkeletonRecord* charged) {
    NamingState& s = St();
    tRings.Rings[1] = charged;
    tRings.RingCount = 1;
    s.ParentKind = parent_kind::kRingWithoutGroups;
    s.GroupsFoundFlag = 0;
}

bool FirstGroupIsFunctionalParent() {
    const NamingState& s = St();
    return s.GroupList && (s.GroupList->ClassLetter == group::kClassSinglePrincipal ||
                           s.GroupList->ClassLetter == group::kClassOniumPrincipal);
}

// The first group is itself the parent (unless it is a group this version
// does not name).
void TakeFunctionalParent() {
    NamingState& s = St();
    GroupRecord* g = s.GroupList;
    if (CheckUnsupportedGroup(*g)) return;
    s.ParentKind = parent_kind::kFunctionalParent;
    s.ParentGroups[1] = g;
    if (g->LinkAtomCount == 0 && (g->Text == "amine!amino" || g->ClassLetter == group::kClassOniumPrincipal))
        s.FunctionalParentZ = 1;
}

// Of several acid groups named with ester or amide parts, one attached
// through its nitrogen, where the nitrogen holds another carbon as well
// (the two N-carbons of a carbamate), is carried by each of them: which one
// its perception met first and took as the attachment is no property of
// the structure.
void MarkGroupsThroughNitrogen(int n) {
    NamingState& s = St();
    ChainSearch& cs = tChains;
    int k = 0;
    for (const GroupRecord* g = s.GroupList; g && k < n && n >= 2; g = g->next, ++k) {
        const int a = g->AttachmentAtom;
        if (g->ClassLetter != group::kClassEsterAcid || !InModel(a) || Element(a) != element::kCarbon) continue;
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
            const int x = g->Atoms[i];
            if (!InModel(x) || Element(x) != element::kNitrogen || IsLinkAtom(*g, x) || BondValue(x, a) != 1)
                continue;
            for (int j = 1; j <= ModelAtoms() && j <= kMaxAtoms; ++j)
                if (j != a && BondValue(x, j) == 1 && Element(j) == element::kCarbon &&
                    (!HasAtom(*g, j) || IsLinkAtom(*g, j)) && cs.ThroughNitrogen[j] < 255)
                    ++cs.ThroughNitrogen[j];
        }
    }
}

// The atoms that carry the first n principal groups, in ParentPath, and the
// groups' atoms in PrincipalAtoms; a carbon group attached to a carbon is
// carried by the carbon it holds.  False (the error set) when there are too
// many or none.
bool PlacePrincipalGroups(int n) {
    NamingState& s = St();
    ChainSearch& cs = tChains;
    s.ParentPath.clear();
    AtomSet links, hetero, ringAtoms;
    for (GroupRecord* g = s.GroupList; g; g = g->next) {
        for (int l = 1; l <= g->LinkAtomCount && l <= kMaxLinkAtoms; ++l) links.add(g->LinkAtoms[l]);
    }
    for (GroupRecord* g = s.GroupList; g; g = g->next)
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) {
            int a = g->Atoms[i];
            if (Element(a) != element::kCarbon && !links.has(a)) hetero.add(a);
        }
    for (SkeletonRecord* r = s.SkeletonList; r; r = r->next)
        for (int k = 1; k <= r->AtomCount && k <= kMaxRingAtoms; ++k) ringAtoms.add(r->AtomList[k]);
    int k = 0;
    for (GroupRecord* g = s.GroupList; g && k < n; g = g->next, ++k) g->FirstAttachmentAtom = g->AttachmentAtom;
    auto append = [&](int atom) {
        if (s.ParentPath.size() >= kMaxChainAtoms) {
            FailParent(kErrTooManyPrincipalGroups);
            return false;
        }
        s.ParentPath.push_back(static_cast<byte>(atom));
        return true;
    };
    k = 0;
    for (GroupRecord* g = s.GroupList; g && k < n; g = g->next, ++k) {
        for (std::size_t i = 1; i <= g->Atoms.size(); ++i) cs.PrincipalAtoms.add(g->Atoms[i]);
        int a = g->AttachmentAtom;
        if (g->ClassLetter == group::kClassParentCompound || a == 0) {
            if (a != 0 && !append(a)) return false;
            for (int l = 1; l <= g->LinkAtomCount && l <= kMaxLinkAtoms; ++l)
                if (!append(g->LinkAtoms[l])) return false;
        } else if (ringAtoms.has(a)) {
            if (!append(a)) return false;
        } else if (!hetero.has(a)) {
            g->FirstAttachmentAtom = static_cast<byte>(a);
            if (Element(a) == element::kCarbon) {
                int carbon = 0;
                for (std::size_t i = 1; i <= g->Atoms.size() && !carbon; ++i) {
                    int x = g->Atoms[i];
                    if (Element(x) == element::kCarbon && BondValue(x, a) != 0) carbon = x;
                }
                if (carbon) {
                    cs.PrincipalAtoms.remove(carbon);
                    g->AttachmentAtom = static_cast<byte>(carbon);
                    if (!append(carbon)) return false;
                } else if (!append(a)) {
                    return false;
                }
            }
        }
    }
    if (s.ParentPath.empty()) {
        FailParent(kErrUnknownGroup);
        return false;
    }
    MarkGroupsThroughNitrogen(n);
    return true;
}

// Builds the chain candidates that carry at least minimumGroups principal
// groups; false (the chain list freed) when the search failed.
bool ChainCandidatesFound(int minimumGroups) {
    BuildChainCandidates(minimumGroups);
    if (!St().AbortFlag) return true;
    FreeChainList();
    return false;
}

// The chain candidates that carry at least minimumGroups principal groups
// and the parent kind they give; the chains are built again without the
// group carbons when the longest chain keeps some (kind then re-read).
// False (the chain list freed) when the search failed.
template <class Kind>
bool ChainCandidatesOfKind(int minimumGroups, Kind kind) {
    if (!ChainCandidatesFound(minimumGroups)) return false;
    St().ParentKind = static_cast<byte>(kind());
    ChainSearch& cs = tChains;
    if (!cs.Chains[1] || Length(*cs.Chains[1]) <= 2 ||
        !ExcludeGroupCarbons(cs.SavedChainAtoms, Length(*cs.Chains[1])))
        return true;
    RebuildChains(minimumGroups);
    if (St().AbortFlag) {
        FreeChainList();
        return false;
    }
    St().ParentKind = static_cast<byte>(kind());
    return true;
}

// One principal group: its ring, else the chains through it.
bool SingleGroupCandidates() {
    NamingState& s = St();
    ChainSearch& cs = tChains;
    SkeletonRecord* holder = nullptr;
    for (SkeletonRecord* r = s.SkeletonList; r && !holder; r = r->next)
        for (int a = 1; a <= r->AtomCount && a <= kMaxRingAtoms && !holder; ++a)
            for (std::size_t p = 1; p <= s.ParentPath.size(); ++p)
                if (s.ParentPath[p] == r->AtomList[a]) holder = r;
    auto chainKind = [&] {
        return CandidateCount(cs.Chains) >= 2 ? parent_kind::kCompareChainsWithGroups
                                              : parent_kind::kChainOfSingleGroup;
    };
    if (holder) {
        tRings.Rings[1] = holder;
        tRings.RingCount = 1;
        s.ParentKind = parent_kind::kRingOfSingleGroup;
        return true;
    }
    return ChainCandidatesOfKind(1, chainKind);
}

// Several principal groups: the rings or chains that carry most.
bool ManyGroupCandidates(int n, bool rings) {
    NamingState& s = St();
    for (SkeletonRecord* r = s.SkeletonList; r; r = r->next) KeepRingsWithMostGroups(*r);
    if (tRings.NitrogenCheckUsed && tRings.RingCount == 0) {
        tRings.Best = 0;
        tRings.GroupsOnRings = 0;
        tRings.NitrogenCheck = false;
        for (SkeletonRecord* r = s.SkeletonList; r; r = r->next) KeepRingsWithMostGroups(*r);
    }
    if (tRings.Overflow) {
        FailParent(kErrTooManyRingCandidates);
        return false;
    }
    const int firstCode = FirstGroup()->Code;
    if (n - tRings.GroupsOnRings < tRings.Best && firstCode != group::kAmine) {
        s.ParentKind =
            tRings.RingCount >= 2 ? parent_kind::kCompareRingsWithGroups : parent_kind::kRingWithGroups;
        return true;
    }
    auto kind = [&] { return KindAfterChains(rings); };
    return ChainCandidatesOfKind(tRings.Best, kind);
}

// No principal groups: every ring system and chain competes.
bool CandidatesWithoutGroups(bool rings) {
    NamingState& s = St();
    ChainSearch& cs = tChains;
    s.ParentPath.clear();
    cs.PrincipalAtoms.clear();
    const bool parts = cs.Parts != nullptr;
    if (!rings && !parts) {
        FailParent(kErrUnknownGroup);
        return false;
    }
    if (!rings) {
        if (!ChainCandidatesFound(0)) return false;
        s.ParentKind = CandidateCount(cs.Chains) >= 2 ? parent_kind::kCompareChains : parent_kind::kChainOnly;
        return true;
    }
    for (SkeletonRecord* r = s.SkeletonList; r; r = r->next)
        if (!AddRing(r)) {
            FailParent(kErrTooManyRingCandidates);
            return false;
        }
    const bool manyRings = tRings.RingCount >= 2;
    if (!parts) {
        s.ParentKind = manyRings ? parent_kind::kCompareRings : parent_kind::kRingWithoutGroups;
        return true;
    }
    if (!ChainCandidatesFound(0)) return false;
    const bool manyChains = CandidateCount(cs.Chains) >= 2;
    using namespace parent_kind;
    s.ParentKind = manyChains ? (manyRings ? kCompareChainsThenRings : kCompareChainsThenOneRing)
                              : (manyRings ? kCompareRingsThenChain : kRingAgainstChain);
    return true;
}

// The ring and chain candidates of the parent and the intermediate kind
// that says what is left to compare; false when the selection ends here.
bool FindParentCandidates() {
    NamingState& s = St();
    // The chain atoms and their parts.
    BuildChainAtomSet();
    if (s.AbortFlag) {
        FreeChainList();
        return false;
    }
    const bool rings = s.SkeletonList != nullptr;
    if (s.GroupsFoundFlag == 0) return CandidatesWithoutGroups(rings);
    // With principal groups: the atoms that carry them.
    const int n = PrincipalCount();
    if (!PlacePrincipalGroups(n)) return false;
    return n <= 1 ? SingleGroupCandidates() : ManyGroupCandidates(n, rings);
}

// The comparisons the intermediate kind calls for, and the final kind;
// false when the senior ring system stays undecided.
bool SettleParentKind() {
    NamingState& s = St();
    FreeList(tChains.Parts);
    using namespace parent_kind;
    int kind = s.ParentKind;
    if (kind >= kFirstChainComparison && kind <= kLastChainComparison) {
        ChooseParentChain(kind);
        // What is left to compare once the chains are decided.
        static const byte kAfterChains[] = {kChainWithGroups,        kChainOnly,
                                            kRingAgainstChain,       kRingAgainstChainWithGroups,
                                            kCompareRingsThenChain,  kCompareRingsThenChainWithGroups};
        static_assert(sizeof kAfterChains == kLastChainComparison - kFirstChainComparison + 1);
        kind = kAfterChains[kind - kFirstChainComparison];
    }
    if (kind >= kFirstRingComparison && kind <= kLastRingComparison) {
        SeniorRingFlags flags;
        if (ChooseSeniorRingSystem(tRings.Rings, flags)) {
            FailParent(kErrSeniorRingUndecided);
            return false;
        }
        // What is left once the senior ring system is chosen.
        static const byte kAfterRings[] = {kRingWithGroups, kRingWithoutGroups, kRingAgainstChain,
                                           kRingAgainstChainWithGroups};
        static_assert(sizeof kAfterRings == kLastRingComparison - kFirstRingComparison + 1);
        kind = kAfterRings[kind - kFirstRingComparison];
    }
    // A ring against a chain: the ring wins.
    if (kind == kRingAgainstChainWithGroups) kind = kRingWithGroups;
    if (kind == kRingAgainstChain) kind = kRingWithoutGroups;
    s.ParentKind = static_cast<byte>(kind);
    return true;
}

// The chosen ring or chain becomes the master; the other candidates go.
void TakeChosenParent() {
    NamingState& s = St();
    ChainSearch& cs = tChains;
    s.MasterRing = tRings.Rings[1];
    PathRecord* chain = cs.Chains[1];
    FreePathRecords(s.MasterChain, chain);
    s.MasterChain = chain;
    for (auto& c : cs.Chains) c = nullptr;
    ClearRings();
}

}  // namespace

void SelectParentSkeleton() {
    StartParentSelection();
    if (SkeletonRecord* charged = ChargedRingSystem()) {
        TakeChargedRing(charged);
    } else if (FirstGroupIsFunctionalParent()) {
        TakeFunctionalParent();
        return;
    } else if (!FindParentCandidates()) {
        return;
    }
    if (!SettleParentKind()) return;
    TakeChosenParent();
}

}  // namespace lexorin

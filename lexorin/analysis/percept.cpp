// Ring perception: one ring per ring-closure bond, the ring systems they
// form, and the composition key of each system.
//
// The atoms are relabelled breadth first; every bond to a smaller label other
// than the tree bond to the parent closes a ring.  For each closure bond the
// search lists every ring through it that can be walked with descending steps
// (or ascending along another closure bond), and four passes then choose one
// ring per closure bond: composite rings go, equal choices are separated, and
// among rings of equal size the one with the lowest labels wins.
#include "common/thread_kept.h"
#include "lexorin/analysis/percept.h"

#include <algorithm>

#include "lexorin/analysis/bridges.h"
#include "lexorin/model/errors.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/common.h"
#include "lexorin/model/paths.h"

namespace lexorin {

namespace {

struct NeighbourList {
    byte count = 0;
    byte neighbour[kMaxNeighbours + 1] = {};  // [1..11]
    byte bond[kMaxNeighbours + 1] = {};       // the bond cell, carried along
};

struct RingSearchGraph {
    int n = 0;
    NeighbourList list[kMaxAtoms + 1];  // by label
    byte atomOf[kMaxAtoms + 1] = {};
    AtomSet roots;
};

struct RingCandidate {
    AtomSet atoms;  // labels until the last pass, then atom numbers
    byte size = 0;
    byte climb = 0;
};

using CandidateList = std::vector<RingCandidate>;  // [0] is the head

// Set order: a precedes b when the smallest label in exactly one of them is in a.
bool Precedes(const AtomSet& a, const AtomSet& b) {
    AtomSet diff = (a - b) | (b - a);
    int m = diff.next(-1);
    return m >= 0 && a.has(static_cast<unsigned>(m));
}

// Appends b with its cell value to a's list; false when the list is full.
bool AddNeighbour(NeighbourList& l, byte b, byte cell) {
    if (l.count >= kMaxNeighbours) return false;
    ++l.count;
    l.neighbour[l.count] = b;
    l.bond[l.count] = cell;
    return true;
}

// Neighbour lists by atom number (byAtom[1..n], emptied first): higher
// neighbours first, then lower ones.  Only the cells above the diagonal are
// read.
bool BuildNeighbourLists(int n, NeighbourList* byAtom) {
    for (int a = 1; a <= n; ++a) byAtom[a].count = 0;
    bool room = true;
    for (int a = 1; a <= n && room; ++a)
        ForEachBondInRow(BondRow(a) + a, n - a, [&](int j, byte cell) {  // atom a + j
            if (room && !AddNeighbour(byAtom[a], static_cast<byte>(a + j), cell)) room = false;
        });
    if (!room) return false;
    // SymmetriseAdjacency.  Atom a is never in the list of its higher
    // neighbour b yet: that list holds b's higher neighbours and the lower
    // ones before a.
    for (int a = 1; a <= n; ++a) {
        const NeighbourList& la = byAtom[a];
        for (int k = 1; k <= la.count; ++k) {
            byte b = la.neighbour[k];
            if (b <= a) continue;  // only the higher neighbours were listed so far
            if (!AddNeighbour(byAtom[b], static_cast<byte>(a), la.bond[k])) return false;
        }
    }
    return true;
}

// Breadth-first labels; the lists move to their labels, neighbours rewritten.
// Every label 1..n is given, so g needs no clearing but of its roots.
void RelabelAtomsBreadthFirst(int n, const NeighbourList* byAtom, RingSearchGraph& g) {
    g.n = n;
    g.roots.clear();
    byte labelOf[kMaxAtoms + 1] = {};
    int next = 0;
    int expand = 1;
    for (;;) {
        if (expand > next) {
            int root = 0;
            for (int a = 1; a <= n; ++a)
                if (labelOf[a] == 0) { root = a; break; }
            if (root == 0) break;
            labelOf[root] = static_cast<byte>(++next);
            g.atomOf[next] = static_cast<byte>(root);
            g.roots.add(static_cast<unsigned>(next));
        }
        int atom = g.atomOf[expand];
        // Unlabelled neighbours in ascending atom number, not in list order
        // (a list holds each neighbour once).
        const NeighbourList& l = byAtom[atom];
        byte ascending[kMaxNeighbours];
        int count = 0;
        for (int k = 1; k <= l.count && k <= kMaxNeighbours; ++k) {
            int m = count++;
            for (; m > 0 && ascending[m - 1] > l.neighbour[k]; --m) ascending[m] = ascending[m - 1];
            ascending[m] = l.neighbour[k];
        }
        for (int k = 0; k < count; ++k) {
            const byte b = ascending[k];
            if (b >= 1 && b <= n && labelOf[b] == 0) {
                labelOf[b] = static_cast<byte>(++next);
                g.atomOf[next] = b;
            }
        }
        ++expand;
    }
    for (int l = 1; l <= n; ++l) {
        g.list[l] = byAtom[g.atomOf[l]];
        for (int k = 1; k <= g.list[l].count; ++k) g.list[l].neighbour[k] = labelOf[g.list[l].neighbour[k]];
    }
}

struct ClosureBond {
    byte j = 0;  // lower label
    byte i = 0;  // upper label
};

// The closure bonds in label order, into bonds.
void ListRingClosureBonds(const RingSearchGraph& g, std::vector<ClosureBond>& bonds) {
    bonds.clear();
    for (int i = 3; i <= g.n; ++i) {
        byte lower[kMaxNeighbours];
        int count = 0;
        const NeighbourList& l = g.list[i];
        for (int k = 1; k <= l.count && k <= kMaxNeighbours; ++k)
            if (l.neighbour[k] < i) lower[count++] = l.neighbour[k];
        if (count < 2) continue;
        for (int k = 1; k < count; ++k)  // ascending; at most eleven
            for (int m = k; m > 0 && lower[m - 1] > lower[m]; --m) std::swap(lower[m - 1], lower[m]);
        for (int k = 1; k < count; ++k) bonds.push_back({lower[k], static_cast<byte>(i)});
    }
}

// The exhaustive search of the rings through one closure bond.
class CandidateSearch {
public:
    // systemOf[label]: the ring system of the label's atom (0: none).
    CandidateSearch(const RingSearchGraph& g, const std::vector<ClosureBond>& bonds, const byte* systemOf,
                    int& created, long& steps)
        : g_(g), systemOf_(systemOf), created_(created), steps_(steps) {
        for (const ClosureBond& b : bonds) up_[b.j].add(b.i);
    }

    // Candidates of (j, i), sorted; false when the search failed.
    bool Run(const ClosureBond& bond, CandidateList& out) {
        j_ = bond.j;
        i_ = bond.i;
        out_ = &out;
        system_ = systemOf_[j_];
        pathLength_ = 0;
        onPath_.clear();
        beyond_ = false;
        reachedRoot_ = false;
        PathSearch(j_, 0);
        return !failed_;
    }

private:
    bool Allowed(int a, int x) const { return x < a || up_[a].has(static_cast<unsigned>(x)); }

    bool Step() {
        if (failed_ || St().AbortFlag) { failed_ = true; return false; }
        if (++steps_ > kMaxRingSearchSteps) { failed_ = true; return false; }
        return true;
    }

    // A path that leaves the ring system of the closure bond crosses a
    // bridge and never comes back into the system, and the walk can meet it
    // only inside (to reach the part beyond, the walk would pass the path's
    // atom at the bridge).  So every path through the same atoms of the
    // system gives the walk of the first one again, whose rings are all
    // listed already: beyond the system the search stops at the first path
    // that reaches its root, and further ways out of the same atoms are not
    // taken.  The rings, their order and their flags stay those of the whole
    // search; only the steps that could find nothing are left out.
    void PathSearch(int a, byte flag) {
        if (!Step()) return;
        path_[pathLength_++] = static_cast<byte>(a);
        onPath_.add(static_cast<unsigned>(a));
        const bool root = g_.roots.has(static_cast<unsigned>(a));
        const bool inside = !beyond_;
        bool walked = false;  // a path out of the system from here has reached its root
        const NeighbourList& l = g_.list[a];
        for (int k = 1; k <= l.count && !failed_ && !reachedRoot_; ++k) {
            int x = l.neighbour[k];
            if (!Allowed(a, x) || x == i_) continue;
            if (x > a) flag = 1;
            // Beyond its root a path can never reach a root again (the
            // component has one and it is on the path): only the flag counts.
            if (root || onPath_.has(static_cast<unsigned>(x))) continue;
            if (inside && systemOf_[x] != system_) {
                if (walked) continue;
                beyond_ = true;
                PathSearch(x, flag);
                beyond_ = false;
                walked = reachedRoot_;
                reachedRoot_ = false;
            } else {
                PathSearch(x, flag);
            }
        }
        if (root && !failed_ && !reachedRoot_) {
            Walk(i_, AtomSet{}, flag);
            if (beyond_) reachedRoot_ = true;
        }
        --pathLength_;
        onPath_.remove(static_cast<unsigned>(a));
    }

    void Walk(int a, AtomSet visited, byte flag) {
        if (!Step()) return;
        visited.add(static_cast<unsigned>(a));
        if (onPath_.has(static_cast<unsigned>(a))) {
            AtomSet ring = visited;
            for (int p = 0; p < pathLength_; ++p) {
                ring.add(path_[p]);
                if (path_[p] == a) break;
            }
            Found(ring, flag);
            return;
        }
        const NeighbourList& l = g_.list[a];
        for (int k = 1; k <= l.count && !failed_; ++k) {
            int x = l.neighbour[k];
            if (!Allowed(a, x) || x == j_ || visited.has(static_cast<unsigned>(x))) continue;
            if (x > a) flag = 1;
            // Beyond a bridge out of the ring system the walk meets no atom
            // of the path.
            if (systemOf_[x] != system_) continue;
            Walk(x, visited, flag);
        }
    }

    void Found(const AtomSet& ring, byte flag) {
        for (const RingCandidate& c : *out_)
            if (c.atoms == ring) return;
        if (++created_ > kMaxRingCandidates) {
            failed_ = true;
            return;
        }
        RingCandidate c{ring, static_cast<byte>(ring.count()), flag};
        auto at = std::find_if(out_->begin(), out_->end(), [&](const RingCandidate& o) {
            return o.size > c.size || (o.size == c.size && o.climb > c.climb);
        });
        out_->insert(at, c);
    }

    const RingSearchGraph& g_;
    const byte* systemOf_;
    int& created_;
    long& steps_;
    AtomSet up_[kMaxAtoms + 1];  // up_[j]: upper labels of the closure bonds at j
    int j_ = 0, i_ = 0;
    byte system_ = 0;          // the ring system of the closure bond
    bool beyond_ = false;      // the path has left that system
    bool reachedRoot_ = false; // a path beyond the system has reached its root
    byte path_[kMaxAtoms + 1] = {};
    int pathLength_ = 0;
    AtomSet onPath_;
    CandidateList* out_ = nullptr;
    bool failed_ = false;
};

// Removes every alternative that is the union of smaller candidates.
void DropCompositeAlternatives(std::vector<CandidateList>& lists) {
    for (CandidateList& list : lists) {
        for (std::size_t r = 1; r < list.size();) {
            const AtomSet target = list[r].atoms;
            AtomSet all;
            bool composite = false;
            for (const CandidateList& other : lists) {
                for (const RingCandidate& c : other)
                    if (c.atoms.subset_of(target) && !(c.atoms == target)) {
                        all |= c.atoms;
                        if (all == target) { composite = true; break; }
                    }
                if (composite) break;
            }
            if (composite) list.erase(list.begin() + static_cast<std::ptrdiff_t>(r));
            else ++r;
        }
    }
}

// Makes the heads distinct; false when two equal heads have no alternative.
bool SeparateEqualHeads(std::vector<CandidateList>& lists) {
    const std::size_t m = lists.size();
    for (;;) {
        bool advanced = false;
        for (std::size_t g = 0; g < m && !advanced; ++g)
            for (std::size_t h = g + 1; h < m && !advanced; ++h) {
                if (!(lists[g][0].atoms == lists[h][0].atoms)) continue;
                const bool altG = lists[g].size() > 1, altH = lists[h].size() > 1;
                if (!altG && !altH) return false;
                std::size_t move;
                if (altG != altH) {
                    move = altG ? g : h;
                } else {
                    const RingCandidate& a = lists[g][1];
                    const RingCandidate& b = lists[h][1];
                    if (a.size != b.size) move = a.size < b.size ? g : h;
                    else move = Precedes(a.atoms, b.atoms) ? g : h;
                }
                lists[move].erase(lists[move].begin());
                advanced = true;
            }
        if (!advanced) return true;
    }
}

// Among the alternatives of the head's size the lowest labels win.  An
// alternative that is already another closure bond's ring is passed over, so
// that this pass cannot undo the separation of equal heads.
void PreferLowestLabels(std::vector<CandidateList>& lists) {
    for (std::size_t c = 0; c < lists.size(); ++c) {
        CandidateList& list = lists[c];
        for (std::size_t k = 1; k < list.size() && list[k].size == list[0].size; ++k) {
            if (!Precedes(list[k].atoms, list[0].atoms)) continue;
            bool taken = false;
            for (std::size_t o = 0; o < lists.size() && !taken; ++o)
                taken = o != c && lists[o][0].atoms == list[k].atoms;
            if (taken) continue;
            list[0].atoms = list[k].atoms;
            list[0].climb = list[k].climb;
        }
    }
}

// The closure bonds and each one's candidate rings, kept by the thread.
struct ClosureWork {
    std::vector<ClosureBond> Bonds;
    std::vector<CandidateList> Lists;
};

// Chooses one ring per closure bond; empty when there is none or on failure.
std::vector<FoundRing> FindRings(const RingSearchGraph& g, const byte* systemOf, int& created, long& steps) {
    std::vector<FoundRing> rings;
    // The thread keeps the closure bonds and candidate lists from call to
    // call; each call empties them before use.
    common::ThreadKept<ClosureWork> kept;
    std::vector<ClosureBond>& bonds = kept.get().Bonds;
    std::vector<CandidateList>& lists = kept.get().Lists;
    ListRingClosureBonds(g, bonds);
    if (bonds.empty()) return rings;

    lists.resize(bonds.size());
    for (CandidateList& list : lists) list.clear();
    CandidateSearch search(g, bonds, systemOf, created, steps);
    for (std::size_t b = 0; b < bonds.size(); ++b) {
        // A closure bond without any ring would leave the ring set short.
        if (!search.Run(bonds[b], lists[b]) || lists[b].empty()) {
            St().AbortFlag = 1;
            return rings;
        }
    }

    DropCompositeAlternatives(lists);
    if (!SeparateEqualHeads(lists)) {
        St().AbortFlag = 1;
        return rings;
    }
    PreferLowestLabels(lists);

    for (const CandidateList& list : lists) {
        FoundRing r;
        for (int l = list[0].atoms.next(0); l > 0 && l <= g.n; l = list[0].atoms.next(l)) r.Atoms.add(g.atomOf[l]);
        r.Size = list[0].size;
        rings.push_back(r);
    }
    return rings;
}

void ReleaseBlocks(SetBlock64** blocks) {
    for (int k = 1; k <= kRingSlots; ++k) {
        delete blocks[k];
        blocks[k] = nullptr;
    }
}

bool HeteroKeyPosition(byte element, int& position) {
    const NamingState& s = St();
    for (int h = 5; h <= 19; ++h)
        if (s.HeteroOrder[h] == element) { position = h; return true; }
    return false;
}

// Whether an atom's drawn bonds to other atoms of the model (its hydrogen
// atoms removed) add up to no more than the lower lambda valence of a
// chalcogen: at least two of a valence of 6 are then hydrogen atoms.
bool ChalcogenBondsLeaveHydrogens(int a) { return BondOrderSum(a) <= charge::kChalcogenLambdaLow; }

// The two valence corrections; false after error 263.
bool CorrectValences() {
    NamingState& s = St();
    bool ok = true;
    const int n = std::min<int>(s.AtomCount, kMaxAtoms);
    for (int a = 1; a <= n; ++a) {
        byte e = s.AtomElement[a];
        bool inRing = s.RingAtomSet.has(static_cast<unsigned>(a));
        if (e == element::kNitrogen && inRing && s.AtomValence[a] == charge::kNone) {
            int sum = 0;
            for (int b = 1; b <= n; ++b) {
                byte cell = Bond(a, b);
                if (cell == 1) sum += 1;
                else if (cell == 3) sum += 3;
                else if (cell == 2 && s.AtomElement[b] != element::kOxygen) sum += 2;
            }
            if (sum == 5) {
                Fail(kErrValency);
                ok = false;
            }
        } else if ((e == element::kSulfur || e == element::kSelenium || e == element::kTellurium) && !inRing &&
                   s.AtomValence[a] == charge::kChalcogenLambdaHigh && !ChalcogenBondsLeaveHydrogens(a)) {
            // A chain chalcogen of valence 6 drawn with its oxo and other
            // bonds (a sulfonyl) cites no valence; one whose bonds leave two
            // or more hydrogen atoms for the rest keeps it: it is a lambda6
            // sulfane (selane, tellane), no thiol, sulfide or sulfinyl group,
            // and only a group that names that valence may hold it.
            s.AtomValence[a] = charge::kNone;
        }
    }
    return ok;
}

// The neighbour lists and the relabelled graph, kept by the thread.
struct GraphWork {
    NeighbourList ByAtom[kMaxAtoms + 1];
    RingSearchGraph Graph;
};

}  // namespace

RingSystemOutline OutlineRingSystems(int atomCount) {
    RingSystemOutline out;
    const int n = std::clamp(atomCount, 0, static_cast<int>(kMaxAtoms));
    AtomSet neighbours[kMaxAtoms + 1];
    int bonds = 0;
    for (int a = 1; a <= n; ++a)
        ForEachBondInRow(BondRow(a) + a, n - a, [&](int j, byte) {  // atom a + j
            neighbours[a].add(static_cast<unsigned>(a + j));
            neighbours[a + j].add(static_cast<unsigned>(a));
            ++bonds;
        });
    for (int a = 1; a <= n; ++a)
        if (neighbours[a].count() > kMaxNeighbours) {
            out.Searchable = false;
            return out;
        }

    BondLists lists;
    lists.atoms = n;
    for (int a = 1; a <= n; ++a) {
        int d = 0;
        for (int b = neighbours[a].next(0); b > 0; b = neighbours[a].next(b)) lists.bonded[a][d++] = static_cast<byte>(b);
        lists.degree[a] = static_cast<byte>(d);
    }
    BridgeMarks marks;
    FindBridges(lists, marks);
    AtomSet acrossBridge[kMaxAtoms + 1];
    for (int a = 1; a <= n; ++a)
        if (marks.bridgeAbove[a]) {
            acrossBridge[a].add(static_cast<unsigned>(marks.above[a]));
            acrossBridge[marks.above[a]].add(static_cast<unsigned>(a));
        }
    const int parts = marks.parts;
    // Every atom but the first of each connected part is reached by one
    // tree bond; each other bond closes a ring.
    out.ClosureBonds = bonds - (n - parts);

    // The ring systems: the parts that the bonds on cycles hold together.
    AtomSet placed;
    for (int a = 1; a <= n; ++a) {
        if (placed.has(static_cast<unsigned>(a)) || (neighbours[a] - acrossBridge[a]).empty()) continue;
        AtomSet system = AtomSet::of({static_cast<unsigned>(a)});
        AtomSet frontier = system;
        while (!frontier.empty()) {
            AtomSet next;
            for (int b = frontier.next(0); b > 0; b = frontier.next(b)) next |= neighbours[b] - acrossBridge[b];
            frontier = next - system;
            system |= next;
        }
        placed |= system;
        out.LargestSystem = std::max(out.LargestSystem, system.count());
        out.Systems.push_back(system);
    }
    return out;
}

std::vector<FoundRing> BuildAdjacencyAndFindRings(int atomCount) {
    return BuildAdjacencyAndFindRings(atomCount, OutlineRingSystems(atomCount));
}

std::vector<FoundRing> BuildAdjacencyAndFindRings(int atomCount, const RingSystemOutline& outline) {
    int created = 0;
    long steps = 0;
    if (atomCount < 3) return {};
    if (atomCount > kMaxAtoms) atomCount = kMaxAtoms;
    // The thread's own lists and graph, made anew for atoms 1..atomCount.
    common::ThreadKept<GraphWork> kept;
    NeighbourList (&byAtom)[kMaxAtoms + 1] = kept.get().ByAtom;
    RingSearchGraph& g = kept.get().Graph;
    if (!BuildNeighbourLists(atomCount, byAtom)) {
        // More than 11 neighbours on one atom: the rings cannot be searched.
        St().AbortFlag = 1;
        return {};
    }
    RelabelAtomsBreadthFirst(atomCount, byAtom, g);
    // The ring system of each label, numbered from 1 in outline order.
    byte systemOfAtom[kMaxAtoms + 1] = {};
    for (std::size_t k = 0; k < outline.Systems.size() && k < kMaxAtoms; ++k) {
        const AtomSet& atoms = outline.Systems[k];
        for (int a = atoms.next(0); a > 0 && a <= atomCount; a = atoms.next(a))
            systemOfAtom[a] = static_cast<byte>(k + 1);
    }
    byte systemOf[kMaxAtoms + 1] = {};
    for (int l = 1; l <= g.n; ++l) systemOf[l] = systemOfAtom[g.atomOf[l]];
    return FindRings(g, systemOf, created, steps);
}

bool SetsShareAtom(const AtomSet& a, const AtomSet& b) {
    AtomSet both = a & b;
    for (int m = both.next(0); m > 0; m = both.next(m))
        if (m <= St().AtomCount) return true;
    return false;
}

void MergeRingSystems(SetBlock64** systems, byte& count) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (int i = 1; i <= count - 1; ++i)
            for (int j = i + 1; j <= count; ++j) {
                if (!SetsShareAtom(systems[i]->First, systems[j]->First)) continue;
                systems[i]->First |= systems[j]->First;
                delete systems[j];
                // The last slot moves into the gap and is left empty, so no
                // slot beyond the count keeps a released block.
                systems[j] = j == count ? nullptr : systems[count];
                systems[count] = nullptr;
                --count;
                merged = true;
            }
    }
}

void CountRingSystemComposition(RingSystemRec& record, const AtomSet& atoms) {
    for (int k = 1; k < kDictKeyLength; ++k) record.Key[k] = 0;
    const NamingState& s = St();
    int total = 0;
    for (int a = atoms.next(0); a > 0 && a <= kMaxAtoms; a = atoms.next(a)) {
        ++total;
        byte e = s.AtomElement[a];
        int position = 0;
        if (e == element::kCarbon) ++record.Key[2];
        else if (HeteroKeyPosition(e, position)) ++record.Key[position - 2];
    }
    record.Key[1] = static_cast<byte>(total);
}

void AppendRingSystemRecord(RingSystemRec*& list, const RingSystemRec& record) {
    auto* copy = new RingSystemRec(record);
    copy->next = nullptr;
    if (!list) { list = copy; return; }
    RingSystemRec* last = list;
    while (last->next) last = last->next;
    last->next = copy;
}

namespace {

// The error that refuses what the outline shows no name can hold, kErrNone
// when the rings may be searched: more closure bonds than rings a structure
// may have (counted only where the outline is that of one component), then
// a ring system of more atoms than a name holds.  An atom of too many
// neighbours is left to the search, which refuses it.
ErrorCode UnnameableRingsError(const RingSystemOutline& outline, bool oneComponent) {
    if (!outline.Searchable) return kErrNone;
    if (oneComponent && outline.ClosureBonds > kMaxRings) return kErrTooManySubRings;
    if (outline.LargestSystem > kMaxRingAtoms) return kErrRingSystemTooLarge;
    return kErrNone;
}

}  // namespace

bool RingSystemsMayBeNamed() {
    NamingState& s = St();
    const ErrorCode error = UnnameableRingsError(OutlineRingSystems(s.AtomCount), !s.TwoComponents);
    if (error != kErrNone) Fail(error);
    return error == kErrNone;
}

bool PerceiveRings() {
    NamingState& s = St();
    // Outputs of an earlier call that were not released yet are rebuilt.
    ReleaseBlocks(s.RingSets);
    ReleaseBlocks(s.RingSystemSets);
    if (!s.RingSystemListHead) s.RingSystemListHead = s.RingSystemList;
    FreeList(s.RingSystemListHead);
    s.RingSystemList = nullptr;
    s.RingSystemCount = 0;
    s.RingCount = 0;
    s.RingAtomSet.clear();

    // The search lists every ring through a closure bond that its paths can
    // walk, which takes twice as long with every ring of a long chain of
    // fused rings.  What the bonds alone show cannot be named is refused
    // before it: more rings than a structure may have (the search finds one
    // per closure bond), a ring system of more atoms than a name holds (its
    // atoms are those of the bonds on cycles, whichever rings are chosen).
    const RingSystemOutline outline = OutlineRingSystems(s.AtomCount);
    if (const ErrorCode error = UnnameableRingsError(outline, true); error != kErrNone) {
        Fail(error);
        // Too many rings is told by AbortFlag alone, as after the search.
        return error == kErrTooManySubRings;
    }

    std::vector<FoundRing> rings = BuildAdjacencyAndFindRings(s.AtomCount, outline);
    if (s.AbortFlag) {
        Fail(kErrRingAnalysis);
        return false;
    }

    int k = 0;
    for (const FoundRing& r : rings) {
        ++k;
        if (k > kMaxRings) {
            Fail(kErrTooManySubRings);
            s.RingCount = kMaxRings;
            s.RingSystemCount = kMaxRings;
            return true;  // only AbortFlag tells the failure, as for the caller of a stage
        }
        s.RingSets[k] = NewZeroBlock64();
        s.RingSets[k]->First = r.Atoms;
        s.RingAtomSet |= r.Atoms;
        s.RingSystemSets[k] = NewZeroBlock64();
        s.RingSystemSets[k]->First = r.Atoms;
    }
    s.RingCount = static_cast<byte>(k);
    s.RingSystemCount = static_cast<byte>(k);
    MergeRingSystems(s.RingSystemSets, s.RingSystemCount);

    for (int sys = 1; sys <= s.RingSystemCount; ++sys) {
        SetBlock64& block = *s.RingSystemSets[sys];
        block.Second.clear();
        RingSystemRec rec;
        CountRingSystemComposition(rec, block.First);
        if (rec.AtomCount() > kMaxRingAtoms) {
            Fail(kErrRingSystemTooLarge);
            return false;
        }
        rec.SystemNumber = static_cast<byte>(sys);
        for (int r = 1; r <= s.RingCount; ++r)
            if (s.RingSets[r]->First.subset_of(block.First)) {
                block.Second.add(static_cast<unsigned>(r));
                ++rec.Key[0];
            }
        AppendRingSystemRecord(s.RingSystemList, rec);
    }

    if (!s.RingAtomSet.empty()) return CorrectValences();
    return true;
}

}  // namespace lexorin

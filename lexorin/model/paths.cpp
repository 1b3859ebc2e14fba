// Paths and connectivity over the molecule model.
#include "lexorin/model/paths.h"

#include "lexorin/model/errors.h"
#include "lexorin/model/state.h"

namespace lexorin {

namespace {

// Removes the bond a-b (both cells) and gives back what the cells held.
struct CutBond {
    int a, b;
    byte ab, ba;
    CutBond(int a_, int b_) : a(a_), b(b_), ab(Bond(a_, b_)), ba(Bond(b_, a_)) {}
    void cut() { Bond(a, b) = 0; Bond(b, a) = 0; }
    void restore() { Bond(a, b) = ab; Bond(b, a) = ba; }
};

}  // namespace

void InitDistanceTable(DistanceTable& table) {
    for (int i = 1; i <= ModelAtoms(); ++i) table.slot[i] = DistanceSlot{};
}

bool AllSettled(const DistanceTable& table) {
    for (int i = 1; i <= ModelAtoms(); ++i)
        if (table.slot[i].distance == kNoDistance) return false;
    return true;
}

namespace {

// A Dijkstra-type search whose relaxation tests the distance plus 1 but stores
// the distance plus the bond value, and which stops as soon as every atom has
// a distance (or, when `stopAt` is an atom, once that atom is settled).  The
// paths the ring and chain namers have always been given come from exactly
// this search, so it is kept as it is rather than made textbook.  Since every
// bond value is at least 1, an atom's distance and predecessor never change
// once it is settled, so a search run on past one target gives that target
// the same path as a search stopped at it.
void RunSearch(int from, int stopAt, DistanceTable& t) {
    const int n = ModelAtoms();
    // The atoms j bonded to each atom c (cells Bond(j, c)), ascending, read
    // when c is settled.  When every nonzero cell equals its mirror cell, as
    // the model writes bonds, they are the nonzero cells of row c, which are
    // read once for all atoms; else column c is read cell by cell.
    constexpr int kListed = 16;  // bonds of one atom the lists hold
    byte listAtom[kMaxAtoms + 1][kListed];
    byte listValue[kMaxAtoms + 1][kListed];
    byte listCount[kMaxAtoms + 1];
    bool byRows = true;
    for (int c = 1; c <= n && byRows; ++c) {
        int count = 0;
        ForEachBondInRow(BondRow(c), n, [&](int j, byte v) {
            if (count == kListed || BondRow(j)[c - 1] != v) {
                byRows = false;
                return;
            }
            listAtom[c][count] = static_cast<byte>(j);
            listValue[c][count++] = v;
        });
        listCount[c] = static_cast<byte>(count);
    }
    byte columnAtom[kMaxAtoms];
    byte columnValue[kMaxAtoms];
    const byte* bonded = nullptr;
    const byte* value = nullptr;
    int count = 0;
    auto readBonds = [&](int c) {
        if (byRows) {
            bonded = listAtom[c];
            value = listValue[c];
            count = listCount[c];
            return;
        }
        count = 0;
        for (int j = 1; j <= n; ++j) {
            byte v = BondRow(j)[c - 1];
            if (v != 0) {
                columnAtom[count] = static_cast<byte>(j);
                columnValue[count++] = v;
            }
        }
        bonded = columnAtom;
        value = columnValue;
    };

    InitDistanceTable(t);
    t.slot[from] = {0, from, 1};
    int reached = 1;  // atoms with a distance
    // The unsettled atoms with a distance, in no order.
    byte frontier[kMaxAtoms];
    int frontierCount = 0;
    int cur = from;
    readBonds(cur);
    for (int e = 0; e < count; ++e) {
        const int j = bonded[e];
        if (!t.slot[j].settled) {
            if (t.slot[j].distance == kNoDistance) {
                ++reached;
                frontier[frontierCount++] = static_cast<byte>(j);
            }
            t.slot[j].distance = value[e];
            t.slot[j].predecessor = cur;
        }
    }
    for (;;) {
        // The unsettled atom of lowest distance, the lowest numbered of equals.
        int next = 0, at = -1;
        std::int32_t lowest = kNoDistance;
        for (int f = 0; f < frontierCount; ++f) {
            const int j = frontier[f];
            if (t.slot[j].distance < lowest || (t.slot[j].distance == lowest && j < next)) {
                lowest = t.slot[j].distance;
                next = j;
                at = f;
            }
        }
        // No unsettled atom can be reached any more: the rest lies in another
        // part.  Searching on would never end.
        if (next == 0) break;
        frontier[at] = frontier[--frontierCount];
        cur = next;
        t.slot[cur].settled = 1;
        readBonds(cur);
        for (int e = 0; e < count; ++e) {
            const int j = bonded[e];
            if (t.slot[cur].distance + 1 < t.slot[j].distance) {
                if (t.slot[j].distance == kNoDistance) {
                    ++reached;
                    frontier[frontierCount++] = static_cast<byte>(j);
                }
                t.slot[j].distance = t.slot[cur].distance + value[e];
                t.slot[j].predecessor = cur;
            }
        }
        if (cur == stopAt || reached == n) break;
    }
}

}  // namespace

void SearchPathsFrom(int from, PathSearch& search) {
    search.from = InModel(from) ? from : 0;
    if (search.from) RunSearch(from, 0, search.table);
}

void PathTo(const PathSearch& search, int to, AtomPath& path, int capacity) {
    path.clear();
    if (!search.from || !InModel(to)) return;
    if (capacity > kMaxChainAtoms) capacity = kMaxChainAtoms;
    if (capacity < 1) capacity = 1;
    const DistanceTable& t = search.table;
    if (t.slot[to].distance == kNoDistance) return;  // unreachable

    // The atoms from `to` back to the start, then written from the start:
    // the first `capacity` of them.
    byte back[kMaxChainAtoms];
    int k = 0;
    back[k++] = static_cast<byte>(to);
    auto write = [&] {
        for (int i = k - 1; i >= 0 && path.size() < static_cast<std::size_t>(capacity); --i) path.push_back(back[i]);
    };
    int cur = to;
    while (t.slot[cur].distance != 0) {
        if (k == kMaxChainAtoms) {
            write();
            Fail(kErrChainTooLong);
            return;
        }
        int pred = t.slot[cur].predecessor;
        if (!InModel(pred)) { path.clear(); return; }  // cannot happen for a reached atom
        back[k++] = static_cast<byte>(pred);
        cur = pred;
    }
    write();
}

void ShortestPath(int from, int to, AtomPath& path, int capacity) {
    path.clear();
    if (!InModel(from) || !InModel(to)) return;
    PathSearch search;
    search.from = from;
    RunSearch(from, to, search.table);
    PathTo(search, to, path, capacity);
}

void SplitIntoComponents(const AtomSet& atoms, AtomSetNode*& list, int mode, int atom) {
    const int n = ModelAtoms();
    AtomSet rest = atoms;
    while (!rest.empty()) {
        int a = rest.next(-1);
        AtomSet part;
        part.add(a);
        if (InModel(a)) {
            // Depth first with an explicit stack of atoms still to visit.
            int stack[kMaxAtoms + 1];
            int top = 0;
            stack[top++] = a;
            while (top > 0) {
                int v = stack[--top];
                // The new bonded atoms of the rest, pushed high to low so that
                // they are visited low first.
                byte found[kMaxAtoms];
                int count = 0;
                ForEachBondInRow(BondRow(v), n, [&](int j, byte) {
                    if (rest.has(j) && !part.has(j)) found[count++] = static_cast<byte>(j);
                });
                while (count > 0) {
                    const int j = found[--count];
                    part.add(j);
                    stack[top++] = j;
                }
            }
        }
        rest -= part;
        if (mode == 0 || (mode == 1 && atom >= 0 && part.has(static_cast<unsigned>(atom))))
            AppendAtomSet(list, part);
    }
}

void PartHolding(const AtomSet& atoms, int atom, AtomSet& part) {
    part.clear();
    if (atom < 0 || !atoms.has(static_cast<unsigned>(atom))) return;
    part.add(static_cast<unsigned>(atom));
    if (!InModel(atom)) return;
    const int n = ModelAtoms();
    int stack[kMaxAtoms + 1];
    int top = 0;
    stack[top++] = atom;
    while (top > 0) {
        const int v = stack[--top];
        ForEachBondInRow(BondRow(v), n, [&](int j, byte) {
            if (atoms.has(j) && !part.has(j)) {
                part.add(j);
                stack[top++] = j;
            }
        });
    }
}

void BondOrdersOfPath(int isChain, const AtomPath& path, PString<kMaxChainAtoms>& bonds) {
    // The values gathered first and written at once (a path holds at most
    // kMaxChainAtoms atoms, so as many bonds with the closing one).
    byte values[kMaxChainAtoms];
    std::size_t count = 0;
    const std::size_t len = path.size();
    for (std::size_t i = 1; i + 1 <= len && count < kMaxChainAtoms; ++i)
        values[count++] = static_cast<byte>(BondValue(path[i], path[i + 1]));
    if (isChain == 0 && len > 0 && count < kMaxChainAtoms)
        values[count++] = static_cast<byte>(BondValue(path[len], path[1]));
    bonds.assign(values, count);
}

void RingPathsAtAtom(int atom, AtomListView candidates, AtomPath& path1, AtomPath& path2) {
    path1.clear();
    path2.clear();
    int b1 = 0;
    for (int i = 1; i <= candidates.count && !b1; ++i)
        if (BondValue(atom, candidates[i]) != 0) b1 = candidates[i];
    if (!b1) return;
    CutBond c1(atom, b1);
    c1.cut();
    ShortestPath(atom, b1, path1, kMaxChainAtoms);
    c1.restore();

    int b2 = 0;
    for (int i = 1; i <= candidates.count && !b2; ++i)
        if (candidates[i] != b1 && BondValue(atom, candidates[i]) != 0) b2 = candidates[i];
    if (!b2) return;
    CutBond c2(atom, b2);
    c2.cut();
    ShortestPath(atom, b2, path2, kMaxChainAtoms);
    c2.restore();
}

void ThreeBranchPaths(int first, int second, AtomListView candidates, AtomPath& path1, AtomPath& path2,
                      AtomPath& path3) {
    AtomPath* paths[3] = {&path1, &path2, &path3};
    for (AtomPath* p : paths) p->clear();
    if (!InModel(first)) return;
    CutBond* cuts[3] = {};
    CutBond store[3] = {CutBond(first, first), CutBond(first, first), CutBond(first, first)};
    int found = 0;
    for (int i = 1; i <= candidates.count && found < 3; ++i)
        if (BondValue(first, candidates[i]) != 0) {
            store[found] = CutBond(first, candidates[i]);
            cuts[found] = &store[found];
            ++found;
        }
    for (int k = 0; k < found; ++k) cuts[k]->cut();
    for (int k = 0; k < found; ++k) {
        cuts[k]->restore();
        ShortestPath(first, second, *paths[k], kMaxChainAtoms);
        cuts[k]->cut();
    }
    for (int k = found - 1; k >= 0; --k) cuts[k]->restore();
}

namespace {

// The atoms j of the set among 1..n with a bond cell Bond(a, j); a is a model atom.
int BondsInside(int a, const AtomSet& atoms, int n) {
    int inside = 0;
    ForEachBondInRow(BondRow(a), n, [&](int j, byte) {
        if (atoms.has(j)) ++inside;
    });
    return inside;
}

}  // namespace

int ChainEnds(const AtomSet& atoms, byte* ends, int capacity) {
    const int n = ModelAtoms();
    int count = 0;
    for (int a = 1; a <= n; ++a) {
        if (!atoms.has(a)) continue;
        const int inside = BondsInside(a, atoms, n);
        if (inside <= 1) {
            ++count;
            if (ends && count <= capacity) ends[count] = static_cast<byte>(a);
        }
    }
    return count;
}

void BranchAtoms(AtomSet& result, const AtomSet& atoms) {
    const int n = ModelAtoms();
    AtomSet out;
    for (int a = 1; a <= n; ++a) {
        if (!atoms.has(a)) continue;
        if (BondsInside(a, atoms, n) >= 3) out.add(a);
    }
    result = out;
}

bool HasDoubleBondInto(int atom, const AtomSet& atoms) {
    if (!InModel(atom)) return false;
    for (int j = 1; j <= ModelAtoms(); ++j)
        if (j != atom && atoms.has(j) && Bond(atom, j) == 2) return true;
    return false;
}

void CountBondsInSet(const AtomSet& atoms, byte counts[4]) {
    counts[1] = counts[2] = counts[3] = 0;
    const int n = ModelAtoms();
    for (int i = 1; i <= n; ++i) {
        if (!atoms.has(i)) continue;
        for (int j = i + 1; j <= n; ++j) {
            if (!atoms.has(j)) continue;
            byte v = Bond(i, j);
            if (v >= 1 && v <= 3) ++counts[v];
        }
    }
}

void HeteroatomSets(int atomCount, const byte* atomList, AtomSet& senior, AtomSet& all) {
    const NamingState& s = St();
    senior.clear();
    all.clear();
    if (!atomList) return;
    if (atomCount > kMaxRingAtoms) atomCount = kMaxRingAtoms;
    auto element = [&](int i) -> int {
        byte a = atomList[i];
        return (a >= 1 && a <= kMaxAtoms) ? s.AtomElement[a] : 0;
    };
    bool seniorFound = false;
    for (int e = 1; e <= 19; ++e) {
        for (int i = 1; i <= atomCount; ++i)
            if (element(i) == s.HeteroOrder[e] && s.HeteroOrder[e] != 0) {
                all.add(atomList[i]);
                if (!seniorFound) senior.add(atomList[i]);
            }
        if (!senior.empty()) seniorFound = true;
    }
}

}  // namespace lexorin

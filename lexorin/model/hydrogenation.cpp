// Ring hydrogenation state: saturated ring atoms, atoms outside the mancude
// double-bond system, and the pairing of the rest into double bonds.
#include "lexorin/model/hydrogenation.h"

#include <cstdint>

#include "lexorin/model/errors.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/common.h"
#include "lexorin/model/paths.h"
#include "lexorin/model/state.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

using namespace element;

namespace {

int CodeOf(int a) { return InModel(a) ? St().AtomValence[a] : 0; }

bool Is(int e, std::initializer_list<int> elements) {
    for (int x : elements)
        if (x == e) return true;
    return false;
}

// Sum of the bond values from a to the atoms of the set.
int BondsTo(int a, const AtomSet& set) {
    int sum = 0;
    for (int j = 1; j <= ModelAtoms(); ++j)
        if (set.has(j)) sum += BondValue(a, j);
    return sum;
}

int ListCount(const SkeletonRecord& r) { return r.AtomCount <= kMaxRingAtoms ? r.AtomCount : kMaxRingAtoms; }

bool Dictionary(const SkeletonRecord& r) { return r.SkeletonType >= skeleton_type::kFirstDictionaryNamed && r.SkeletonType <= skeleton_type::kLastDictionaryNamed; }

bool HeavyChalcogenAboveTwo(int a) { return Is(Element(a), {kSulfur, kSelenium, kTellurium}) && CodeOf(a) > 2; }

// The link-atom rule for an atom bonded to another member of an assembly.
void LinkAtomRule(int a, const AtomSet& A, const AtomSet& R, const AtomSet& links, const AtomSet& C,
                  const AtomSet& G, byte ownAtom, byte bondOrder, AtomSet& S) {
    if (IsClassT(a)) {
        if (!HasDoubleBondInto(a, A)) S.add(a);
        return;
    }
    if (!IsClassQ(a)) return;
    int v = QCapacity(a) - BondsTo(a, R) - BondsTo(a, links - A);
    if (v <= 2) S.add(a);
    if (a == ownAtom && v - bondOrder <= 2) S.add(a);
    if (C.has(a)) {
        v -= BondsTo(a, G);
        if (v <= 2) S.add(a);
    }
}

}  // namespace

bool IsClassT(int a) {
    const int e = Element(a), k = CodeOf(a);
    return (Is(e, {kBoron, kNitrogen, kPhosphorus, kArsenic, kAntimony, kBismuth}) && k <= 1) ||
           (Is(e, {kChlorine, kBromine, kIodine}) && k == 3) || (Is(e, {kSilicon, kGermanium, kTin, kLead}) && k == 1);
}

bool IsClassQ(int a) {
    const int e = Element(a), k = CodeOf(a);
    return (Is(e, {kCarbon, kSilicon, kGermanium, kTin, kLead}) && k == 0) ||
           (Is(e, {kSulfur, kSelenium, kTellurium}) && (k == 4 || k == 6)) ||
           (Is(e, {kPhosphorus, kArsenic, kAntimony, kBismuth}) && k == 5) ||
           (Is(e, {kChlorine, kBromine, kIodine}) && (k == 5 || k == 7));
}

bool IsClassD(int a) {
    const int e = Element(a), k = CodeOf(a);
    if (Is(e, {kSulfur, kSelenium, kTellurium}) && k > 2) return false;
    return Is(e, {kOxygen, kFluorine, kSulfur, kSelenium, kTellurium, kMercury}) ||
           (Is(e, {kBoron, kChlorine, kBromine, kIodine}) && k == 1);
}

int QCapacity(int a) {
    int k = CodeOf(a);
    return k <= 4 ? 4 : k;
}

void FindSaturatedRingAtoms(const SkeletonRecord& record, const AtomSet& ringAtoms, const AtomSet& groupAtoms,
                            const AtomSet& groupAttachments, AtomSet linkAtoms, byte parentAtom, byte excludedAtom,
                            AtomSet& result) {
    const NamingState& s = St();
    const AtomSet& A = ringAtoms;
    const AtomSet& G = groupAtoms;
    const AtomSet& C = groupAttachments;
    const AtomSet& D = linkAtoms;
    const int n = ListCount(record);
    const int atoms = ModelAtoms();

    AtomSet list;
    for (int i = 1; i <= n; ++i) list.add(record.AtomList[i]);
    for (int i = 1; i <= n; ++i) {
        int a = record.AtomList[i], doubles = 0;
        for (int j = 1; j <= atoms; ++j)
            if (j != a && list.has(j) && BondValue(a, j) == 2) ++doubles;
        if (doubles > 1) {
            Fail(kErrCumulatedRingBonds);
            return;
        }
    }

    AtomSet fusion;
    if (Dictionary(record)) {
        BranchAtoms(fusion, A);
        fusion.remove(excludedAtom);
    }

    AtomSet out;
    for (int i = 1; i <= n; ++i) {
        const int a = record.AtomList[i];
        if (record.MarkedAtomsA.has(a) || !InModel(a)) continue;
        int sum = 0;
        bool attached = false;
        for (int j = 1; j <= atoms; ++j) {
            const int v = BondValue(a, j);
            // A bond the name tree restored counts as its order, and as a
            // bond to an attached atom.
            const bool restored = v == Cell(BondCell::kRestoredSingle) || v == Cell(BondCell::kRestoredDouble);
            if (A.has(j) || G.has(j) || D.has(j) || j == parentAtom || restored) {
                if (restored) {
                    sum += v - (Cell(BondCell::kRestoredSingle) - Cell(BondCell::kSingle));
                    attached = true;
                } else {
                    sum += v;
                }
            }
            if (j == parentAtom && v != 0) attached = true;
        }
        if (HasDoubleBondInto(a, A)) continue;

        bool saturated = false;
        const int e = Element(a), k = CodeOf(a);
        if (IsClassT(a)) {
            saturated = sum < 3 ||
                        (s.HeteroGroupFlag != 0 && Is(e, {kPhosphorus, kArsenic, kAntimony, kBismuth}) && C.has(a));
        } else if (IsClassQ(a)) {
            const bool x = C.has(a) || D.has(a) || fusion.has(a) || attached;
            switch (sum) {
            case 2: saturated = true; break;
            case 3: saturated = ((k < 2 || k == 4) && x) || (k >= 5 && k <= 7); break;
            case 4: saturated = (k == 5 && x) || (s.HeteroGroupFlag != 0 && k == 4 && C.has(a)) || k == 6 || k == 7; break;
            case 5: saturated = (k == 6 && x) || k == 7; break;
            case 6: saturated = k == 7 && x; break;
            default: break;
            }
        }
        if (saturated) out.add(a);
    }
    out.remove(excludedAtom);
    result = out;
}

void AnalyseRingHydrogens(const RingHydrogenSetting& in, AtomSet& S, AtomSet& I) {
    const NamingState& st = St();
    const SkeletonRecord& record = in.record;
    const byte bondOrder = in.bondOrder, ownAtom = in.ownAtom, excludedAtom = in.excludedAtom;
    const AtomSet& A = in.ringAtoms;
    const AtomSet& C = in.groupAttachments;
    const AtomSet& G = in.groupAtoms;
    const AtomSet& linkA = in.linkAtomsA;
    const AtomSet& linkB = in.linkAtomsB;
    const int n = ListCount(record);
    const int atoms = ModelAtoms();
    const AtomSet R = Dictionary(record) ? record.MarkedAtomsA : AtomSet{};
    auto at = [&](int i) -> int { return record.AtomList[i]; };

    // The start atom of a substitute ring system takes no part.
    S.clear();
    if (st.NonAlgoResultCode != kDictionaryNameStands) S.add(excludedAtom);

    // Two-bonded atoms.
    for (int i = 1; i <= n; ++i) {
        const int a = at(i);
        if (!R.has(a) && IsClassD(a) && !HasDoubleBondInto(a, A)) S.add(a);
        if (HeavyChalcogenAboveTwo(a)) S.remove(a);
    }

    // The link atoms of an assembly member.
    if (in.mode == 0) {
        const AtomSet links = linkA | linkB;
        for (int a : {static_cast<int>(record.PrevLinkAtom), static_cast<int>(record.NextLinkAtom)})
            if (a != 0 && !R.has(a)) LinkAtomRule(a, A, R, links, C, G, ownAtom, bondOrder, S);
    }

    if (in.isParentNode == 0) {
        // A substituent ring: its own atom carries the bond to the parent.
        const int o = ownAtom;
        if (!R.has(o)) {
            if (IsClassQ(o)) {
                int v = QCapacity(o) - BondsTo(o, R);
                if (v - bondOrder <= 2) S.add(o);
            } else if (IsClassT(o) && !HasDoubleBondInto(o, A)) {
                S.add(o);
            }
        }
    } else {
        // The parent ring: atoms that carry groups.
        for (int i = 1; i <= n; ++i) {
            const int a = at(i);
            if (R.has(a)) continue;
            if (C.has(a) && IsClassT(a) && !HasDoubleBondInto(a, A)) S.add(a);
            if (IsClassQ(a) && QCapacity(a) - BondsTo(a, R) - BondsTo(a, G) <= 2) S.add(a);
        }
    }

    // Fusion atoms of dictionary and fused systems.
    if (Dictionary(record)) {
        AtomSet F;
        BranchAtoms(F, A);
        F -= R;
        AtomSet L = C | linkA | linkB;
        L.add(ownAtom);
        AtomSet list;
        for (int i = 1; i <= n; ++i) list.add(at(i));
        for (int a = F.next(-1); a >= 0; a = F.next(a)) {
            if (IsClassT(a)) {
                if (!HasDoubleBondInto(a, A)) S.add(a);
            } else if (IsClassQ(a)) {
                int bonded = 0;
                for (int j = 1; j <= atoms; ++j)
                    if (list.has(j) && BondValue(a, j) != 0) ++bonded;
                if (L.has(a)) {
                    if (a == ownAtom && bondOrder == 2) ++bonded;
                    if (C.has(a))
                        for (int j = 1; j <= atoms; ++j)
                            if (G.has(j) && BondValue(a, j) > 1) ++bonded;
                    if (QCapacity(a) - bonded <= 1) S.add(a);
                } else if (bonded == QCapacity(a)) {
                    S.add(a);
                }
            }
        }
        if (!R.empty()) {
            const AtomSet W = A - S - R;
            for (int i = 1; i <= n; ++i) {
                const int a = at(i);
                if (W.has(a) && IsClassQ(a) && QCapacity(a) - BondsTo(a, R) <= 2) S.add(a);
            }
        }
    }

    // Atoms between two excluded atoms carry implied hydrogen.
    I = S;
    if (!S.empty()) {
        for (int i = 1; i <= n; ++i) {
            const int a = at(i);
            if (S.has(a) || R.has(a) || !InModel(a)) continue;
            int inS = 0, outS = 0;
            for (int j = 1; j <= atoms; ++j) {
                if (!A.has(j) || BondValue(a, j) == 0) continue;
                if (S.has(j)) ++inS;
                else ++outS;
            }
            if (inS < 2) continue;
            if (record.SkeletonType == skeleton_type::kSmallHeteroMonocycle || (Dictionary(record) && outS == 0)) I.add(a);
        }
    }
    // Implied-hydrogen atoms cannot take a ring double bond either.
    S |= I;
}

namespace {

// The bonds among the atoms of a list, read once: partner[i][1..partners[i]]
// are the list positions k, ascending, whose atoms are bonded to the i-th.
struct PairTable {
    int count = 0;
    byte atom[kMaxRingAtoms + 1] = {};
    byte partners[kMaxRingAtoms + 1] = {};
    byte partner[kMaxRingAtoms + 1][kMaxRingAtoms + 1];
};

void FillPairTable(PairTable& t, int atomCount, const byte* atomList) {
    if (atomCount > kMaxRingAtoms) atomCount = kMaxRingAtoms;
    if (atomCount < 0) atomCount = 0;
    t.count = atomCount;
    for (int i = 1; i <= atomCount; ++i) t.atom[i] = atomList[i];
    for (int i = 1; i <= atomCount; ++i) {
        t.partners[i] = 0;
        for (int k = 1; k <= atomCount; ++k)
            if (BondValue(t.atom[i], t.atom[k]) != 0) t.partner[i][++t.partners[i]] = static_cast<byte>(k);
    }
}

// The greedy pairing over a filled table.  Each bonded partner of an atom
// starts the count afresh, so only the last partner in list order decides the
// score: it alone is followed.  A start atom scores 1, 2 with that partner,
// and one more for each further pair of listed atoms of R, so never more than
// 1 + half the listed atoms of R.
void PairAtomsIn(const PairTable& t, AtomSet& R, int mode, byte& score, byte& best) {
    const int n = t.count;
    for (int i = 1; i <= n && !R.empty(); ++i) {
        const int a = t.atom[i];
        if (!R.has(a)) continue;
        score = 1;
        R.remove(a);
        int last = 0;
        for (int p = t.partners[i]; p >= 1; --p)
            if (R.has(t.atom[t.partner[i][p]])) {
                last = t.partner[i][p];
                break;
            }
        if (last) {
            AtomSet T = R;
            T.remove(t.atom[last]);
            score = 2;
            for (int c = 1; c <= n && !T.empty(); ++c) {
                const int ca = t.atom[c];
                if (!T.has(ca)) continue;
                T.remove(ca);
                for (int p = 1; p <= t.partners[c]; ++p) {
                    const int da = t.atom[t.partner[c][p]];
                    if (T.has(da)) {
                        T.remove(da);
                        ++score;
                        break;
                    }
                }
            }
        }
        if (mode == 1) {
            if (score > best) best = score;
        } else {
            if (score == best) return;
            // Kept as it stands: a score above the target is lowered to it.
            if (score > best) {
                score = best;
                return;
            }
        }
    }
}

}  // namespace

void PairAtoms(int atomCount, const byte* atomList, AtomSet& R, int mode, byte& score, byte& best) {
    if (!atomList) return;
    PairTable t;
    FillPairTable(t, atomCount, atomList);
    PairAtomsIn(t, R, mode, score, best);
}

}  // namespace lexorin

namespace lexorin {

namespace {

// The double-bond atoms of a ring system as a small graph, with the drawn
// double bonds as the pairing.  Vertices 0..n-1; adjacent[v] holds bit w for
// each vertex w bonded to v.
struct PairingGraph {
    int n = 0;
    byte atom[kMaxRingAtoms] = {};
    std::uint64_t adjacent[kMaxRingAtoms] = {};
    int mate[kMaxRingAtoms] = {};
};

static_assert(kMaxRingAtoms <= 64, "a pairing graph keeps its neighbours in one 64-bit word");

int IndexOf(const PairingGraph& g, int atom) {
    for (int i = 0; i < g.n; ++i)
        if (g.atom[i] == atom) return i;
    return -1;
}

void RemovePairingEdge(PairingGraph& g, int i, int j) {
    g.adjacent[i] &= ~(std::uint64_t{1} << j);
    g.adjacent[j] &= ~(std::uint64_t{1} << i);
}

// The atoms of ringAtoms that carry a drawn double bond to another of them,
// joined by the single and double bonds between them; false when an atom
// carries two such double bonds or the atoms are too many.
bool BuildPairingGraph(const AtomSet& ringAtoms, PairingGraph& g) {
    const auto isDouble = [](int x, int y) { return BondValue(x, y) == Cell(BondCell::kDouble); };
    g.n = 0;
    for (int x = ringAtoms.next(0); x > 0 && x <= ModelAtoms(); x = ringAtoms.next(x)) {
        int doubles = 0;
        for (int y = ringAtoms.next(0); y > 0 && y <= ModelAtoms(); y = ringAtoms.next(y))
            if (isDouble(x, y)) ++doubles;
        if (doubles > 1) return false;
        if (doubles == 0) continue;
        if (g.n >= kMaxRingAtoms) return false;
        g.atom[g.n++] = static_cast<byte>(x);
    }
    for (int i = 0; i < g.n; ++i) {
        g.mate[i] = -1;
        g.adjacent[i] = 0;
        for (int j = 0; j < g.n; ++j) {
            const int order = BondValue(g.atom[i], g.atom[j]);
            if (i == j || (order != Cell(BondCell::kSingle) && order != Cell(BondCell::kDouble))) continue;
            if (order == Cell(BondCell::kDouble)) g.mate[i] = j;
            g.adjacent[i] |= std::uint64_t{1} << j;
        }
    }
    return true;
}

// The base of the blossom that joins the alternating trees at a and b.
int CommonBase(const PairingGraph& g, const int* base, const int* parent, int a, int b) {
    bool seen[kMaxRingAtoms] = {};
    for (;;) {
        a = base[a];
        seen[a] = true;
        if (g.mate[a] < 0 || parent[g.mate[a]] < 0) break;
        a = parent[g.mate[a]];
    }
    for (;;) {
        b = base[b];
        if (seen[b]) return b;
        if (g.mate[b] < 0 || parent[g.mate[b]] < 0) return b;
        b = parent[g.mate[b]];
    }
}

void MarkBlossomPath(const PairingGraph& g, const int* base, int* parent, bool* inBlossom, int v, int b, int child) {
    for (int steps = 0; base[v] != b && steps < g.n; ++steps) {
        const int m = g.mate[v];
        if (m < 0) break;
        inBlossom[base[v]] = inBlossom[base[m]] = true;
        parent[v] = child;
        child = m;
        if (parent[m] < 0) break;
        v = parent[m];
    }
}

// Whether an alternating path from the unpaired vertex root reaches another
// unpaired vertex (odd cycles contracted as blossoms).  With repair, the
// path found is taken: its pairs are exchanged, so root and the vertex
// reached are paired as well.
bool AugmentingPathFrom(PairingGraph& g, int root, bool repair = false) {
    int parent[kMaxRingAtoms], base[kMaxRingAtoms], queue[kMaxRingAtoms];
    bool used[kMaxRingAtoms] = {};
    for (int i = 0; i < g.n; ++i) {
        parent[i] = -1;
        base[i] = i;
    }
    int head = 0, tail = 0;
    used[root] = true;
    queue[tail++] = root;
    while (head < tail) {
        const int v = queue[head++];
        for (std::uint64_t rest = g.adjacent[v]; rest != 0; rest &= rest - 1) {
            const int to = __builtin_ctzll(rest);
            if (base[v] == base[to] || g.mate[v] == to) continue;
            if (to == root || (g.mate[to] >= 0 && parent[g.mate[to]] >= 0)) {
                const int b = CommonBase(g, base, parent, v, to);
                bool inBlossom[kMaxRingAtoms] = {};
                MarkBlossomPath(g, base, parent, inBlossom, v, b, to);
                MarkBlossomPath(g, base, parent, inBlossom, to, b, v);
                for (int i = 0; i < g.n; ++i) {
                    if (!inBlossom[base[i]]) continue;
                    base[i] = b;
                    if (!used[i] && tail < kMaxRingAtoms) {
                        used[i] = true;
                        queue[tail++] = i;
                    }
                }
            } else if (parent[to] < 0) {
                parent[to] = v;
                if (g.mate[to] < 0) {
                    if (repair) {
                        // Back along the path to the root, each vertex takes
                        // the one it was reached from.
                        for (int x = to, steps = 0; x >= 0 && steps <= g.n; ++steps) {
                            const int from = parent[x];
                            if (from < 0) break;
                            const int next = g.mate[from];
                            g.mate[x] = from;
                            g.mate[from] = x;
                            x = next;
                        }
                    }
                    return true;
                }
                const int next = g.mate[to];
                if (!used[next] && tail < kMaxRingAtoms) {
                    used[next] = true;
                    queue[tail++] = next;
                }
            }
        }
    }
    return false;
}

// Every pairing of a graph, as the drawn one is split off from the others:
// a pair (i, j) of the current pairing that another pairing avoids divides
// the pairings into those that keep it (i and j then keep only each other)
// and those that do not (the edge removed, the other pairing carried on).
// A pairing none of whose pairs can be avoided is the only one left.
class PairingEnumeration {
public:
    explicit PairingEnumeration(KekuleForms& out) : out_(out) {}

    void Run(const PairingGraph& g) { Split(g, 0); }
    bool Overflowed() const { return overflow_; }

private:
    KekuleForms& out_;
    bool overflow_ = false;

    void Keep(const PairingGraph& g) {
        if (out_.count >= kMaxKekuleForms) {
            overflow_ = true;
            return;
        }
        for (int i = 0; i < g.n; ++i) out_.partner[out_.count][i] = g.atom[g.mate[i] >= 0 ? g.mate[i] : i];
        ++out_.count;
    }

    // settled: the vertices whose pair every pairing of g keeps.
    void Split(PairingGraph g, std::uint64_t settled) {
        for (int i = 0; i < g.n && !overflow_; ++i) {
            const int j = g.mate[i];
            if (j < i || (settled >> i) & 1u) continue;
            PairingGraph other = g;
            RemovePairingEdge(other, i, j);
            other.mate[i] = other.mate[j] = -1;
            if (AugmentingPathFrom(other, i, true)) Split(other, settled);
            // The pairings left keep i=j.
            g.adjacent[i] = std::uint64_t{1} << j;
            g.adjacent[j] = std::uint64_t{1} << i;
            for (int k = 0; k < g.n; ++k)
                if (k != i && k != j) g.adjacent[k] &= ~((std::uint64_t{1} << i) | (std::uint64_t{1} << j));
            settled |= (std::uint64_t{1} << i) | (std::uint64_t{1} << j);
        }
        if (!overflow_) Keep(g);
    }
};

// The ring bonds of a listed atom to other listed atoms of the record.
int ListedRingBonds(const SkeletonRecord& record, int a) {
    int bonds = 0;
    const int n = ListCount(record);
    for (int i = 1; i <= n; ++i)
        if (record.AtomList[i] != a && BondValue(a, record.AtomList[i]) != 0) ++bonds;
    return bonds;
}

// Whether the record is a tetrapyrrole macrocycle: four pyrrole nitrogens
// inside the ring system, each with two ring bonds to atoms of three ring
// bonds.  Its parent hydride keeps two of them as NH (21H,23H-porphine), one
// double bond below the largest pairing of its atoms.
bool HoldsInnerPyrroleNitrogens(const SkeletonRecord& record) {
    constexpr int kInnerNitrogens = 4;
    int inner = 0;
    const int n = ListCount(record);
    for (int i = 1; i <= n; ++i) {
        const int a = record.AtomList[i];
        if (a <= 0 || a > ModelAtoms() || Element(a) != kNitrogen || ListedRingBonds(record, a) != 2) continue;
        bool fused = true;
        for (int k = 1; k <= n && fused; ++k) {
            const int b = record.AtomList[k];
            if (b != a && BondValue(a, b) != 0 && ListedRingBonds(record, b) != 3) fused = false;
        }
        if (fused) ++inner;
    }
    return inner == kInnerNitrogens;
}

}  // namespace

void CanPairAll(const SkeletonRecord& record, const AtomSet& excluded, AtomSet atoms, byte& best) {
    best = 0;
    // The listed ring atoms of the set outside A and `excluded`, with every
    // ring bond between them: the count is the largest pairing of this graph,
    // found by augmenting paths, so no atom order can lower it.
    PairingGraph g;
    const AtomSet P = atoms - record.MarkedAtomsA - excluded;
    const int n = ListCount(record);
    for (int i = 1; i <= n; ++i) {
        const int a = record.AtomList[i];
        if (a <= 0 || a > ModelAtoms() || !P.has(static_cast<unsigned>(a)) || IndexOf(g, a) >= 0) continue;
        if (g.n >= kMaxRingAtoms) break;
        g.atom[g.n++] = static_cast<byte>(a);
    }
    for (int i = 0; i < g.n; ++i) {
        g.mate[i] = -1;
        g.adjacent[i] = 0;
        for (int j = 0; j < g.n; ++j)
            if (i != j && BondValue(g.atom[i], g.atom[j]) != 0) g.adjacent[i] |= std::uint64_t{1} << j;
    }
    // A first pairing along the list, then one augmenting search from each
    // atom left unpaired: an atom from which none leads stays unpaired in a
    // largest pairing.
    int pairs = 0;
    for (int i = 0; i < g.n; ++i) {
        if (g.mate[i] >= 0) continue;
        for (std::uint64_t rest = g.adjacent[i]; rest != 0; rest &= rest - 1) {
            const int j = __builtin_ctzll(rest);
            if (g.mate[j] >= 0) continue;
            g.mate[i] = j;
            g.mate[j] = i;
            ++pairs;
            break;
        }
    }
    for (int i = 0; i < g.n && 2 * (pairs + 1) <= g.n; ++i)
        if (g.mate[i] < 0 && AugmentingPathFrom(g, i, true)) ++pairs;
    // A tetrapyrrole's count never passes its parent hydride's double bonds:
    // all its atoms but two paired.  The record is read only when the count
    // passes that.
    const int most = (n - 2) / 2;
    if (pairs > most && HoldsInnerPyrroleNitrogens(record)) pairs = most;
    best = static_cast<byte>(pairs);
}

bool RingDoubleBondIsFixed(const AtomSet& ringAtoms, int a, int b) {
    const auto isDouble = [](int x, int y) { return BondValue(x, y) == Cell(BondCell::kDouble); };
    if (!ringAtoms.has(static_cast<unsigned>(a)) || !ringAtoms.has(static_cast<unsigned>(b)) || !isDouble(a, b))
        return true;
    PairingGraph g;
    if (!BuildPairingGraph(ringAtoms, g)) return true;
    // Take the double bond a=b out of the graph and its pairing: it stands
    // unless a and b can be paired off again along another alternating path.
    const int ia = IndexOf(g, a), ib = IndexOf(g, b);
    if (ia < 0 || ib < 0) return true;
    g.mate[ia] = g.mate[ib] = -1;
    RemovePairingEdge(g, ia, ib);
    return !AugmentingPathFrom(g, ia);
}

bool RingKekuleForms(const AtomSet& ringAtoms, KekuleForms& forms) {
    forms.atoms = 0;
    forms.count = 0;
    for (byte& v : forms.vertexOf) v = 0;
    PairingGraph g;
    if (!BuildPairingGraph(ringAtoms, g) || g.n == 0) return false;
    for (int i = 0; i < g.n; ++i)
        if (g.mate[i] < 0) return false;  // every atom is paired in the drawing
    forms.atoms = g.n;
    for (int i = 0; i < g.n; ++i) {
        forms.atom[i] = g.atom[i];
        forms.vertexOf[g.atom[i]] = static_cast<byte>(i + 1);
    }
    PairingEnumeration e(forms);
    e.Run(g);
    if (e.Overflowed() || forms.count < 2) {
        forms.count = 0;
        return false;
    }
    return true;
}

int KekuleForms::Order(int form, int a, int b) const {
    if (form < 0 || form >= count || a <= 0 || b <= 0 || a > kMaxAtoms || b > kMaxAtoms) return 0;
    const int i = vertexOf[a], j = vertexOf[b];
    if (i == 0 || j == 0) return 0;
    return partner[form][i - 1] == b ? Cell(BondCell::kDouble) : Cell(BondCell::kSingle);
}

bool IsAlternatingMonocycle(const SkeletonRecord& record, byte skeletonType) {
    const int n = record.AtomCount;
    return record.AssemblyRole == 0 && record.SkeletonType == skeletonType && n >= 3 && n <= kMaxRingAtoms &&
           2 * record.BondCounts[2] == n;
}

bool DoubleBondsAtOddLocants(const SkeletonRecord& record) {
    const int n = record.AtomCount <= kMaxRingAtoms ? record.AtomCount : kMaxRingAtoms;
    for (int i = 1; i < n; i += 2)
        if (Bond(record.Numberings[1][i].number, record.Numberings[1][i + 1].number) != Cell(BondCell::kDouble))
            return false;
    return true;
}

}  // namespace lexorin

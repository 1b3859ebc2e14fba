// Numbering of a bridged bicycle by the von Baeyer rules: the two main
// bridgeheads, the main ring made of the two largest bridges, the main bridge
// numbered from the end nearer to main bridgehead 1, and then the lowest
// locants for what the name cites (heteroatoms, link and attachment atoms,
// principal groups, multiple bonds, substituents).
#include <algorithm>

#include "lexorin/model/bond_cells.h"
#include "lexorin/model/common.h"
#include "lexorin/model/elements.h"
#include "lexorin/rings/ring_steps.h"
#include "lexorin/rings/von_baeyer.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin::vonbaeyer {

namespace {

constexpr int kHeteroElements = 19;

// Selection of one criterion: lists of the candidates, ok when it applies.
enum ScoreMode { kAtoms, kBonds, kBondPartners, kSubstituents, kValence };

int Count(const CandidateArray& c) {
    int n = 0;
    while (n < kMaxRingAtoms && !c[n + 1].empty()) ++n;
    return n;
}

// The shortest path from `from` to `to` over ring bonds, never entering
// `blocked`; empty when `to` cannot be reached.
void RingPath(const Work& w, int from, int to, int blocked, Numbering& path) {
    path.clear();
    if (!w.ring.has(static_cast<unsigned>(from)) || !w.ring.has(static_cast<unsigned>(to))) return;
    rings::ShortestRingPath(
        from, to, [&](int a, int b) { return b != blocked && RingBond(w, a, b) != 0; }, path);
}

// The ring neighbours of `atom`, in the order of the record's atom list.
int RingNeighbours(const Work& w, const SkeletonRecord& r, int atom, byte* out, int capacity) {
    int k = 0;
    const int n = r.AtomCount <= kMaxRingAtoms ? r.AtomCount : kMaxRingAtoms;
    for (int i = 1; i <= n; ++i) {
        const int b = r.AtomList[i];
        if (b != atom && RingBond(w, atom, b) != 0) {
            if (k < capacity) out[k] = static_cast<byte>(b);
            ++k;
        }
    }
    return k;
}

void AppendInterior(Numbering& c, const Numbering& p, bool forward) {
    const int n = static_cast<int>(p.size());
    if (forward)
        for (int i = 2; i <= n - 1; ++i) c.push_back(p[i]);
    else
        for (int i = n - 1; i >= 2; --i) c.push_back(p[i]);
}

void AddCandidate(CandidateArray& c, const Numbering& n) {
    const int k = Count(c);
    if (k < kMaxRingAtoms) c[k + 1] = n;
}

// Two candidates, one from each main bridgehead: around the main ring over
// the longest bridge and back over bridge x, then bridge y from its end
// nearer to main bridgehead 1.
void AddCandidatePair(const Numbering* s, int x, int y, CandidateArray& c) {
    Numbering first = s[1];
    AppendInterior(first, s[x], false);
    AppendInterior(first, s[y], true);
    Numbering second;
    for (int i = static_cast<int>(s[1].size()); i >= 1; --i) second.push_back(s[1][i]);
    AppendInterior(second, s[x], true);
    AppendInterior(second, s[y], false);
    AddCandidate(c, first);
    AddCandidate(c, second);
}

void NumberVonBaeyerSkeleton(const Numbering* paths, const int* sizes, CandidateArray& c) {
    for (int k = 1; k <= kMaxRingAtoms; ++k) c[k].clear();
    Numbering s[4];
    bool used[3] = {};
    for (int k = 0; k < 3; ++k)
        for (int p = 0; p < 3; ++p)
            if (!used[p] && static_cast<int>(paths[p].size()) == sizes[k]) {
                used[p] = true;
                s[k + 1] = paths[p];
                break;
            }
    const bool big = sizes[0] == sizes[1], small = sizes[1] == sizes[2];
    if (big && small) {
        const int orders[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
        for (const auto& o : orders) {
            Numbering t[4] = {{}, paths[o[0]], paths[o[1]], paths[o[2]]};
            AddCandidatePair(t, 2, 3, c);
            AddCandidatePair(t, 3, 2, c);
        }
    } else if (big) {
        AddCandidatePair(s, 2, 3, c);
        std::swap(s[1], s[2]);
        AddCandidatePair(s, 2, 3, c);
    } else if (small) {
        AddCandidatePair(s, 2, 3, c);
        AddCandidatePair(s, 3, 2, c);
    } else {
        AddCandidatePair(s, 2, 3, c);
    }
}

int Order(int v) {
    if (v == Cell(BondCell::kRestoredSingle)) return 1;
    if (v == Cell(BondCell::kRestoredDouble)) return 2;
    return v;
}

bool IsHetero(int a) {
    const int e = Element(a);
    return e != element::kNone && e != element::kCarbon;
}

// The bond of two ring atoms with the double bonds where arrangement `form`
// puts them (-1: as drawn).
int FormBond(const Work& w, int form, int a, int b) {
    if (a == b || !w.ring.has(static_cast<unsigned>(a)) || !w.ring.has(static_cast<unsigned>(b))) return 0;
    const int v = AnyBond(w, a, b);
    if (w.forms != nullptr && form >= 0 && (v == Cell(BondCell::kSingle) || v == Cell(BondCell::kDouble))) {
        const int moved = w.forms->Order(form, a, b);
        if (moved != 0) return moved;
    }
    return v;
}

// The locants of the bonds of a candidate whose order lies in `orders`: i
// for the bond from i to i + 1, or else for a bond from i to a later
// position (a compound locant); partners, when asked for, gets the other
// end of each.
void BondLocants(const Work& w, int form, const Numbering& c, const AtomSet& orders, LocantList& list,
                 LocantList* partners = nullptr) {
    list.clear();
    if (partners) partners->clear();
    const int n = static_cast<int>(c.size());
    auto listed = [&](int i, int j) {
        const int v = FormBond(w, form, c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(j)]);
        return v != 0 && orders.has(static_cast<unsigned>(Order(v)));
    };
    // In an arrangement each of its atoms has one double bond, to its
    // partner there, and no other multiple bond: only the partner is looked at.
    const KekuleForms* forms = form >= 0 ? w.forms : nullptr;
    byte position[kMaxAtoms + 1] = {};
    if (forms)
        for (int i = 1; i <= n; ++i)
            if (c[static_cast<std::size_t>(i)] <= kMaxAtoms) position[c[static_cast<std::size_t>(i)]] = static_cast<byte>(i);
    for (int i = 1; i < n; ++i) {
        const int a = c[static_cast<std::size_t>(i)];
        int partner = 0;
        if (forms && a <= kMaxAtoms && forms->vertexOf[a] != 0) {
            const int p = forms->partner[form][forms->vertexOf[a] - 1];
            if (p <= kMaxAtoms && position[p] > i && listed(i, position[p])) partner = position[p];
        } else {
            if (listed(i, i + 1)) partner = i + 1;
            for (int j = i + 2; j <= n && partner == 0; ++j)
                if (listed(i, j)) partner = j;
        }
        if (partner == 0) continue;
        list.push_back(static_cast<byte>(i));
        if (partners) partners->push_back(static_cast<byte>(partner));
    }
}

// Lists compared with an empty one (the bonds cut, or none) above every
// other, so that an arrangement that leaves bonds to cite is preferred.
int CompareCited(const LocantList& a, const LocantList& b) {
    if (a.empty() != b.empty()) return a.empty() ? 1 : -1;
    return CompareLocantLists(a, b);
}

class Chooser {
public:
    Chooser(Work& w, SkeletonRecord& r, CandidateArray& c) : w_(w), r_(r), c_(c) {}

    void Run() {
        if (Count(c_) <= 1) return;
        const NamingState& s = St();
        if (Pass(kAtoms, w_.secondaryBridgeheads)) return;
        if (Pass(kAtoms, One(w_.start))) return;
        if (r_.SkeletonType == skeleton_type::kHeteroVonBaeyerBicycle) {
            AtomSet hetero;
            for (int a = w_.ring.next(0); a > 0 && a <= kMaxAtoms; a = w_.ring.next(a))
                if (IsHetero(a)) hetero.add(static_cast<unsigned>(a));
            if (Pass(kAtoms, hetero)) return;
            for (int e = 1; e <= kHeteroElements; ++e) {
                AtomSet of;
                for (int a = hetero.next(0); a > 0; a = hetero.next(a))
                    if (s.HeteroOrder[e] != 0 && Element(a) == s.HeteroOrder[e]) of.add(static_cast<unsigned>(a));
                if (Pass(kAtoms, of)) return;
            }
        }
        if (Pass(kAtoms, One(r_.PrevLinkAtom))) return;
        if (Pass(kAtoms, One(r_.NextLinkAtom))) return;
        if (Pass(kAtoms, One(w_.attachment))) return;
        if (!s.HeteroGroupFlag && Pass(kAtoms, w_.groupRing)) return;
        if (r_.SkeletonType != skeleton_type::kHeteroVonBaeyerBicycle && Pass(kValence, {})) return;
        if (Pass(kBonds, AtomSet::of({2, 3}))) return;
        if (Pass(kBonds, AtomSet::of({2}))) return;
        if (Pass(kBonds, AtomSet::of({3}))) return;
        // Multiple bonds at the same locants: the lower second locants of
        // the compound ones ("1(6),2,4(7)" before "1(7),2,4").
        if (Pass(kBondPartners, AtomSet::of({2, 3}))) return;
        if (Pass(kSubstituents, {})) return;
        if (s.HeteroGroupFlag && Pass(kAtoms, w_.groupRing)) return;
        r_.UndecidedNumberingFlag = 1;
    }

private:
    Work& w_;
    SkeletonRecord& r_;
    CandidateArray& c_;

    static AtomSet One(int a) {
        AtomSet s;
        if (a > 0) s.add(static_cast<unsigned>(a));
        return s;
    }

    // The locant list of one candidate; false when it comes out empty.
    bool ListOf(const Numbering& c, ScoreMode mode, const AtomSet& set, int valence, LocantList& list) const {
        list.clear();
        const int n = static_cast<int>(c.size());
        switch (mode) {
        case kAtoms:
            for (int i = 1; i <= n; ++i)
                if (set.has(c[i])) list.push_back(static_cast<byte>(i));
            break;
        case kBonds:
            // Each candidate reads the double bonds in the arrangement that
            // gives it the lowest locants, whatever the drawing's.
            BondLocants(w_, w_.forms != nullptr ? LowestKekuleForm(w_, c) : w_.form, c, set, list);
            break;
        case kBondPartners: {
            // The other end of each bond, in the order of the bonds' locants.
            LocantList first;
            BondLocants(w_, w_.forms != nullptr ? LowestKekuleForm(w_, c) : w_.form, c, set, first, &list);
            break;
        }
        case kSubstituents:
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= ModelAtoms(); ++j) {
                    const unsigned u = static_cast<unsigned>(j);
                    if (j == w_.outer || w_.ring.has(u) || w_.groupAtoms.has(u) || w_.excluded.has(u)) continue;
                    if (AnyBond(w_, c[i], j) != 0) list.push_back(static_cast<byte>(i));
                }
            break;
        case kValence:
            if (valence == 0) return false;
            for (int i = 1; i <= n; ++i)
                if (InModel(c[i]) && St().AtomValence[c[i]] == valence) list.push_back(static_cast<byte>(i));
            break;
        }
        return !list.empty();
    }

    // One criterion; true when it leaves a single candidate.
    bool Pass(ScoreMode mode, AtomSet set) {
        set.remove(0);
        if (mode == kAtoms && set.empty()) return false;
        int valence = 0;
        if (mode == kValence)
            for (std::size_t i = 1; i <= c_[1].size(); ++i)
                if (InModel(c_[1][i])) valence = std::max<int>(valence, St().AtomValence[c_[1][i]]);
        LocantListArray lists;
        byte ok = 1;
        const int n = Count(c_);
        for (int k = 1; k <= n; ++k)
            if (!ListOf(c_[k], mode, set, valence, lists[k])) ok = 0;
        if (!ok) return false;
        return KeepLowestCandidates(lists, ok, c_) == 0;
    }
};

}  // namespace

int RingBond(const Work& w, int a, int b) { return FormBond(w, w.form, a, b); }

int LowestKekuleForm(const Work& w, const Numbering& numbering) {
    if (w.forms == nullptr || w.forms->count < 2) return -1;
    const AtomSet multiple = AtomSet::of({2, 3}), doubles = AtomSet::of({2});
    int best = -1;
    LocantList bestMultiple, bestDoubles, bestPartners;
    for (int f = 0; f < w.forms->count; ++f) {
        LocantList m, d, p;
        BondLocants(w, f, numbering, multiple, m);
        BondLocants(w, f, numbering, doubles, d, &p);
        if (best >= 0) {
            int cmp = CompareCited(m, bestMultiple);
            if (cmp == 0) cmp = CompareCited(d, bestDoubles);
            if (cmp == 0) cmp = CompareLocantLists(p, bestPartners);
            if (cmp >= 0) continue;
        }
        best = f;
        bestMultiple = m;
        bestDoubles = d;
        bestPartners = p;
    }
    return best;
}

int AnyBond(const Work& w, int a, int b) {
    for (int k = 0; k < w.cutCount && k < kMaxCutBonds; ++k)
        if ((w.cutFrom[k] == a && w.cutTo[k] == b) || (w.cutFrom[k] == b && w.cutTo[k] == a)) return 0;
    return BondValue(a, b);
}

void ChooseVonBaeyerNumbering(Work& w, SkeletonRecord& record, CandidateArray& candidates) {
    Chooser(w, record, candidates).Run();
}

bool NumberBicycle(Work& w, SkeletonRecord& r, CandidateArray& candidates) {
    for (int k = 1; k <= kMaxRingAtoms; ++k) candidates[k].clear();
    const int n = r.AtomCount <= kMaxRingAtoms ? r.AtomCount : kMaxRingAtoms;
    // The main bridgeheads: the first two atoms with three ring neighbours.
    int heads[2] = {}, found = 0;
    byte around[4] = {};
    for (int i = 1; i <= n && found < 2; ++i) {
        const int a = r.AtomList[i];
        if (w.ring.has(static_cast<unsigned>(a)) && RingNeighbours(w, r, a, around, 4) == 3) heads[found++] = a;
    }
    if (found < 2) return false;
    byte branches[3] = {};
    if (RingNeighbours(w, r, heads[0], branches, 3) != 3) return false;
    // Each branch of bridgehead 1 must lead to bridgehead 2 on its own.
    Numbering paths[3];
    for (int k = 0; k < 3; ++k) {
        Numbering rest;
        if (branches[k] == heads[1]) {
            rest.push_back(static_cast<byte>(heads[1]));
        } else {
            RingPath(w, branches[k], heads[1], heads[0], rest);
            if (rest.empty()) return false;
        }
        paths[k].push_back(static_cast<byte>(heads[0]));
        paths[k].append(rest);
    }
    // The three bridges share only their bridgeheads and hold every ring atom.
    AtomSet seen;
    int atoms = 2;
    for (const Numbering& p : paths)
        for (std::size_t i = 2; i < p.size(); ++i) {
            if (seen.has(p[i])) return false;
            seen.add(p[i]);
            ++atoms;
        }
    if (atoms != w.ring.count()) return false;
    for (int k = 0; k < 3; ++k) w.sizes[k] = static_cast<int>(paths[k].size());
    std::sort(w.sizes, w.sizes + 3, [](int a, int b) { return a > b; });
    NumberVonBaeyerSkeleton(paths, w.sizes, candidates);
    ChooseVonBaeyerNumbering(w, r, candidates);
    return !candidates[1].empty() && static_cast<int>(candidates[1].size()) == w.ring.count();
}

}  // namespace lexorin::vonbaeyer

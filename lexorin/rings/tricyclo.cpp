// Tricyclo names of bridged tricycles: every way of seeing the system as a
// bicycle plus a secondary bridge between two branch atoms is numbered, and
// the von Baeyer rules choose among them: the largest main ring, the largest
// main bridge, the most symmetric division of the main ring, the lowest
// superscript locants, then the numbering criteria of a bicycle.  The name
// is tricyclo[a.b.c.d^{x,y}] with the superscript between the marker bytes
// kSuperCodeOpen and kSuperCodeClose; adamantane keeps its retained name in the house style.
#include <string>

#include "lexorin/model/errors.h"
#include "lexorin/model/common.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/fragments.h"
#include "lexorin/model/markers.h"
#include "lexorin/rings/ring_steps.h"
#include "lexorin/rings/von_baeyer.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin::vonbaeyer {

namespace {

// The solution table holds 12 entries and each keeps 11 further numberings;
// a system that gives more (a cage with many equivalent bridges) keeps the
// first ones found and drops the rest: those are the same numberings
// reached again, or ones that the choice would rank after the kept ones.
constexpr int kMaxSolutions = 12;
constexpr int kMaxFurtherPerSolution = 11;
// Numbering 1 and 26 further numberings of a record; more are dropped.
constexpr int kMaxStoredNumberings = kNumberings;

struct Solution {
    int sizes[3] = {};
    int bridge = 0;            // atoms of the secondary bridge
    int lower = 0, higher = 0; // superscript locants
    bool excluded = false;
    Numbering numbering;
    Numbering further[kMaxFurtherPerSolution];
    int furtherCount = 0;
};

int Count(const CandidateArray& c) {
    int n = 0;
    while (n < kMaxRingAtoms && !c[n + 1].empty()) ++n;
    return n;
}

int Position(const Numbering& n, int atom) {
    for (std::size_t i = 1; i <= n.size(); ++i)
        if (n[i] == atom) return static_cast<int>(i);
    return 0;
}

bool IsHetero(int a) {
    const int e = Element(a);
    return e != element::kNone && e != element::kCarbon;
}

// The shortest path from v to u that enters u through its neighbour k,
// over the ring atoms; empty when there is none.
void BridgeCandidate(const Work& w, int v, int u, int k, Numbering& path) {
    path.clear();
    if (k == v) {
        path.push_back(static_cast<byte>(v));
        path.push_back(static_cast<byte>(u));
        return;
    }
    // u is reached through k only.
    rings::ShortestRingPath(
        v, k, [&](int a, int b) { return b != u && RingBond(w, a, b) != 0; }, path);
    if (path.empty()) return;
    if (path.size() + 1 > static_cast<std::size_t>(kMaxRingAtoms)) {
        path.clear();
        return;
    }
    path.push_back(static_cast<byte>(u));
}

class TricycleSearch {
public:
    TricycleSearch(Work& w, SkeletonRecord& r) : w_(w), r_(r) {}

    void Run(Numbering& numbering) {
        numbering.clear();
        const int n = r_.AtomCount <= kMaxRingAtoms ? r_.AtomCount : kMaxRingAtoms;
        byte branch[kMaxRingAtoms + 1] = {};
        int branches = 0;
        for (int i = 1; i <= n; ++i)
            if (r_.MarkedAtomsB.has(r_.AtomList[i]) && branches < kMaxRingAtoms) branch[++branches] = r_.AtomList[i];
        for (int i = 1; i <= branches; ++i)
            for (int j = i + 1; j <= branches; ++j) TryPair(branch, branches, branch[i], branch[j]);
        if (count_ == 0) return;
        const int chosen = Choose();
        if (chosen == 0) return;
        WriteName(chosen, numbering);
    }

private:
    Work& w_;
    SkeletonRecord& r_;
    Solution solutions_[kMaxSolutions + 1];
    int count_ = 0;

    void TryPair(const byte* branch, int branches, int u, int v) {
        Work base = w_;
        base.cutCount = 0;
        base.excluded.clear();
        const int n = r_.AtomCount <= kMaxRingAtoms ? r_.AtomCount : kMaxRingAtoms;
        Numbering paths[kMaxRingAtoms];
        int pathCount = 0, shortest = kMaxRingAtoms;
        for (int i = 1; i <= n; ++i) {
            const int k = r_.AtomList[i];
            if (k == u || RingBond(base, u, k) == 0) continue;
            Numbering p;
            BridgeCandidate(base, v, u, k, p);
            if (p.empty()) continue;
            bool through = false;
            for (std::size_t x = 2; x < p.size(); ++x)
                for (int b = 1; b <= branches; ++b)
                    if (p[x] == branch[b]) through = true;
            if (through || pathCount >= kMaxRingAtoms) continue;
            paths[pathCount++] = p;
            if (static_cast<int>(p.size()) < shortest) shortest = static_cast<int>(p.size());
        }
        for (int k = 0; k < pathCount; ++k)
            if (static_cast<int>(paths[k].size()) == shortest) TryBridge(base, paths[k], u, v, branch, branches);
    }

    void TryBridge(const Work& base, const Numbering& path, int u, int v, const byte* branch, int branches) {
        const int m = static_cast<int>(path.size());
        Work wb = base;
        wb.secondaryBridgeheads.clear();
        wb.secondaryBridgeheads.add(static_cast<unsigned>(u));
        wb.secondaryBridgeheads.add(static_cast<unsigned>(v));
        SkeletonRecord bicycle;
        bicycle.SkeletonType = skeleton_type::kCarboVonBaeyerBicycle;
        bicycle.MarkedAtomsB = r_.MarkedAtomsB;
        AtomSet interior;
        for (int i = 2; i < m; ++i) interior.add(path[static_cast<std::size_t>(i)]);
        if (m == 2) {
            wb.cutFrom[0] = static_cast<byte>(u);
            wb.cutTo[0] = static_cast<byte>(v);
            wb.cutCount = 1;
            if (r_.SkeletonType == skeleton_type::kHeteroTricycle) bicycle.SkeletonType = skeleton_type::kHeteroVonBaeyerBicycle;
        } else {
            wb.cutFrom[0] = path[1];
            wb.cutTo[0] = path[2];
            wb.cutFrom[1] = path[static_cast<std::size_t>(m - 1)];
            wb.cutTo[1] = path[static_cast<std::size_t>(m)];
            wb.cutCount = 2;
            wb.excluded = interior;
        }
        const int n = r_.AtomCount <= kMaxRingAtoms ? r_.AtomCount : kMaxRingAtoms;
        int k = 0;
        wb.ring.clear();
        for (int i = 1; i <= n; ++i) {
            const int a = r_.AtomList[i];
            if (interior.has(static_cast<unsigned>(a))) continue;
            bicycle.AtomList[++k] = static_cast<byte>(a);
            wb.ring.add(static_cast<unsigned>(a));
            if (IsHetero(a)) bicycle.SkeletonType = skeleton_type::kHeteroVonBaeyerBicycle;
        }
        bicycle.AtomCount = static_cast<byte>(k);
        // Exactly two branch atoms must stay branch atoms of the bicycle.
        int heads = 0;
        for (int b = 1; b <= branches; ++b) {
            if (!wb.ring.has(branch[b])) continue;
            int around = 0;
            for (int a = wb.ring.next(0); a > 0 && a <= kMaxAtoms; a = wb.ring.next(a))
                if (RingBond(wb, branch[b], a) != 0) ++around;
            if (around == 3) ++heads;
        }
        if (heads != 2) return;
        CandidateArray candidates;
        if (!NumberBicycle(wb, bicycle, candidates)) return;
        Solution s;
        for (int i = 0; i < 3; ++i) s.sizes[i] = wb.sizes[i];
        s.bridge = m - 2;
        // The secondary bridge continues the numbering from its end at the
        // higher-numbered secondary bridgehead.
        if (m >= 3) {
            const int c = Count(candidates);
            for (int q = 1; q <= c; ++q) {
                Numbering& cand = candidates[q];
                int last = Position(cand, u) > Position(cand, v) ? u : v;
                AtomSet left = interior;
                while (!left.empty()) {
                    int next = 0;
                    for (int a = left.next(0); a > 0 && a <= kMaxAtoms; a = left.next(a))
                        if (BondValue(last, a) != 0) {
                            next = a;
                            break;
                        }
                    if (next == 0) break;
                    cand.push_back(static_cast<byte>(next));
                    left.remove(static_cast<unsigned>(next));
                    last = next;
                }
                if (!left.empty()) return;  // the bridge is no simple path
            }
            for (int i = 2; i < m; ++i)
                if (IsHetero(path[static_cast<std::size_t>(i)])) bicycle.SkeletonType = skeleton_type::kHeteroVonBaeyerBicycle;
        }
        // The extended candidates are chosen on the whole system.
        wb.cutCount = 0;
        wb.excluded.clear();
        wb.ring.clear();
        for (int i = 1; i <= n; ++i) {
            bicycle.AtomList[i] = r_.AtomList[i];
            wb.ring.add(r_.AtomList[i]);
        }
        bicycle.AtomCount = static_cast<byte>(n);
        bicycle.PrevLinkAtom = r_.PrevLinkAtom;
        bicycle.NextLinkAtom = r_.NextLinkAtom;
        bicycle.UndecidedNumberingFlag = 0;
        ChooseVonBaeyerNumbering(wb, bicycle, candidates);
        if (static_cast<int>(candidates[1].size()) != n) return;
        // The same numbering reached again through another secondary bridge
        // is one solution; the same atom order with another main bridge is
        // another (the main ring divided elsewhere), which the choice ranks.
        for (int q = 1; q <= count_; ++q) {
            const Solution& t = solutions_[q];
            if (t.numbering == candidates[1] && t.sizes[0] == s.sizes[0] && t.sizes[1] == s.sizes[1] &&
                t.sizes[2] == s.sizes[2] && t.bridge == s.bridge)
                return;
        }
        if (count_ >= kMaxSolutions) return;
        s.numbering = candidates[1];
        if (bicycle.UndecidedNumberingFlag) {
            const int c = Count(candidates);
            for (int q = 2; q <= c && s.furtherCount < kMaxFurtherPerSolution; ++q)
                s.further[s.furtherCount++] = candidates[q];
        }
        const int pu = Position(s.numbering, u), pv = Position(s.numbering, v);
        s.lower = pu < pv ? pu : pv;
        s.higher = pu < pv ? pv : pu;
        solutions_[++count_] = s;
    }

    int Remaining() const {
        int k = 0;
        for (int q = 1; q <= count_; ++q)
            if (!solutions_[q].excluded) ++k;
        return k;
    }

    // Keeps the solutions of the best value; true when one is left.
    template <class F>
    bool Keep(F value) {
        int best = 0;
        bool first = true;
        for (int q = 1; q <= count_; ++q) {
            if (solutions_[q].excluded) continue;
            const int v = value(solutions_[q]);
            if (first || v > best) best = v;
            first = false;
        }
        for (int q = 1; q <= count_; ++q)
            if (!solutions_[q].excluded && value(solutions_[q]) != best) solutions_[q].excluded = true;
        return Remaining() == 1;
    }

    int FirstRemaining() const {
        for (int q = 1; q <= count_; ++q)
            if (!solutions_[q].excluded) return q;
        return 0;
    }

    int Choose() {
        if (Keep([](const Solution& s) { return s.sizes[0] + s.sizes[1]; })) return FirstRemaining();
        if (Keep([](const Solution& s) { return s.sizes[2]; })) return FirstRemaining();
        if (Keep([](const Solution& s) { return -(s.sizes[0] - s.sizes[1]); })) return FirstRemaining();
        if (Keep([](const Solution& s) { return -s.lower; })) return FirstRemaining();
        if (Keep([](const Solution& s) { return -s.higher; })) return FirstRemaining();
        // The numbering criteria of a bicycle decide among the rest.
        CandidateArray candidates;
        int k = 0;
        for (int q = 1; q <= count_; ++q)
            if (!solutions_[q].excluded) candidates[++k] = solutions_[q].numbering;
        Work wc = w_;
        wc.secondaryBridgeheads.clear();
        wc.excluded.clear();
        wc.cutCount = 0;
        const byte type = r_.SkeletonType;
        r_.SkeletonType = type == skeleton_type::kCarboTricycle ? skeleton_type::kCarboVonBaeyerBicycle : skeleton_type::kHeteroVonBaeyerBicycle;
        const byte undecided = r_.UndecidedNumberingFlag;
        ChooseVonBaeyerNumbering(wc, r_, candidates);
        r_.SkeletonType = type;
        r_.UndecidedNumberingFlag = undecided;
        int chosen = 0;
        for (int q = 1; q <= count_; ++q) {
            if (solutions_[q].excluded) continue;
            bool kept = false;
            for (int c = 1; c <= Count(candidates) && !kept; ++c) kept = candidates[c] == solutions_[q].numbering;
            if (!kept) solutions_[q].excluded = true;
            else if (!chosen && solutions_[q].numbering == candidates[1]) chosen = q;
        }
        return chosen ? chosen : FirstRemaining();
    }

    void StoreNumbering(int slot, const Numbering& n) {
        for (int i = 1; i <= kMaxRingAtoms; ++i) r_.Numberings[slot][i] = {};
        for (std::size_t i = 1; i <= n.size(); ++i) r_.Numberings[slot][i] = {n[i], w_.letter};
    }

    void WriteName(int chosen, Numbering& numbering) {
        const Solution& s = solutions_[chosen];
        // Numbering 1 and the further numberings, as many as the record holds.
        for (int k = 2; k <= kNumberings; ++k) StoreNumbering(k, Numbering{});
        StoreNumbering(1, s.numbering);
        int slot = 1;
        auto further = [&](const Numbering& n) {
            if (slot < kMaxStoredNumberings) StoreNumbering(++slot, n);
        };
        for (int f = 0; f < s.furtherCount; ++f) further(s.further[f]);
        for (int q = 1; q <= count_; ++q) {
            if (q == chosen || solutions_[q].excluded) continue;
            further(solutions_[q].numbering);
            for (int f = 0; f < solutions_[q].furtherCount; ++f) further(solutions_[q].further[f]);
        }
        if (slot > 1) r_.UndecidedNumberingFlag = 1;

        std::string t = "tricyclo[";
        for (int k = 0; k < 3; ++k) t += std::to_string(s.sizes[k] - 2) + ".";
        t += std::to_string(s.bridge);
        t += static_cast<char>(marker::kSuperCodeOpen);
        t += std::to_string(s.lower) + "," + std::to_string(s.higher);
        t += static_cast<char>(marker::kSuperCodeClose);
        t += "]";
        RingName house;
        if (!house.append(t) || !AppendNumeralStem(house, r_.AtomCount)) {
            Fail(kErrTextTooLong);
            return;
        }
        r_.Name1 = house;
        r_.Name2.clear();
        const std::string adamantane = std::string("tricyclo[3.3.1.1") + static_cast<char>(marker::kSuperCodeOpen) +
                                       "3,7" + static_cast<char>(marker::kSuperCodeClose) + "]dec#a";
        if (r_.SkeletonType == skeleton_type::kCarboTricycle && r_.BondCounts[2] == 0 && r_.BondCounts[3] == 0 && house == adamantane) {
            std::string cas = adamantane.substr(0, adamantane.size() - 5) + "decane";
            r_.Name2.assign(cas);
            St().CasNameWanted = 1;
            r_.Name1.clear();
            r_.Name1.push_back(marker::kFlagRetainedName);
            r_.Name1.append("adamantane");
        }
        numbering = s.numbering;
    }
};

}  // namespace

void BuildTricycloName(Work& w, SkeletonRecord& record, Numbering& numbering) {
    TricycleSearch(w, record).Run(numbering);
}

}  // namespace lexorin::vonbaeyer

// Spiro names of two monocycles joined by one spiro atom (spiro[4.5]decane,
// 1,4-dioxaspiro[4.5]decane) and of three monocycles in a row joined by two
// spiro atoms (dispiro[4.2.5.2]pentadecane): the candidate numberings that
// the spiro rules allow, the lowest-locant choice among them, and the house
// name with its bracket descriptor, numeral, enes, replacement prefixes and
// substituent form.  The same name serves both styles.
#include <string>

#include "lexorin/model/errors.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/common.h"
#include "lexorin/model/fragments.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/paths.h"
#include "lexorin/rings/ring_namers.h"
#include "lexorin/rings/ring_steps.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

namespace {

constexpr int kHeteroElements = 19;

int Count(const CandidateArray& c) {
    int n = 0;
    while (n < kMaxRingAtoms && !c[n + 1].empty()) ++n;
    return n;
}

bool IsDouble(int v) { return v == Cell(BondCell::kDouble) || v == Cell(BondCell::kRestoredDouble); }

Numbering Reversed(const Numbering& p) {
    Numbering r;
    for (int i = static_cast<int>(p.size()); i >= 1; --i) r.push_back(p[static_cast<std::size_t>(i)]);
    return r;
}

// p[from..to] (1-based, inclusive), walked backwards when from > to.
void AppendRange(Numbering& out, const Numbering& p, int from, int to) {
    if (from <= to)
        for (int i = from; i <= to; ++i) out.push_back(p[static_cast<std::size_t>(i)]);
    else
        for (int i = from; i >= to; --i) out.push_back(p[static_cast<std::size_t>(i)]);
}

class SpiroNamer {
public:
    SpiroNamer(SkeletonRecord& r, byte parent, byte valence, byte attachment, byte outer, GroupRecord* const* groups,
               byte mode)
        : r_(r), parent_(parent), valence_(valence), attachment_(attachment), outer_(outer), groups_(groups),
          mode_(mode) {}

    void Run() {
        SetUp();
        const bool dispiro = r_.SkeletonType == skeleton_type::kCarboDispiro || r_.SkeletonType == skeleton_type::kHeteroDispiro;
        std::string descriptor;
        if (!(dispiro ? Dispiro(descriptor) : Monospiro(descriptor)) || !Covering()) {
            Fail(kErrSpiroLocants);
            return;
        }
        Choose();
        numbering_ = candidates_[1];
        house_.clear();
        if (!rings::AppendRingText(house_, descriptor)) return;
        const int n = r_.AtomCount;
        std::string stem(St().MultiplyingPrefixes[n].view());
        if (stem.empty()) {
            Fail(kErrSpiroLocants);
            return;
        }
        stem.insert(stem.size() - 1, "#");
        if (!rings::AppendRingText(house_, stem)) return;
        if (r_.BondCounts[2] == 0 && r_.BondCounts[3] == 0) {
            if (parent_ == 1) {
                if (!rings::AppendRingText(house_, "ne")) return;
            } else {
                house_.resize(house_.size() - 1);
            }
        } else {
            if (r_.BondCounts[2] > 0 && !EneLocants()) return;
            if (r_.BondCounts[3] > 0) {
                rings::AppendYneLocants(r_, numbering_, house_);
                if (Aborted()) return;
            }
        }
        if (r_.SkeletonType == skeleton_type::kHeteroSpiro || r_.SkeletonType == skeleton_type::kHeteroDispiro) {
            r_.Name1 = house_;
            BuildReplacementPrefixes(r_, numbering_, parent_);
            if (Aborted()) return;
            house_ = r_.Name1;
        }
        // The last slot carried the typing's branch sizes, which the drawn
        // rings give here; no later stage may read it as a numbering.
        for (int k = 2; k <= kNumberings; ++k)
            for (int i = 1; i <= kMaxRingAtoms; ++i) r_.Numberings[k][i] = {};
        StoreNumberings(r_, candidates_, marker::kNoLetter);
        if (mode_ == 1) {
            StripMarkup(house_);
            if (parent_ == 0) {
                AppendLocantYl(house_, valence_, attachment_);
                if (Aborted()) return;
                if (!house_.empty() && house_[1] != marker::kFlagRingName &&
                    !rings::PrependRingFlag(house_, marker::kFlagCompound))
                    return;
            }
        }
        r_.Name1 = house_;
        r_.Name2.clear();
    }

private:
    SkeletonRecord& r_;
    byte parent_, valence_, attachment_, outer_;
    GroupRecord* const* groups_;
    byte mode_;
    AtomSet ring_, groupRing_, groupAtoms_;
    int groupCount_ = 0;
    CandidateArray candidates_;
    Numbering numbering_;
    RingName house_;

    void SetUp() {
        rings::StartRingNaming(r_, ring_);
        // The flag tells of this call's numbering only.
        r_.UndecidedNumberingFlag = 0;
        if (parent_ == 1 && groups_) {
            groupCount_ += CollectParentGroups(groups_, groupRing_, groupAtoms_);
            ReleaseOxideValences(groupRing_, &ring_, groupCount_, groups_);
        }
    }

    // The rings of the record's ring system that hold `atom`, in ring order.
    int RingsAt(int atom, const AtomSet** out, int capacity) const {
        const NamingState& s = St();
        const int sys = r_.SystemNumber;
        int k = 0;
        if (sys < 1 || sys > kRingSlots || !s.RingSystemSets[sys]) return 0;
        const AtomSet& rings = s.RingSystemSets[sys]->Second;
        for (int q = rings.next(0); q > 0 && q <= kRingSlots; q = rings.next(q)) {
            if (!s.RingSets[q] || !s.RingSets[q]->First.has(static_cast<unsigned>(atom))) continue;
            if (!s.RingSets[q]->First.subset_of(ring_)) continue;
            if (k < capacity) out[k] = &s.RingSets[q]->First;
            ++k;
        }
        return k;
    }

    // The path from `from` to `to` inside `ring`, never through `blocked`.
    static void PathInRing(const AtomSet& ring, int from, int to, int blocked, Numbering& path) {
        rings::ShortestRingPath(
            from, to,
            [&](int a, int b) { return b != blocked && ring.has(static_cast<unsigned>(b)) && BondValue(a, b) != 0; },
            path);
    }

    // The two ring paths at spiro atom x, each once around its ring and
    // ending at x: first the path of the lower ring, then the other.
    bool RingPaths(int x, Numbering& pathB, Numbering& pathA) const {
        const AtomSet* rings[4] = {};
        if (RingsAt(x, rings, 4) != 2) return false;
        Numbering* out[2] = {&pathB, &pathA};
        for (int k = 0; k < 2; ++k) {
            int pair[2] = {}, m = 0;
            for (int i = 1; i <= r_.AtomCount && i <= kMaxRingAtoms; ++i) {
                const int b = r_.AtomList[i];
                if (b != x && rings[k]->has(static_cast<unsigned>(b)) && BondValue(x, b) != 0) {
                    if (m < 2) pair[m] = b;
                    ++m;
                }
            }
            if (m != 2) return false;
            PathInRing(*rings[k], pair[1], pair[0], x, *out[k]);
            if (out[k]->empty() || static_cast<int>(out[k]->size()) + 1 != rings[k]->count()) return false;
            out[k]->push_back(static_cast<byte>(x));
        }
        return true;
    }

    void Add(const Numbering& c) {
        const int k = Count(candidates_);
        if (k < kMaxRingAtoms) candidates_[k + 1] = c;
    }

    // The spiro atoms in increasing atom number.
    int SpiroAtoms(int* out, int capacity) const {
        int k = 0;
        for (int a = r_.MarkedAtomsB.next(0); a > 0 && a <= kMaxAtoms; a = r_.MarkedAtomsB.next(a)) {
            if (!ring_.has(static_cast<unsigned>(a))) return 0;
            if (k < capacity) out[k] = a;
            ++k;
        }
        return k;
    }

    bool Monospiro(std::string& descriptor) {
        int x = 0;
        if (SpiroAtoms(&x, 1) != 1) return false;
        Numbering b, a;
        if (!RingPaths(x, b, a)) return false;
        const bool equal = b.size() == a.size();
        Numbering S = b.size() <= a.size() ? b : a;
        Numbering L = b.size() <= a.size() ? a : b;
        for (int round = 0; round < (equal ? 2 : 1); ++round) {
            const int s = static_cast<int>(S.size()), l = static_cast<int>(L.size());
            Numbering c1 = S, c2 = S, c3, c4;
            AppendRange(c1, L, l - 1, 1);
            AppendRange(c2, L, 1, l - 1);
            AppendRange(c3, S, s - 1, 1);
            c3.push_back(static_cast<byte>(x));
            c4 = c3;
            AppendRange(c3, L, l - 1, 1);
            AppendRange(c4, L, 1, l - 1);
            Add(c1);
            Add(c2);
            Add(c3);
            Add(c4);
            std::swap(S, L);
        }
        const int small = static_cast<int>(std::min(a.size(), b.size())) - 1;
        const int large = static_cast<int>(std::max(a.size(), b.size())) - 1;
        descriptor = "spiro[" + std::to_string(small) + "." + std::to_string(large) + "]";
        return true;
    }

    // The four candidates of one combination of terminal paths and arcs.
    void DispiroCandidates(const Numbering& S1, const Numbering& L1, Numbering S2, Numbering L2) {
        const int xs = S1[S1.size()], xl = L1[L1.size()];
        if (S2[1] != xs) S2 = Reversed(S2);
        if (L2[1] != xl) L2 = Reversed(L2);
        const int s1 = static_cast<int>(S1.size()), l1 = static_cast<int>(L1.size());
        const int s2 = static_cast<int>(S2.size()), l2 = static_cast<int>(L2.size());
        for (int start = 0; start < 2; ++start) {
            Numbering head;
            if (start == 0) {
                head = S1;
            } else {
                AppendRange(head, S1, s1 - 1, 1);
                head.push_back(static_cast<byte>(xs));
            }
            AppendRange(head, S2, 2, s2);
            for (int way = 0; way < 2; ++way) {
                Numbering c = head;
                if (way == 0) AppendRange(c, L1, l1 - 1, 1);
                else AppendRange(c, L1, 1, l1 - 1);
                if (l2 > 2) AppendRange(c, L2, 2, l2 - 1);
                Add(c);
            }
        }
    }

    bool Dispiro(std::string& descriptor) {
        int x[2] = {};
        if (SpiroAtoms(x, 2) != 2) return false;
        Numbering p[4];
        if (!RingPaths(x[0], p[0], p[1]) || !RingPaths(x[1], p[2], p[3])) return false;
        Numbering terminal[2];
        int t = 0;
        for (const Numbering& q : p) {
            bool both = false, one = false;
            for (std::size_t i = 1; i <= q.size(); ++i) {
                if (q[i] == x[0]) one = true;
                if (q[i] == x[1]) both = true;
            }
            if (one && both) continue;
            if (t < 2) terminal[t] = q;
            ++t;
        }
        if (t != 2) return false;
        // The central ring: the two arcs between the spiro atoms.
        const AtomSet* central = nullptr;
        const AtomSet* rings[4] = {};
        const int k = RingsAt(x[0], rings, 4);
        for (int q = 0; q < k && q < 4; ++q)
            if (rings[q]->has(static_cast<unsigned>(x[1]))) central = rings[q];
        if (!central) return false;
        // The two arcs leave x1 through its two neighbours in the central ring.
        Numbering arcs[2];
        int m = 0;
        for (int i = 1; i <= r_.AtomCount && i <= kMaxRingAtoms; ++i) {
            const int b = r_.AtomList[i];
            if (b == x[0] || !central->has(static_cast<unsigned>(b)) || BondValue(x[0], b) == 0) continue;
            if (m >= 2) return false;
            Numbering tail;
            if (b == x[1]) tail.push_back(static_cast<byte>(b));
            else PathInRing(*central, b, x[1], x[0], tail);
            if (tail.empty()) return false;
            arcs[m].push_back(static_cast<byte>(x[0]));
            arcs[m].append(tail);
            ++m;
        }
        if (m != 2) return false;
        const Numbering& arc1 = arcs[0].size() <= arcs[1].size() ? arcs[0] : arcs[1];
        const Numbering& arc2 = arcs[0].size() <= arcs[1].size() ? arcs[1] : arcs[0];
        if (arc2.empty() || static_cast<int>(arc1.size() + arc2.size()) - 2 != central->count()) return false;
        const bool equalT = terminal[0].size() == terminal[1].size();
        const bool equalA = arc1.size() == arc2.size();
        const Numbering& S1 = terminal[0].size() <= terminal[1].size() ? terminal[0] : terminal[1];
        const Numbering& L1 = terminal[0].size() <= terminal[1].size() ? terminal[1] : terminal[0];
        const Numbering& S2 = arc1.size() <= arc2.size() ? arc1 : arc2;
        const Numbering& L2 = arc1.size() <= arc2.size() ? arc2 : arc1;
        DispiroCandidates(S1, L1, S2, L2);
        if (equalT) DispiroCandidates(L1, S1, S2, L2);
        if (equalA) DispiroCandidates(S1, L1, L2, S2);
        if (equalT && equalA) DispiroCandidates(L1, S1, L2, S2);
        descriptor = "dispiro[" + std::to_string(S1.size() - 1) + "." + std::to_string(S2.size() - 2) + "." +
                     std::to_string(L1.size() - 1) + "." + std::to_string(L2.size() - 2) + "]";
        return true;
    }

    // Every candidate numbers each ring atom exactly once.
    bool Covering() const {
        const int n = Count(candidates_);
        if (n == 0) return false;
        for (int k = 1; k <= n; ++k) {
            const Numbering& c = candidates_[k];
            if (static_cast<int>(c.size()) != r_.AtomCount) return false;
            AtomSet seen;
            for (std::size_t i = 1; i <= c.size(); ++i) {
                if (!ring_.has(c[i]) || seen.has(c[i])) return false;
                seen.add(c[i]);
            }
        }
        return true;
    }

    void Pass(int mode, AtomSet set, bool groupCount, bool& decided, bool spiroDouble = false) {
        if (decided) return;
        NamingState& s = St();
        LocantListArray lists;
        byte ok = 0;
        rings::CriterionLocantLists(ring_, groupAtoms_, set, outer_, candidates_, mode, groupCount, groupCount_, ok, lists);
        if (spiroDouble && ok) {
            // A hypervalent spiro atom doubly bonded to locant 1 comes first.
            int x = 0;
            if (SpiroAtoms(&x, 1) == 1 && InModel(x) && s.AtomValence[x] > 4)
                for (int k = 1; k <= Count(candidates_); ++k) {
                    const int v = BondValue(candidates_[k][1], x);
                    if (v == Cell(BondCell::kDouble) || v == Cell(BondCell::kTriple)) {
                        LocantList l;
                        l.push_back(1);
                        l.append(lists[k]);
                        lists[k] = l;
                    }
                }
        }
        if (!KeepLowestCandidates(lists, ok, candidates_)) decided = true;
    }

    void Choose() {
        NamingState& s = St();
        if (Count(candidates_) <= 1) return;
        const bool hetero = r_.SkeletonType == skeleton_type::kHeteroSpiro || r_.SkeletonType == skeleton_type::kHeteroDispiro;
        AtomSet heteroAtoms;
        for (int a = ring_.next(0); a > 0 && a <= kMaxAtoms; a = ring_.next(a))
            if (Element(a) != element::kCarbon) heteroAtoms.add(static_cast<unsigned>(a));
        bool decided = false;
        if (hetero) {
            Pass(kByAtoms, heteroAtoms, false, decided);
            for (int e = 1; e <= kHeteroElements && !decided; ++e) {
                AtomSet of;
                for (int a = heteroAtoms.next(0); a > 0; a = heteroAtoms.next(a))
                    if (s.HeteroOrder[e] != 0 && Element(a) == s.HeteroOrder[e]) of.add(static_cast<unsigned>(a));
                if (!of.empty()) Pass(kByAtoms, of, false, decided);
            }
        }
        Pass(kByAtoms, AtomSet::of({r_.PrevLinkAtom}), false, decided);
        Pass(kByAtoms, AtomSet::of({r_.NextLinkAtom}), false, decided);
        Pass(kByAtoms, AtomSet::of({attachment_}), false, decided);
        if (!s.HeteroGroupFlag) Pass(kByAtoms, groupRing_, true, decided);
        if (hetero) {
            Pass(kByAtoms, heteroAtoms, false, decided);
            Pass(kByValence, AtomSet{}, false, decided);
        }
        Pass(kByBonds, AtomSet::of({2, 3}), false, decided, r_.SkeletonType == skeleton_type::kCarboSpiro || r_.SkeletonType == skeleton_type::kHeteroSpiro);
        Pass(kByBonds, AtomSet::of({2}), false, decided);
        Pass(kByBonds, AtomSet::of({3}), false, decided);
        Pass(kBySubstituents, AtomSet{}, false, decided);
        if (s.HeteroGroupFlag) Pass(kByAtoms, groupRing_, true, decided);
        AtomSet notPrefixes = groupAtoms_ | s.LinkAtomsPrevious | s.LinkAtomsNext;
        notPrefixes.add(outer_);
        rings::SettleNumbering(decided, r_, candidates_, ring_, notPrefixes, 0);
    }

    // The ene part: "-%" locants "%-" [multiplier] "ene"; a double bond to a
    // later, non-adjacent locant gets the compound locant i(j).
    bool EneLocants() {
        const NamingState& s = St();
        const std::string mark(s.PrimeMark.view());
        const int n = static_cast<int>(numbering_.size());
        const int d = r_.BondCounts[2];
        if (d == 1 && !house_.empty()) house_.resize(house_.size() - 1);
        std::string t = "-%";
        int cited = 0;
        for (int i = 1; i < n; ++i) {
            const int a = numbering_[static_cast<std::size_t>(i)];
            const int v = BondValue(a, numbering_[static_cast<std::size_t>(i + 1)]);
            if (IsDouble(v)) {
                t += std::to_string(i) + mark + ",";
                ++cited;
                continue;
            }
            for (int j = i + 2; j <= n; ++j) {
                const int w = BondValue(a, numbering_[static_cast<std::size_t>(j)]);
                if (IsDouble(w)) {
                    t += std::to_string(i) + mark;
                    t += static_cast<char>(marker::kFixedOpen3);
                    t += std::to_string(j) + mark;
                    t += static_cast<char>(marker::kFixedClose3);
                    t += ",";
                    ++cited;
                    break;
                }
            }
        }
        if (cited == 0) {
            Fail(kErrSpiroLocants);
            return false;
        }
        t.back() = '%';
        t += "-";
        if (d > 1 && d <= kMaxSubstituents) t += std::string(s.MultiplyingPrefixes[d].view());
        t += "ene";
        return rings::AppendRingText(house_, t);
    }
};

}  // namespace

void NameSpiroSystem(SkeletonRecord& record, byte& isParentNode, byte& bondOrder, byte& ownAtom, byte& parentAtom,
                     GroupRecord* const* parentGroups, byte mode) {
    if (record.SkeletonType < skeleton_type::kFirstSpiro || record.SkeletonType > skeleton_type::kLastSpiro || record.AtomCount < 5 ||
        record.AtomCount > kMaxRingAtoms) {
        Fail(kErrSpiroLocants);
        return;
    }
    SpiroNamer(record, isParentNode, bondOrder, ownAtom, parentAtom, parentGroups, mode).Run();
}

}  // namespace lexorin

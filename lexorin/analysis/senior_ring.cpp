// The senior ring system: a fixed sequence of criteria narrows the ring
// candidates of a parent selection to one.
#include <algorithm>
#include <string>

#include "common/thread_kept.h"
#include "lexorin/analysis/parent.h"
#include "lexorin/model/errors.h"
#include "lexorin/model/common.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

namespace {

constexpr int kNitrogenKeySlot = 7;  // HeteroOrder position 9 in the key

const RingSystemRec* FindSystem(int number) {
    for (const RingSystemRec* r = St().RingSystemListHead; r; r = r->next)
        if (r->SystemNumber == number) return r;
    return nullptr;
}

int Count(const RingCandidateArray& c) {
    int n = 0;
    while (n < kMaxSeniorCandidates && c[n + 1]) ++n;
    return n;
}

// Keeps the candidates whose value (a number, or a text in alphabetical
// order) is the largest (or, with lowest, the smallest); true when two or
// more remain.
template <class F>
bool KeepByValue(RingCandidateArray& c, F value, bool lowest = false) {
    const int n = Count(c);
    if (n == 0) return true;
    auto best = value(*c[1]);
    for (int i = 2; i <= n; ++i) {
        auto v = value(*c[i]);
        if (lowest ? v < best : v > best) best = v;
    }
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        SkeletonRecord* r = c[i];
        c[i] = nullptr;
        if (value(*r) == best) c[++kept] = r;
    }
    return kept >= 2;
}

// Keeps the candidates for which keep holds, unless none does.
template <class F>
bool KeepWhere(RingCandidateArray& c, F keep, bool& any) {
    const int n = Count(c);
    int kept = 0;
    for (int i = 1; i <= n; ++i)
        if (keep(*c[i])) ++kept;
    any = kept > 0;
    if (!any) return n >= 2;
    kept = 0;
    for (int i = 1; i <= n; ++i) {
        SkeletonRecord* r = c[i];
        c[i] = nullptr;
        if (keep(*r)) c[++kept] = r;
    }
    return kept >= 2;
}

bool MatchesRingSystem(int mode, const SkeletonRecord* record) {
    if (!record) return false;
    const RingSystemRec* r = FindSystem(RingSystemOfSkeleton(*record));
    if (!r) return false;
    return mode == 0 ? r->AtomCount() != r->CarbonCount() : r->Key[kNitrogenKeySlot] > 0;
}

int AtomsOf(const SkeletonRecord& r) { return r.AtomCount <= kMaxRingAtoms ? r.AtomCount : kMaxRingAtoms; }

int HeteroPosition(byte element) {
    const NamingState& s = St();
    for (int h = 1; h <= 19; ++h)
        if (s.HeteroOrder[h] == element) return h;
    return 0;
}

int EarliestHetero(const SkeletonRecord& r) {
    int e = 99;
    for (int k = 1; k <= AtomsOf(r); ++k) {
        int h = HeteroPosition(St().AtomElement[r.AtomList[k]]);
        if (h > 0 && h < e) e = h;
    }
    return e;
}

bool KeepEarliestHeteroatom(RingCandidateArray& c) {
    // A candidate without any listed heteroatom drops out.
    return KeepByValue(c, EarliestHetero, true);
}

int ElementCount(const SkeletonRecord& r, int h) {
    int n = 0;
    for (int k = 1; k <= AtomsOf(r); ++k)
        if (St().AtomElement[r.AtomList[k]] == St().HeteroOrder[h]) ++n;
    return n;
}

// Keeps, position by position, the largest entries of the byte lists.
template <class L>
bool KeepLargestLists(RingCandidateArray& c, L (&lists)[kMaxSeniorCandidates + 1], int (&lengths)[kMaxSeniorCandidates + 1]) {
    int n = Count(c);
    for (int p = 1; n >= 2; ++p) {
        if (p > lengths[n]) break;
        int best = -1;
        for (int i = 1; i <= n; ++i) best = std::max(best, p <= lengths[i] ? static_cast<int>(lists[i][p]) : -1);
        int kept = 0;
        for (int i = 1; i <= n; ++i) {
            int v = p <= lengths[i] ? static_cast<int>(lists[i][p]) : -1;
            if (v == best) {
                c[++kept] = c[i];
                for (int q = 1; q <= 64; ++q) lists[kept][q] = lists[i][q];
                lengths[kept] = lengths[i];
            }
        }
        for (int i = kept + 1; i <= n; ++i) c[i] = nullptr;
        n = kept;
        if (p >= lengths[n]) break;
    }
    return n >= 2;
}

using ByteList = byte[65];

bool KeepLargestRing(RingCandidateArray& c, const SeniorRingFlags& f) {
    if (f.Polycyclic == 0) return KeepByValue(c, [](const SkeletonRecord& r) { return static_cast<int>(r.AtomCount); });
    const NamingState& s = St();
    const int n = Count(c);
    ByteList lists[kMaxSeniorCandidates + 1] = {};
    int lengths[kMaxSeniorCandidates + 1] = {};
    for (int i = 1; i <= n; ++i) {
        int sys = RingSystemOfSkeleton(*c[i]);
        int repeat = c[i]->AssemblyRole != 0 ? std::max<int>(1, c[i]->ComponentCount) : 1;
        auto put = [&](int v) {
            if (lengths[i] < 64) lists[i][++lengths[i]] = static_cast<byte>(v);
        };
        const SetBlock64* block = (sys >= 1 && sys <= kRingSlots) ? s.RingSystemSets[sys] : nullptr;
        if (block && !block->Second.empty()) {
            for (int r = 1; r <= s.RingCount && r <= kRingSlots; ++r) {
                if (!block->Second.has(r) || !s.RingSets[r]) continue;
                int size = 0;
                for (int a = 1; a <= ModelAtoms(); ++a)
                    if (s.RingSets[r]->First.has(a)) ++size;
                for (int k = 0; k < repeat; ++k) put(size);
            }
        } else if (block) {
            for (int k = 0; k < repeat; ++k) put(block->First.count());
        }
        std::sort(lists[i] + 1, lists[i] + 1 + lengths[i], [](byte a, byte b) { return a > b; });
    }
    return KeepLargestLists(c, lists, lengths);
}

bool KeepMostSeniorHeteroatoms(RingCandidateArray& c) {
    if (!KeepEarliestHeteroatom(c)) return false;
    const int n = Count(c);
    for (int h = 1; h <= 19; ++h) {
        int best = 0, holders = 0, holder = 0;
        for (int i = 1; i <= n; ++i) best = std::max(best, ElementCount(*c[i], h));
        if (best < 1) continue;
        for (int i = 1; i <= n; ++i)
            if (ElementCount(*c[i], h) == best) { ++holders; holder = i; }
        if (holders == 1) {
            SkeletonRecord* r = c[holder];
            for (int i = 1; i <= n; ++i) c[i] = nullptr;
            c[1] = r;
            return false;
        }
    }
    return n >= 2;
}

// The heteroatom locant codes of a candidate, grouped by heteroatom seniority.
int HeteroLocantCodes(const SkeletonRecord& r, CodedLocant* codes) {
    const NamingState& s = St();
    int m = 0;
    auto put = [&](byte number, byte letter) {
        if (m < kMaxRingAtoms) codes[++m] = {number, letter};
    };
    const int type = r.SkeletonType;
    if (type >= skeleton_type::kFirstVonBaeyer && type <= skeleton_type::kLastSpiro) {
        for (int h = 1; h <= 19; ++h)
            for (int k = 1; k <= AtomsOf(r); ++k) {
                byte atom = r.Numberings[1][k].number;
                if (InModel(atom) && s.AtomElement[atom] == s.HeteroOrder[h]) put(static_cast<byte>(k), ' ');
            }
    } else if (type == skeleton_type::kSmallHeteroMonocycle || type == skeleton_type::kLargeHeteroMonocycle) {
        for (std::size_t k = 20; k <= r.Name1.size(); ++k) put(r.Name1[k], ' ');
    } else if (type >= skeleton_type::kFirstDictionaryNamed && type <= skeleton_type::kLastDictionaryNamed) {
        for (int h = 1; h <= 19; ++h)
            for (int k = 1; k <= AtomsOf(r); ++k)
                if (s.AtomElement[r.AtomList[k]] == s.HeteroOrder[h])
                    put(r.Numberings[1][k].number, r.Numberings[1][k].letter);
    }
    return m;
}

bool CodeLess(const CodedLocant& a, const CodedLocant& b) {
    return a.number != b.number ? a.number < b.number : a.letter < b.letter;
}

bool KeepLowestCodes(RingCandidateArray& c, CodedLocant (*lists)[kMaxRingAtoms + 1], int* lengths) {
    int n = Count(c);
    for (int p = 1; n >= 2 && p <= lengths[n]; ++p) {
        CodedLocant lowest{255, 255};
        bool any = false;
        for (int i = 1; i <= n; ++i)
            if (p <= lengths[i] && (!any || CodeLess(lists[i][p], lowest))) { lowest = lists[i][p]; any = true; }
        int kept = 0;
        for (int i = 1; i <= n; ++i) {
            bool same = p <= lengths[i] && lists[i][p].number == lowest.number && lists[i][p].letter == lowest.letter;
            if (same) {
                c[++kept] = c[i];
                std::copy(lists[i], lists[i] + kMaxRingAtoms + 1, lists[kept]);
                lengths[kept] = lengths[i];
            }
        }
        for (int i = kept + 1; i <= n; ++i) c[i] = nullptr;
        n = kept;
        if (p >= lengths[n]) break;
    }
    return n >= 2;
}

// The hetero locant codes of each candidate, sorted and in seniority order,
// kept by the thread.
struct HeteroLocantTables {
    CodedLocant Sorted[kMaxSeniorCandidates + 1][kMaxRingAtoms + 1];
    CodedLocant Seniority[kMaxSeniorCandidates + 1][kMaxRingAtoms + 1];
};

bool KeepLowestHeteroLocants(RingCandidateArray& c) {
    const int n = Count(c);
    common::ThreadKept<HeteroLocantTables> kept;
    auto& sorted = kept.get().Sorted;
    auto& seniority = kept.get().Seniority;
    int lengths[kMaxSeniorCandidates + 1] = {}, lengths2[kMaxSeniorCandidates + 1] = {};
    SkeletonRecord* order[kMaxSeniorCandidates + 1] = {};
    for (int i = 1; i <= n; ++i) {
        order[i] = c[i];
        lengths[i] = lengths2[i] = HeteroLocantCodes(*c[i], sorted[i]);
        std::copy(sorted[i], sorted[i] + kMaxRingAtoms + 1, seniority[i]);
        SortWordCodes(sorted[i], lengths[i]);
    }
    if (!KeepLowestCodes(c, sorted, lengths)) return false;
    // Pass 2 on the seniority-ordered copies of the survivors.
    int m = Count(c), k = 0;
    for (int i = 1; i <= n && k < m; ++i)
        if (order[i] == c[k + 1]) {
            ++k;
            std::copy(seniority[i], seniority[i] + kMaxRingAtoms + 1, seniority[k]);
            lengths2[k] = lengths2[i];
        }
    return KeepLowestCodes(c, seniority, lengths2);
}

bool KeepByFusionAtoms(RingCandidateArray& c);

bool KeepByAssemblyKind(RingCandidateArray& c) {
    const int n = Count(c);
    int assemblies = 0;
    for (int i = 1; i <= n; ++i)
        if (c[i]->AssemblyRole != 0) ++assemblies;
    if (assemblies > 0 && assemblies < n) {
        bool any = false;
        if (!KeepWhere(c, [](const SkeletonRecord& r) { return r.AssemblyRole == 0; }, any)) return false;
    } else if (assemblies == n) {
        if (!KeepByValue(c, [](const SkeletonRecord& r) { return static_cast<int>(r.ComponentCount); }, true))
            return false;
        const int sys = RingSystemOfSkeleton(*c[1]);
        const NamingState& s = St();
        if (sys < 1 || sys > kRingSlots || !s.RingSystemSets[sys] || s.RingSystemSets[sys]->Second.empty())
            return true;
    }
    return KeepByFusionAtoms(c);
}

// The fusion-atom list of a ring system: per ring, the most atoms it shares
// with a neighbouring ring and the rings that touch both.
int FusionAtomList(const SkeletonRecord& rec, byte* list) {
    const NamingState& s = St();
    const int sys = RingSystemOfSkeleton(rec);
    if (sys < 1 || sys > kRingSlots || !s.RingSystemSets[sys]) return 0;
    const AtomSet& rings = s.RingSystemSets[sys]->Second;
    auto ring = [&](int r) -> const AtomSet& {
        static const AtomSet kEmpty;
        return (r >= 1 && r <= kRingSlots && s.RingSets[r]) ? s.RingSets[r]->First : kEmpty;
    };
    auto touch = [](const AtomSet& a, const AtomSet& b) { return !(a & b).empty(); };
    int m = 0;
    for (int r = 1; r <= s.RingCount && r <= kRingSlots; ++r) {
        if (!rings.has(r)) continue;
        int value = 0;
        for (int t = 1; t <= s.RingCount && t <= kRingSlots; ++t) {
            if (t == r || !rings.has(t) || !touch(ring(r), ring(t))) continue;
            AtomSet u = ring(t);
            for (int v = 1; v <= s.RingCount && v <= kRingSlots; ++v)
                if (v != r && v != t && rings.has(v) && touch(ring(v), ring(r)) && touch(ring(v), ring(t)))
                    u |= ring(v);
            value = std::max(value, (ring(r) & u).count());
        }
        if (m < 64) list[++m] = static_cast<byte>(value);
    }
    std::sort(list + 1, list + 1 + m, [](byte a, byte b) { return a > b; });
    return m;
}

bool KeepByFusionAtoms(RingCandidateArray& c) {
    const int n = Count(c);
    ByteList lists[kMaxSeniorCandidates + 1] = {};
    int lengths[kMaxSeniorCandidates + 1] = {};
    for (int i = 1; i <= n; ++i) lengths[i] = FusionAtomList(*c[i], lists[i]);
    return KeepLargestLists(c, lists, lengths);
}

// The next bracketed part after position start whose inner part holds a
// character of the set; false when there is none.  noPair := no bracket pair
// at all was found.
bool FindBracketedPart(const PString<kMaxRingName>& name, std::size_t& start, std::size_t& end, bool& noPair,
                       byte open, byte close, bool letters) {
    noPair = true;
    std::size_t from = start + 1;
    while (true) {
        std::size_t o = 0, e = 0;
        for (std::size_t i = from; i <= name.size() && !o; ++i)
            if (name[i] == open) o = i;
        if (!o) return false;
        for (std::size_t i = o + 1; i <= name.size() && !e; ++i)
            if (name[i] == close) e = i;
        if (!e) return false;
        noPair = false;
        bool any = false;
        for (std::size_t i = o + 1; i < e && i <= o + 25; ++i) {
            byte ch = name[i];
            if (letters ? (ch >= 'a' && ch <= 'z') : (ch >= '0' && ch <= '9')) any = true;
        }
        if (any) {
            start = o;
            end = e;
            return true;
        }
        from = e + 1;
    }
}

std::string LocantCompareKey(const PString<kMaxRingName>& name, std::size_t start, std::size_t end, bool letters) {
    std::string key;
    std::size_t last = std::min(end, start + 26);
    for (std::size_t i = start + 1; i < last && key.size() < 12; ++i) {
        byte ch = name[i];
        if (letters) {
            if (ch >= 'a' && ch <= 'z') key += static_cast<char>(ch);
        } else if (ch >= '0' && ch <= '9') {
            int number = 0, digits = 0;
            while (i < last && name[i] >= '0' && name[i] <= '9') {
                if (digits < 3) number = number * 10 + (name[i] - '0');
                ++digits;
                ++i;
            }
            --i;
            key += static_cast<char>(static_cast<unsigned char>(number));
        }
    }
    return key;
}

bool KeepByNameLocants(RingCandidateArray& c, SeniorRingFlags& f, bool letters) {
    if (f.BracketSearchDone || !f.Polycyclic || !c[1]) return true;
    const int type = c[1]->SkeletonType;
    byte open = '[', close = ']';
    if (type == skeleton_type::kDictionarySystem) {
    } else if (!letters && (type == skeleton_type::kCarboTricycle || type == skeleton_type::kHeteroTricycle)) {
        // The bridge locants of a von Baeyer name stand between superscript codes.
        open = marker::kSuperCodeOpen;
        close = marker::kSuperCodeClose;
    } else {
        return true;
    }
    std::size_t start = 0, end = 0;
    bool noPair = true;
    if (!FindBracketedPart(c[1]->Name1, start, end, noPair, open, close, letters)) {
        if (noPair) f.BracketSearchDone = 1;
        return true;
    }
    while (true) {
        auto key = [&](const SkeletonRecord& r) {
            // Keys are compared as unsigned bytes.
            std::string k = LocantCompareKey(r.Name1, start, end, letters);
            return std::basic_string<unsigned char>(k.begin(), k.end());
        };
        if (!KeepByValue(c, key, true)) return false;
        start = end;
        if (!FindBracketedPart(c[1]->Name1, start, end, noPair, open, close, letters)) return true;
    }
}

bool KeepMostSubstituents(RingCandidateArray& c) {
    return KeepByValue(c, [](const SkeletonRecord& r) {
        AtomSet own;
        for (int k = 1; k <= AtomsOf(r); ++k) own.add(r.AtomList[k]);
        int links = 0;
        for (int k = 1; k <= AtomsOf(r); ++k)
            for (int b = 1; b <= ModelAtoms(); ++b)
                if (!own.has(b) && BondValue(r.AtomList[k], b) != 0) ++links;
        return links;
    });
}

bool KeepByNameLetters(RingCandidateArray& c) {
    const int n = Count(c);
    for (int i = 1; i <= n; ++i)
        if (c[i]->SkeletonType != skeleton_type::kDictionarySystem && c[i]->SkeletonType != skeleton_type::kCarboOrthoFused) return true;
    auto key = [](const SkeletonRecord& r) {
        std::string k;
        for (std::size_t i = 1; i <= r.Name1.size() && k.size() < 80; ++i)
            if (r.Name1[i] >= 'a' && r.Name1[i] <= 'z') k += static_cast<char>(r.Name1[i]);
        return k;
    };
    return KeepByValue(c, key, true);
}

}  // namespace

int RingSystemOfSkeleton(const SkeletonRecord& record) {
    if (record.AssemblyRole == 0) return record.SystemNumber;
    const NamingState& s = St();
    int k = record.SystemNumber;
    if (k < 1 || k > kRingSlots || !s.AssemblySets[k]) return record.SystemNumber;
    int lowest = s.AssemblySets[k]->Second.next(0);
    return lowest > 0 && lowest < 256 ? lowest : record.SystemNumber;
}

bool ChooseSeniorRingSystem(RingCandidateArray& c, SeniorRingFlags& f) {
    if (Count(c) < 2) return false;
    bool any = false;
    // The criteria in order, each keeping the candidates that are best by it:
    // heterocycles first,
    if (!KeepWhere(c, [](const SkeletonRecord& r) { return MatchesRingSystem(0, &r); }, any)) return false;
    f.HeterocyclesFound = any ? 1 : 0;
    // then rings with nitrogen,
    f.NitrogenFound = 0;
    if (f.HeterocyclesFound) {
        if (!KeepWhere(c, [](const SkeletonRecord& r) { return MatchesRingSystem(1, &r); }, any)) return false;
        f.NitrogenFound = any ? 1 : 0;
    }
    // without nitrogen the heteroatom that comes first in the seniority order,
    if (f.HeterocyclesFound && !f.NitrogenFound && !KeepEarliestHeteroatom(c)) return false;
    // the most rings,
    f.Polycyclic = 0;
    auto rings = [](const SkeletonRecord& r) {
        const RingSystemRec* sys = FindSystem(RingSystemOfSkeleton(r));
        int v = sys ? sys->RingCount() : 0;
        if (r.AssemblyRole != 0) v *= r.ComponentCount;
        return v;
    };
    if (!KeepByValue(c, rings)) return false;
    if (rings(*c[1]) > 1) f.Polycyclic = 1;
    // the largest ring,
    if (!KeepLargestRing(c, f)) return false;
    if (f.HeterocyclesFound) {
        // for heterocycles the most heteroatoms, the greatest variety of
        // them, the most senior ones and their lowest locants,
        if (!KeepByValue(c, [](const SkeletonRecord& r) {
                int n = 0;
                for (int k = 1; k <= AtomsOf(r); ++k)
                    if (St().AtomElement[r.AtomList[k]] != element::kCarbon) ++n;
                return n;
            }))
            return false;
        if (!KeepByValue(c, [](const SkeletonRecord& r) {
                int n = 0;
                for (int h = 1; h <= 19; ++h)
                    if (ElementCount(r, h) > 0) ++n;
                return n;
            }))
            return false;
        if (!KeepMostSeniorHeteroatoms(c)) return false;
        if (!KeepLowestHeteroLocants(c)) return false;
    }
    // single systems before assemblies,
    if (f.Polycyclic && !KeepByAssemblyKind(c)) return false;
    // the letters, then the numbers inside the brackets of the names,
    if (!KeepByNameLocants(c, f, true)) return false;
    if (!KeepByNameLocants(c, f, false)) return false;
    // the most multiple bonds,
    if (!KeepByValue(c, [](const SkeletonRecord& r) { return r.BondCounts[2] + r.BondCounts[3]; })) return false;
    // the most bonds to outside atoms,
    if (!KeepMostSubstituents(c)) return false;
    // and last the letters of the names.
    return KeepByNameLetters(c);
}

}  // namespace lexorin

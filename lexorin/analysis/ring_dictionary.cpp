// Ring systems named from the ring dictionary.
//
// A ring system of two or more rings whose key has a section in the
// dictionary takes its name from the first record of that section whose
// pattern fits: the matched atoms become the atom list, the record's locants
// the first numbering, the other ways the pattern fits the alternative
// numberings (SkeletonType 11).  A heteropolycycle without a record of its own
// may take the name of its carbon skeleton's record with replacement prefixes
// ("2-oxa-1,3-diaza-"), numbered for the lowest heteroatom locants.
#include "common/thread_kept.h"
#include "lexorin/analysis/ring_dictionary.h"

#include <cstring>

#include "lexorin/analysis/dictionary.h"
#include "lexorin/model/errors.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/common.h"
#include "lexorin/model/dictionary_codes.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/paths.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

namespace {

constexpr int kMaxFusionPaths = 4;
constexpr int kFusionPathAtoms = 15;
constexpr unsigned kMarkedMember = 255;  // member of MarkedAtomsA: the record marks positions
constexpr byte kNoPrefixNameEnd = 0xF8;  // a last name byte that refuses replacement prefixes

thread_local SkeletonRecord t_template;

// What the orientation rule leaves for the alternative numberings.
struct Orientation {
    bool fqEqual = false;  // the sets F and Q were equal
    AtomPath p0;           // the path that was kept (empty: cleared or none)
};

int Atoms() { return St().AtomCount <= kMaxAtoms ? St().AtomCount : kMaxAtoms; }

const AtomSet* CurrentSystemAtoms() {
    const NamingState& s = St();
    const RingSystemRec* rs = s.RingSystemList;
    if (!rs || rs->SystemNumber < 1 || rs->SystemNumber > kRingSlots || !s.RingSystemSets[rs->SystemNumber])
        return nullptr;
    return &s.RingSystemSets[rs->SystemNumber]->First;
}

AtomSet PathSet(const AtomPath& p) {
    AtomSet set;
    for (std::size_t i = 1; i <= p.size(); ++i) set.add(p[i]);
    return set;
}

int PositionOf(const SkeletonRecord& t, int atom) {
    const int n = t.AtomCount <= kMaxRingAtoms ? t.AtomCount : kMaxRingAtoms;
    for (int i = 1; i <= n; ++i)
        if (t.AtomList[i] == atom) return i;
    return 0;
}

// Turns the current mapping into an atom list and numbering.  False when an
// atom outside the ring system has another unsaturation than the record asks
// for, or the mapping lists more ring atoms than a ring system holds.
bool MapRecordToSkeleton(bool first, AtomSet& X, AtomSet& markedB, AtomSet& markedA, LocantPair* numbering,
                         byte* atomList, byte& atomCount, const AtomSet& system) {
    const DictionaryState& d = Dict();
    if (first) {
        markedA.clear();
        markedB.clear();
        X.clear();
    }
    atomCount = 0;
    const int n = d.PatternAtomCount <= kMaxPatternAtoms ? d.PatternAtomCount : kMaxPatternAtoms;
    for (int s = 1; s <= n; ++s) {
        const PatternAtom& p = d.Pattern[s];
        if (p.Opcode == kOpcodeEnd) break;
        const int q = d.MatchedQueryAtom[s];
        const int atom = (q >= 1 && q <= kMaxAtoms) ? d.QueryAtom[q] : 0;
        const bool marker = pattern::IsMarkerStep(p.Opcode);
        if (atom != 0 && system.has(static_cast<unsigned>(atom))) {
            if (atomCount >= kMaxRingAtoms) return false;
            ++atomCount;
            atomList[atomCount] = static_cast<byte>(atom);
            numbering[atomCount].number = p.LocantNumber;
            numbering[atomCount].letter = p.LocantLetter == ' ' ? marker::kNoLetter : p.LocantLetter;
        } else if (!marker) {
            if (q != 0 && d.QueryUnsaturation[q] != p.Unsaturation) return false;
        }
        if (marker && first) {
            // A skipped optional marker step still marks its link atom.
            const int lq = (p.Link >= 1 && p.Link <= kMaxPatternAtoms) ? d.MatchedQueryAtom[p.Link] : 0;
            const unsigned m = (lq >= 1 && lq <= kMaxAtoms) ? d.QueryAtom[lq] : 0;
            if (m != 0) {
                if (p.Element == pattern::kMarkSetA) markedA.add(m);
                else if (p.Element == pattern::kMarkSetB) markedB.add(m);
                else if (p.Element == pattern::kMarkOrientedSetA) {
                    markedA.add(m);
                    X.add(m);
                }
            }
            if (!markedA.empty()) markedA.add(kMarkedMember);
        }
    }
    return true;
}

// The paths from a to b, one per first step to an atom of L (the bonds from a
// to the other members of L cut during the search).  Paths whose atom set is
// Q are dropped; when there is none, the paths that contain Q are dropped.
int FusionAtomPaths(int a, int b, const byte* L, int count, AtomPath* paths, const AtomSet& Q) {
    AtomPath found[kMaxFusionPaths + 1];
    int n = 0;
    if (count > kMaxFusionPaths) count = kMaxFusionPaths;  // the caller's bound, kept where it is relied on
    for (int i = 1; i <= count && n < kMaxFusionPaths; ++i) {
        byte saved[kMaxFusionPaths + 1] = {};
        for (int j = 1; j <= count; ++j)
            if (j != i) {
                saved[j] = Bond(a, L[j]);
                Bond(a, L[j]) = Bond(L[j], a) = 0;
            }
        AtomPath p;
        ShortestPath(a, b, p, kFusionPathAtoms);
        for (int j = 1; j <= count; ++j)
            if (j != i) Bond(a, L[j]) = Bond(L[j], a) = saved[j];
        if (!p.empty()) found[++n] = p;
    }
    bool equalQ = false;
    for (int k = 1; k <= n; ++k)
        if (PathSet(found[k]) == Q) equalQ = true;
    int kept = 0;
    for (int k = 1; k <= n; ++k) {
        AtomSet set = PathSet(found[k]);
        bool drop = equalQ ? set == Q : Q.subset_of(set);
        if (!drop) paths[++kept] = found[k];
    }
    return kept;
}

bool SameElements(const AtomPath& a, const AtomPath& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 1; i <= a.size(); ++i)
        if (St().AtomElement[a[i]] != St().AtomElement[b[i]]) return false;
    return true;
}

// Oriented marks (pattern::kMarkOrientedSetA) mark a position that depends
// on the orientation of the fused rings: the mark moves to the inner atoms of
// the path between the two fusion atoms that the double bonds single out,
// and the numbering of that path follows it.
void OrientationRule(SkeletonRecord& t, const AtomSet& X, const AtomSet& S, Orientation& o) {
    o = Orientation{};
    AtomSet branch;
    BranchAtoms(branch, S);
    AtomSet F;
    for (int f = branch.next(0); f > 0; f = branch.next(f))
        for (int x = X.next(0); x > 0; x = X.next(x))
            if (f <= kMaxAtoms && x <= kMaxAtoms && Bond(f, x) != 0) {
                F.add(static_cast<unsigned>(f));
                break;
            }
    AtomSet Q = branch - X;
    o.fqEqual = F == Q;
    int a = 0, b = 0;
    for (int i = 1; i <= t.AtomCount && i <= kMaxRingAtoms && !b; ++i)
        if (F.has(t.AtomList[i])) (a ? b : a) = t.AtomList[i];
    if (!a || !b) return;

    const DictionaryState& d = Dict();
    byte L[kMaxFusionPaths + 1] = {};
    int count = 0;
    for (int k = 1; k <= d.QueryConnections[a] && count < kMaxFusionPaths; ++k) {
        int q = d.QueryNeighbours[a][k];
        int atom = (q >= 1 && q <= kMaxAtoms) ? d.QueryAtom[q] : 0;
        if (atom && S.has(static_cast<unsigned>(atom))) L[++count] = static_cast<byte>(atom);
    }
    AtomPath paths[kMaxFusionPaths + 1];
    int n = FusionAtomPaths(a, b, L, count, paths, Q);
    if (n == 3) {
        int J = 0;
        for (int k = 1; k <= n; ++k)
            if (X.subset_of(PathSet(paths[k]))) J = k;
        if (J) {
            AtomPath keep[kMaxFusionPaths + 1];
            int m = 0;
            for (int k = 1; k <= n; ++k)
                if (k == J || SameElements(paths[k], paths[J])) keep[++m] = paths[k];
            for (int k = 1; k <= m; ++k) paths[k] = keep[k];
            n = m;
        }
    }
    int p0 = 0;
    int endFlag[kMaxFusionPaths + 1] = {}, doubles[kMaxFusionPaths + 1] = {};
    for (int k = 1; k <= n; ++k) {
        const AtomPath& p = paths[k];
        if (p.size() >= 2 && X.has(p[2])) p0 = k;
        const std::size_t len = p.size();
        if (len >= 2 && (Bond(p[1], p[2]) == 2 || Bond(p[len - 1], p[len]) == 2)) endFlag[k] = 1;
        for (std::size_t i = 1; i + 1 <= len; ++i)
            if (Bond(p[i], p[i + 1]) == 2) ++doubles[k];
    }
    if (n == 2) {
        if (endFlag[1] == endFlag[2] && doubles[1] != doubles[2]) p0 = doubles[1] < doubles[2] ? 1 : 2;
        else if (endFlag[1] != endFlag[2]) p0 = endFlag[1] == 0 ? 1 : 2;
    } else if (n == 3 && !(doubles[1] == doubles[2] && doubles[2] == doubles[3])) {
        int best = 1;
        for (int k = 2; k <= 3; ++k)
            if (doubles[k] <= doubles[best]) best = k;
        p0 = best;
    }
    if (!p0) return;  // nothing to orient by: the numbering stays
    const AtomPath& P0 = paths[p0];
    if (!(PathSet(P0) & X).empty()) {
        o.p0 = P0;
        return;
    }
    t.MarkedAtomsA -= X;
    for (std::size_t i = 2; i + 1 <= P0.size(); ++i) t.MarkedAtomsA.add(P0[i]);
    if (p0 != 1) {
        const AtomPath& P1 = paths[1];
        for (std::size_t i = 2; i + 1 <= P0.size() && i + 1 <= P1.size(); ++i) {
            int x = PositionOf(t, P1[i]), y = PositionOf(t, P0[i]);
            if (x && y) std::swap(t.Numberings[1][x], t.Numberings[1][y]);
        }
    }
}

// The locant numbers that numbering k gives the atoms of the path.
AtomSet LocantNumbersOn(const SkeletonRecord& t, int k, const AtomPath& path) {
    AtomSet numbers;
    for (std::size_t i = 1; i <= path.size(); ++i) {
        int pos = PositionOf(t, path[i]);
        if (pos) numbers.add(t.Numberings[k][pos].number);
    }
    return numbers;
}

SkeletonRecord* LastOf(SkeletonRecord* list, SkeletonRecord** previous) {
    *previous = nullptr;
    if (!list) return nullptr;
    while (list->next) {
        *previous = list;
        list = list->next;
    }
    return list;
}

// Copies the template into a list record, keeping the record's link.
void StoreInto(SkeletonRecord* r, const SkeletonRecord& t) {
    if (!r) return;
    SkeletonRecord* link = r->next;
    *r = t;
    r->next = link;
}

// Makes previous the end of SkeletonList and releases last.
void DropLast(SkeletonRecord* previous, SkeletonRecord* last) {
    if (previous) previous->next = nullptr;
    else St().SkeletonList = nullptr;
    delete last;
}

// The ring-name flag, the prefix text without its first lambda text, "T", the name.
// False (error 229) when the result does not fit a ring name.
bool PrefixName(PString<kMaxRingName>& name, const PString<80>& prefixes) {
    if (name.empty()) return true;
    PString<80> p = prefixes;
    for (std::size_t i = 1; i <= p.size(); ++i)
        if (p[i] == marker::kLambda) {
            p.erase(i, 4);
            break;
        }
    PString<kMaxRingName> out;
    bool ok = out.push_back(marker::kFlagRingName) && out.append(p) && out.push_back('T') && out.append(name);
    if (!ok) {
        Fail(kErrTextTooLong);
        return false;
    }
    name = out;
    return true;
}

// Prefix text and replacement names of the template.
bool BuildReplacementNames(SkeletonRecord& t) {
    PString<80> prefixes;
    BuildLocantString(t, prefixes);
    if (St().AbortFlag) return false;
    return PrefixName(t.Name1, prefixes) && PrefixName(t.Name2, prefixes);
}

void ChooseNumberingByHeteroatoms(SkeletonRecord& t) {
    AtomSet senior, all, scratch;
    HeteroatomSets(t.AtomCount, t.AtomList, senior, all);
    SelectNumberingByHeteroatoms(t, scratch, all);
}

// A carbon skeleton's name that cannot take replacement prefixes: the
// dictionary record marks positions, or the name ends in one of the bytes
// that refuse them.
bool NameTakesNoPrefixes(const SkeletonRecord& t) {
    if (t.MarkedAtomsA.has(kMarkedMember)) return true;
    if (t.Name1.empty()) return false;
    const byte c = t.Name1[t.Name1.size()];
    return c == marker::kSuperCodeClose || c == '$' || c == '+' || c == '\\' || c == '^' || c == '_' || c == '|' ||
           c == kNoPrefixNameEnd;
}

// Every numbering of a record turned into atoms by locant, kept by the thread.
struct TurnedNumberings {
    LocantPair Turned[kNumberings + 1][kMaxRingAtoms + 1];
};

// A von Baeyer record: its name is the descriptor, the system goes to the von
// Baeyer namer, and every numbering is turned into that namer's form (the
// atom of each locant).  False when a numbering is not the locants 1..n.
bool TakeVonBaeyerRecord(SkeletonRecord& t, byte kind) {
    const int n = t.AtomCount;
    bool hetero = false;
    for (int i = 1; i <= n; ++i)
        if (St().AtomElement[t.AtomList[i]] != element::kCarbon) hetero = true;
    common::ThreadKept<TurnedNumberings> kept;
    auto& turned = kept.get().Turned;
    for (auto& slot : turned)
        for (LocantPair& p : slot) p = {};
    int slots = 0;
    for (int k = 1; k <= kNumberings; ++k) {
        if (t.Numberings[k][1].number == 0) break;
        for (int i = 1; i <= n; ++i) {
            const byte locant = t.Numberings[k][i].number;
            if (locant < 1 || locant > n || turned[k][locant].number != 0) return false;
            turned[k][locant] = {t.AtomList[i], marker::kNoLetter};
        }
        slots = k;
    }
    if (slots == 0) return false;
    for (int k = 1; k <= kNumberings; ++k)
        for (int i = 1; i <= kMaxRingAtoms; ++i) t.Numberings[k][i] = turned[k][i];
    t.VonBaeyerDescriptor = t.Name1;
    t.Name2.clear();
    t.SkeletonType = hetero ? skeleton_type::kHeteroTricycle : skeleton_type::kCarboTricycle;
    t.HydrogenationCode = 0;
    t.AltNumberingsFlag = slots > 1 ? 1 : 0;
    t.VonBaeyerNumberingsComplete = kind == kKindVonBaeyer && slots < kNumberings ? 1 : 0;
    return true;
}

}  // namespace

SkeletonRecord& DictionaryTemplate() { return t_template; }

bool BuildSkeletonFromDictionary() {
    NamingState& s = St();
    DictionaryState& d = Dict();
    SkeletonRecord& t = t_template;
    const AtomSet* systemAtoms = CurrentSystemAtoms();
    if (!systemAtoms) return false;
    const AtomSet S = *systemAtoms;
    AtomSet all;
    for (int a = 1; a <= Atoms(); ++a) all.add(static_cast<unsigned>(a));
    BuildQuery(all);

    AtomSet X;
    byte kind = 0;
    byte start = 0;
    bool taken = false;
    while (d.DictPos < s.DictSectionEnd) {
        PString<kMaxRecordName> name;
        if (!ReadDictRecord(name, d.DictPos)) break;
        if (name.size() < 2) continue;
        kind = name[1];
        t.HydrogenationCode = name[2];
        t.Name1.assign(name.data() + 2, name.size() - 2);
        start = s.AtomCount;
        if (!MatchRingRecord(start, 1, AtomSet{})) continue;
        if (MapRecordToSkeleton(true, X, t.MarkedAtomsB, t.MarkedAtomsA, t.Numberings[1], t.AtomList, t.AtomCount,
                                S)) {
            taken = true;
            break;
        }
    }
    if (!taken) return false;

    Orientation orientation;
    if (!X.empty()) OrientationRule(t, X, S, orientation);

    t.PrevLinkAtom = (s.CationCentre >= 1 && s.CationCentre <= kMaxAtoms && S.has(s.CationCentre)) ? s.CationCentre : 0;
    t.AssemblyRole = t.ComponentCount = t.NextLinkAtom = 0;
    t.SkeletonType = skeleton_type::kDictionarySystem;
    t.SystemNumber = s.RingSystemList->SystemNumber;
    CountBondsInSet(S, t.BondCounts);
    t.AltNumberingsFlag = KindOffersFurtherNumberings(kind) ? 1 : 0;
    t.UndecidedNumberingFlag = 0;
    for (int k = 2; k <= kNumberings; ++k)
        for (int i = 1; i <= kMaxRingAtoms; ++i) t.Numberings[k][i] = LocantPair{};
    for (int i = t.AtomCount + 1; i <= kMaxRingAtoms; ++i) {
        t.AtomList[i] = 0;
        t.Numberings[1][i] = LocantPair{};
    }

    if (KindOffersFurtherNumberings(kind)) {
        AtomSet allowed;
        for (int i = 1; i <= t.AtomCount; ++i) allowed.add(t.AtomList[i]);
        int count = 0;
        AtomSet unusedX, unusedA, unusedB;
        while (start > 0) {
            if (count >= kNumberings - 1 || !MatchRingRecord(start, 0, allowed)) break;
            byte list[kMaxRingAtoms + 1] = {};
            LocantPair local[kMaxRingAtoms + 1] = {};
            byte n = 0;
            if (!MapRecordToSkeleton(false, unusedX, unusedB, unusedA, local, list, n, S)) continue;
            ++count;
            LocantPair* numbering = t.Numberings[count + 1];
            for (int j = 1; j <= n; ++j) {
                int i = PositionOf(t, list[j]);
                if (i) numbering[j] = t.Numberings[1][i];
            }
            if (!X.empty() && orientation.fqEqual && !orientation.p0.empty() &&
                !(LocantNumbersOn(t, count + 1, orientation.p0) == LocantNumbersOn(t, 1, orientation.p0))) {
                for (int j = 1; j <= kMaxRingAtoms; ++j) numbering[j] = LocantPair{};
                --count;
            }
        }
        // A record of kind 1 whose pattern fits only one way has nothing to
        // choose from.
        if (count == 0) t.AltNumberingsFlag = 0;
    }

    t.Name2.clear();
    for (std::size_t p = 1; p <= t.Name1.size(); ++p)
        if (t.Name1[p] == '_') {
            t.Name2.assign(t.Name1.data() + p, t.Name1.size() - p);
            t.Name1.resize(p - 1);
            s.CasNameWanted = 1;
            break;
        }
    t.VonBaeyerDescriptor.clear();
    t.VonBaeyerNumberingsComplete = 0;
    if (IsVonBaeyerKind(kind) && !TakeVonBaeyerRecord(t, kind)) return false;
    t.next = nullptr;
    AppendSkeletonRecord(s.SkeletonList, t);
    return true;
}

bool NameDictionaryRing(const RingSystemRec& system, byte mode) {
    NamingState& s = St();
    const byte number = system.SystemNumber;
    if (number < 1 || number > kRingSlots || !s.RingSystemSets[number]) return false;
    byte key[kDictKeyLength];
    std::memcpy(key, system.Key, kDictKeyLength);
    key[2] = key[1];
    for (int k = 3; k < kDictKeyLength; ++k) key[k] = 0;

    byte saved[kMaxAtoms + 1];
    std::memcpy(saved, s.AtomElement, sizeof saved);
    const AtomSet& atoms = s.RingSystemSets[number]->First;
    for (int a = atoms.next(0); a > 0 && a <= kMaxAtoms; a = atoms.next(a))
        if (s.AtomElement[a] != element::kCarbon) s.AtomElement[a] = element::kCarbon;
    auto restore = [&]() { std::memcpy(s.AtomElement, saved, sizeof saved); };

    if (!DictFindKey(key, s.DictSectionEnd) || !BuildSkeletonFromDictionary()) {
        restore();
        return false;
    }
    SkeletonRecord& t = t_template;
    SkeletonRecord* previous = nullptr;
    SkeletonRecord* last = LastOf(s.SkeletonList, &previous);
    if (!last) {
        restore();
        return false;
    }
    t = *last;
    restore();
    // The von Baeyer record of the carbon skeleton: the von Baeyer namer
    // writes the replacement prefixes and gives the heteroatoms the lowest
    // locants among the skeleton's numberings, so the record needs them all
    // (a cage that offers one numbering, or a skeleton with more symmetries
    // than the record holds, cannot serve).
    if (!t.VonBaeyerDescriptor.empty()) {
        if (!t.VonBaeyerNumberingsComplete) {
            DropLast(previous, last);
            return false;
        }
        t.SkeletonType = skeleton_type::kHeteroTricycle;
        StoreInto(last, t);
        s.ErrorNumber = kErrNone;
        return true;
    }
    if (NameTakesNoPrefixes(t)) {
        DropLast(previous, last);
        return false;
    }
    s.StageFlags[kStageReplacementName] = 1;
    s.ErrorNumber = kErrNone;
    const bool replaces = mode == 0 && !s.SkeletonCursor && previous;
    if (t.AltNumberingsFlag) ChooseNumberingByHeteroatoms(t);
    StoreInto(last, t);
    if (replaces) StoreInto(previous, t);
    if (!BuildReplacementNames(t)) return true;  // AbortFlag is set
    StoreInto(last, t);
    if (replaces) {
        StoreInto(previous, t);
        DropLast(previous, last);
    }
    return true;
}

void RenumberDictionaryRing(byte noPendingBeforeRetry) {
    NamingState& s = St();
    SkeletonRecord* previous = nullptr;
    SkeletonRecord* last = LastOf(s.SkeletonList, &previous);
    if (!last) return;
    SkeletonRecord& t = t_template;
    t = *last;
    if (t.AltNumberingsFlag) ChooseNumberingByHeteroatoms(t);
    t.SkeletonType = skeleton_type::kDictionarySystem;
    const bool replaces = noPendingBeforeRetry != 0 && previous;
    if (replaces) StoreInto(previous, t);
    StoreInto(last, t);
    if (!BuildReplacementNames(t)) return;
    StoreInto(last, t);
    if (replaces) {
        StoreInto(previous, t);
        DropLast(previous, last);
    }
    s.StageFlags[kStageOrthoFusedCandidate] = 0;
    s.StageFlags[kStageReplacementName] = 1;
}

void BuildLocantString(const SkeletonRecord& record, PString<80>& text) {
    const NamingState& s = St();
    text.clear();
    const int n = record.AtomCount <= kMaxRingAtoms ? record.AtomCount : kMaxRingAtoms;
    bool fits = true;
    for (int h = 1; h <= 19 && fits; ++h) {
        const byte element = s.HeteroOrder[h];
        if (element == 0) continue;
        LocantText locants[kMaxRingAtoms + 1];
        int count = 0;
        for (int i = 1; i <= n; ++i) {
            const byte a = record.AtomList[i];
            if (a < 1 || a > kMaxAtoms || s.AtomElement[a] != element) continue;
            LocantText& l = locants[++count];
            itoch(a, kRingLocant, s.SkeletonList, l);
            if (s.AtomValence[a] >= charge::kFirstExplicitValence) {
                l.push_back(marker::kLambda);
                l.push_back(marker::kSuperCodeOpen);
                LocantText v;
                IntToLocant(s.AtomValence[a], v);
                l.append(v);
                l.push_back(marker::kSuperCodeClose);
            }
        }
        if (count == 0) continue;
        if (count > 1) SortLocantStrings(locants, count);
        for (int k = 1; k <= count; ++k) {
            if (k > 1) fits = fits && text.push_back(',');
            fits = fits && text.append(locants[k]);
        }
        fits = fits && text.push_back('-');
        if (count > 1) fits = fits && text.append(s.MultiplyingPrefixes[count <= 44 ? count : 44]);
        fits = fits && text.append(s.ReplacementPrefixes[h]) && text.push_back('-');
    }
    if (!fits) Fail(kErrTextTooLong);
}

}  // namespace lexorin

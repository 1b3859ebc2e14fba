// Dictionary ring systems: the vowel markers of a name whose bridge vowels
// depend on where the double bonds lie ("1,4-MethAno..." becomes methano or
// metheno), and the choice of the numbering among the dictionary's
// candidates by lowest coded locants.
//
// Coded locants are (number, letter) pairs with the dictionary's own letter
// bytes: at equal numbers no letter (0x0E) comes before the prime ('"'),
// the primed letters ('A' to 'D') and the letters ('a' to 'j'), so 4 < 4' <
// 4'a < 4a.  Nothing here rewrites a letter of the record.
#include <algorithm>
#include <cctype>

#include "lexorin/model/bond_cells.h"
#include "lexorin/model/common.h"
#include "lexorin/model/hydrogenation.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/paths.h"
#include "lexorin/rings/fused_internal.h"
#include "lexorin/rings/ring_steps.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin::fused {

namespace {

constexpr unsigned kMarkedMember = 255;

// The atoms of set S bonded to atom a, in record order.
int NeighboursIn(const SkeletonRecord& r, int a, const AtomSet& S, int* out, int capacity) {
    int n = 0;
    for (int i = 1; i <= r.AtomCount && i <= kMaxRingAtoms; ++i) {
        const int b = r.AtomList[i];
        if (b != a && S.has(static_cast<unsigned>(b)) && BondValue(a, b) != 0) {
            if (n < capacity) out[n] = b;
            ++n;
        }
    }
    return n;
}

bool HasDoubleBond(const AtomSet& S) {
    byte counts[4] = {};
    CountBondsInSet(S, counts);
    return counts[2] > 0;
}

// The first vowel slot 'A' at or after position from; npos when none.
std::size_t NextSlot(const std::string& name, std::size_t from) {
    return from >= name.size() ? std::string::npos : name.find('A', from);
}

}  // namespace

void Call::ResolveVowelMarkers() {
    r.MarkedAtomsA.remove(kMarkedMember);
    vowels = true;
    const AtomSet setA = r.MarkedAtomsA;
    const AtomSet S0 = ring - setA;

    // The bridge named by 'M' (methano/metheno) or 'E' (ethano/ethanylylidene).
    std::size_t me = std::string::npos;
    for (std::size_t i = 0; i < house.size() && me == std::string::npos; ++i)
        if (house[i] == 'M' || house[i] == 'E') me = i;
    if (me != std::string::npos) {
        const char former = house[me];
        house[me] = static_cast<char>(std::tolower(static_cast<unsigned char>(former)));
        int bonded = 0;
        markerNeighbour = 0;
        markerAtom = 0;
        for (int i = 1; i <= r.AtomCount && i <= kMaxRingAtoms && !markerAtom; ++i) {
            const int a = r.AtomList[i];
            if (!setA.has(static_cast<unsigned>(a))) continue;
            int nb[2] = {};
            if (NeighboursIn(r, a, S0, nb, 2) != 2) continue;
            markerAtom = static_cast<byte>(a);
            for (int b : nb) {
                if (BondValue(a, b) == 2) bonded = 1;
                else markerNeighbour = static_cast<byte>(b);
            }
        }
        if (bonded == 0) markerNeighbour = 0;
        if (bonded == 1 && r.AltNumberingsFlag == 0) {
            // The locant of the single-bonded end is cited first.
            std::string L;
            if (Locant(markerNeighbour, L)) {
                std::string digitsL;
                for (char c : L)
                    if (std::isdigit(static_cast<unsigned char>(c))) digitsL += c;
                const std::size_t comma = house.find(',');
                std::string digitsD;
                for (std::size_t i = 0; comma != std::string::npos && i < comma; ++i)
                    if (std::isdigit(static_cast<unsigned char>(house[i]))) digitsD += house[i];
                const std::size_t dash = comma == std::string::npos ? std::string::npos : house.find('-', comma);
                if (!digitsD.empty() && digitsD != digitsL && dash != std::string::npos) {
                    const std::string first = house.substr(0, comma);
                    const std::string second = house.substr(comma + 1, dash - comma - 1);
                    house = second + "," + first + house.substr(dash);
                    me = house.find(static_cast<char>(std::tolower(static_cast<unsigned char>(former))));
                }
            } else {
                St().AbortFlag = 0;  // no locant to compare: the order stays
                St().ErrorNumber = 0;
            }
        }
        const std::size_t slot = me == std::string::npos ? std::string::npos : NextSlot(house, me + 1);
        if (slot != std::string::npos) {
            if (bonded == 0) {
                house[slot] = 'a';
            } else {
                ++markerDoubles;
                if (former == 'E') {
                    house[slot] = 'a';
                    if (slot + 2 < house.size()) {
                        house[slot + 2] = 'y';
                        const std::string grown = house.substr(0, slot + 3) + "lylidene" + house.substr(slot + 3);
                        if (grown.size() <= kMaxRingName) house = grown;
                    }
                } else {
                    house[slot] = 'e';
                }
            }
        }
    }

    // The chain named by 'P' (propano/propeno).
    AtomSet S1 = setA;
    if (markerAtom) S1.remove(markerAtom);
    markerAtom = 0;
    const std::size_t p = house.find('P');
    if (p != std::string::npos) {
        house[p] = 'p';
        byte end = 0;
        for (int c = S1.next(0); c > 0 && c <= kMaxAtoms; c = S1.next(c)) {
            int nb[2] = {};
            if (NeighboursIn(r, c, S1, nb, 2) != 2) continue;
            const int b1 = nb[0] < nb[1] ? nb[0] : nb[1];
            const int b2 = nb[0] < nb[1] ? nb[1] : nb[0];
            const bool doubled = BondValue(b1, c) == 2 || BondValue(b2, c) == 2;
            S1.remove(static_cast<unsigned>(c));
            S1.remove(static_cast<unsigned>(b1));
            S1.remove(static_cast<unsigned>(b2));
            if (doubled) end = static_cast<byte>(BondValue(b1, c) == 2 ? b2 : b1);
            break;
        }
        markerAtom = end;
        const std::size_t slot = NextSlot(house, p + 1);
        if (slot != std::string::npos) house[slot] = end == 0 ? 'a' : 'e';
    }

    // Any other slot: 'a' over single bonds, 'e' with a double bond.
    const std::size_t slot = house.find('A');
    if (slot != std::string::npos) house[slot] = HasDoubleBond(S1) ? 'e' : 'a';
}

// The candidate numberings of the choice and their coded locants.
struct NumberingChoice {
    CodedNumbering work[kMaxCodedNumberings + 1] = {};
    CodedNumbering lists[kMaxCodedNumberings + 1] = {};
    int count = 0;
};

namespace {

AtomSet Single(byte a) { return AtomSet::of({a}); }

// The candidates that every criterion left alike, put in the order of the
// stereo descriptors they give (Z double bonds, then R centres, at the
// lowest locants first), so that the numbering taken now, and the first of
// those a later choice cannot tell apart, is the one the descriptors
// choose.  Every candidate lays the same locants over the ring, so the
// ring atoms in the order of their coded locants compare as the locants do.
// A name of the mancude form cites no double bond that only the drawing's
// Kekule structure placed: such a bond counts for nothing here either.
void OrderCandidatesByDescriptors(const SkeletonRecord& r, NumberingChoice& c, const AtomSet& ring) {
    const int n = r.AtomCount <= kMaxRingAtoms ? r.AtomCount : kMaxRingAtoms;
    const AtomSet uncited = UncitedMancudeDoubleBonds(r, ring);
    const int count = c.count <= kMaxCandidates ? c.count : kMaxCandidates;
    Numbering numberings[kMaxCandidates + 1];
    for (int k = 1; k <= count; ++k) numberings[k] = AtomsInLocantOrder(c.work[k], r, n);
    int order[kMaxCandidates + 1] = {};
    OrderByDescriptorLocants(numberings, count, order, uncited);
    CodedNumbering held[kMaxCandidates + 1] = {};
    for (int k = 1; k <= count; ++k) std::copy(std::begin(c.work[k]), std::end(c.work[k]), std::begin(held[k]));
    for (int k = 1; k <= count; ++k)
        std::copy(std::begin(held[order[k]]), std::end(held[order[k]]), std::begin(c.work[k]));
}

}  // namespace

// The coded locants of one criterion for each candidate; false: it does
// not apply.
bool Call::CriterionCodes(NumberingChoice& c, AtomSet set, int& m) {
    NamingState& s = St();
    const int n = r.AtomCount;
    m = 0;
    bool applies = true;
    if (set.has(kMarkedMember)) {
        int highest = 0;
        for (int i = 1; i <= n; ++i) {
            const int a = r.AtomList[i];
            if (candidates.has(static_cast<unsigned>(a)) && InModel(a) && s.AtomValence[a] > highest)
                highest = s.AtomValence[a];
        }
        set.clear();
        if (highest == 0) applies = false;
        for (int i = 1; i <= n && applies; ++i) {
            const int a = r.AtomList[i];
            if (candidates.has(static_cast<unsigned>(a)) && InModel(a) && s.AtomValence[a] == highest)
                set.add(static_cast<unsigned>(a));
        }
    } else if (set.empty() || (set & candidates).empty() || set == AtomSet::of({0})) {
        applies = false;
    }
    if (applies) {
        for (int k = 1; k <= c.count; ++k) {
            int codes = 0;
            if (s.RingSubstAtomCount < 3) {
                AtomSet left = set;
                for (int i = 1; i <= n && !left.empty(); ++i) {
                    const int a = r.AtomList[i];
                    if (!candidates.has(static_cast<unsigned>(a)) || !left.has(static_cast<unsigned>(a))) continue;
                    left.remove(static_cast<unsigned>(a));
                    if (codes < kMaxRingAtoms) c.lists[k][++codes] = c.work[k][i];
                }
            } else {
                const int entries = s.RingSubstAtomCount <= kMaxSubstituents ? s.RingSubstAtomCount : kMaxSubstituents;
                for (int i = 1; i <= n; ++i) {
                    const int a = r.AtomList[i];
                    if (!candidates.has(static_cast<unsigned>(a))) continue;
                    for (int e = 1; e <= entries; ++e)
                        if (s.RingSubstAtoms[e] == a && codes < kMaxRingAtoms) c.lists[k][++codes] = c.work[k][i];
                }
            }
            SortWordCodes(c.lists[k], codes);
            m = codes;
        }
    }
    s.RingSubstAtomCount = 0;
    return applies;
}

// One criterion: true when it leaves a single candidate.
bool Call::Criterion(NumberingChoice& c, const AtomSet& set) {
    int m = 0;
    const byte ok = CriterionCodes(c, set, m) ? 1 : 0;
    return KeepLowestCodedLocants(c.work, c.lists, c.count, m, ok) == 0;
}

// The attachment atoms of the groups as the substituent list.
void Call::GroupsIntoList() {
    NamingState& s = St();
    for (int k = 1; k <= kMaxSubstituents; ++k) s.RingSubstAtoms[k] = 0;
    int k = 0;
    for (int g = 1; g <= kMaxSubstituents && groups && groups[g]; ++g) s.RingSubstAtoms[++k] = groups[g]->AttachmentAtom;
    s.RingSubstAtomCount = static_cast<byte>(groupCount);
}

// The numbering stays undecided between the candidates left.
void Call::MarkNumberingTie() {
    NamingState& s = St();
    r.UndecidedNumberingFlag = 1;
    AtomSet notPrefixes = groupAtoms;
    notPrefixes.add(outer);
    if (result != kDictionaryNameStands && mode == 1 &&
        rings::RingPrefixCount(ring, notPrefixes, 0) >= rings::kPrefixesToOrder)
        s.StageFlags[kStageRingNumberingUndecided] = 1;
}

// The criteria of the marker atoms, the heteroatoms, the start, link and
// attachment atoms, the groups and the highest valence, in turn: true when
// one of them leaves a single candidate.
bool Call::DecideBySeniorAtoms(NumberingChoice& c) {
    NamingState& s = St();
    if (Criterion(c, Single(markerNeighbour)) || Criterion(c, Single(markerAtom))) return true;
    if (r.SkeletonType == skeleton_type::kHeteroOrthoFused) {
        AtomSet senior, all;
        HeteroatomSets(r.AtomCount, r.AtomList, senior, all);
        if (Criterion(c, senior) || Criterion(c, all)) return true;
    }
    if (Criterion(c, Single(start)) || Criterion(c, Single(r.PrevLinkAtom)) || Criterion(c, Single(r.NextLinkAtom)) ||
        Criterion(c, Single(attachment)))
        return true;
    if (!s.HeteroGroupFlag) {
        GroupsIntoList();
        if (Criterion(c, groupRing)) return true;
    }
    return Criterion(c, Single(static_cast<byte>(kMarkedMember)));
}

// The criteria after those of the atoms: the hydro positions, the
// substituents and, on a heteroatom group, the groups; a tie left marks the
// numbering undecided.
void Call::DecideBySubstituents(NumberingChoice& c, bool decided) {
    NamingState& s = St();
    const int n = r.AtomCount;
    bool ended = decided;
    if (!ended) {
        s.RingSubstAtomCount = 0;
        byte h = hint;
        if (mode == 1) h = r.BondCounts[2];
        if (h != 0) {
            decided = Criterion(c, hydro);
            ended = decided;
        }
    }
    if (!ended) {
        // Substituents: the ring atoms bonded to atoms outside the ring and
        // outside its groups, one entry per bond.
        AtomSet bonded;
        s.RingSubstAtomCount = 0;
        for (int i = 1; i <= n; ++i) {
            const int a = r.AtomList[i];
            if (!candidates.has(static_cast<unsigned>(a))) continue;
            for (int b = 1; b <= ModelAtoms(); ++b) {
                if (b == outer || ring.has(static_cast<unsigned>(b)) || groupAtoms.has(static_cast<unsigned>(b))) continue;
                if (BondValue(a, b) == 0) continue;
                if (s.RingSubstAtomCount < kMaxSubstituents) s.RingSubstAtoms[++s.RingSubstAtomCount] = static_cast<byte>(a);
                bonded.add(static_cast<unsigned>(a));
            }
        }
        if (!bonded.empty()) {
            decided = Criterion(c, bonded);
            if (!decided && !s.HeteroGroupFlag) {
                MarkNumberingTie();
                ended = true;
            }
        }
    }
    if (!ended && !decided && s.HeteroGroupFlag) {
        GroupsIntoList();
        decided = Criterion(c, groupRing);
        if (!decided) MarkNumberingTie();
    }
    s.RingSubstAtomCount = 0;
}

// Stores the chosen numbering first and, by the mode, the one it replaced
// or the candidates left as the alternatives.
void Call::StoreNumberings(const NumberingChoice& c) {
    const int n = r.AtomCount;
    if (mode == 0) {
        for (int k = 2; k <= kMaxCodedNumberings + 1 && k <= kNumberings; ++k)
            if (r.Numberings[k][1].number == 0) {
                for (int i = 1; i <= kMaxRingAtoms; ++i) r.Numberings[k][i] = r.Numberings[1][i];
                break;
            }
    }
    for (int i = 1; i <= kMaxRingAtoms; ++i) r.Numberings[1][i] = i <= n ? c.work[1][i] : LocantPair{};
    if (mode == 1) {
        if (c.count == 1) {
            r.Numberings[2][1] = LocantPair{};
        } else {
            for (int k = 2; k < kNumberings; ++k)
                for (int i = 1; i <= kMaxRingAtoms; ++i) r.Numberings[k][i] = LocantPair{};
            for (int j = 2; j <= c.count && j < kNumberings; ++j)
                for (int i = 1; i <= n; ++i) r.Numberings[j][i] = c.work[j][i];
        }
    }
}

// An assembly member's numberings that every rule left alike, for its
// assembly to choose among by the prefixes of all its members.
void Call::LeaveMemberNumberings(const NumberingChoice& c) const {
    NamingState& s = St();
    const int n = r.AtomCount <= kMaxRingAtoms ? r.AtomCount : kMaxRingAtoms;
    s.MemberNumberingCount = 0;
    for (int k = 1; k <= c.count && k <= kMaxMemberNumberings; ++k) {
        ++s.MemberNumberingCount;
        for (int i = 1; i <= kMaxRingAtoms; ++i) s.MemberNumberings[k][i] = i <= n ? c.work[k][i] : LocantPair{};
    }
}

void Call::ChooseNumbering() {
    const int n = r.AtomCount;
    NumberingChoice c;
    // Candidates: numbering 1 and the alternatives, up to the first empty
    // one; a record listing more than the choice compares keeps the first.
    for (int k = 1; k <= kNumberings && c.count < kMaxCandidates; ++k) {
        if (r.Numberings[k][1].number == 0) break;
        ++c.count;
        for (int i = 1; i <= n; ++i) c.work[c.count][i] = r.Numberings[k][i];
    }
    if (c.count == 0) return;

    const bool decided = c.count == 1 || DecideBySeniorAtoms(c);
    DecideBySubstituents(c, decided);
    // Only the descriptors are left to tell the candidates of a named ring
    // system apart (an assembly member is numbered with its assembly).
    if (mode == 1 && r.AssemblyRole == 0 && c.count > 1) OrderCandidatesByDescriptors(r, c, ring);
    if (mode == 0) LeaveMemberNumberings(c);
    StoreNumberings(c);
}

}  // namespace lexorin::fused

// Algorithmic typing of ring systems.
//
// The type follows from the ring count, the atoms the rings share and the
// heteroatoms: monocycles (0, 9, 10), von Baeyer bicycles (1, 2), ortho-fused
// bicycles (12, 13), spiro bicycles (5, 6), bridged tricycles (3, 4) and
// dispiro tricycles (7, 8).  The typing also raises the two stage flags by
// which the ring-system pass looks for a dictionary name of the carbon
// skeleton: [7] for an ortho-fused heterobicycle, [8] for a tricycle that
// looks ortho-fused.
#include "lexorin/analysis/ring_typing.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "lexorin/model/errors.h"
#include "lexorin/analysis/analysis.h"
#include "lexorin/model/common.h"
#include "lexorin/model/skeleton_types.h"
#include "lexorin/model/paths.h"

namespace lexorin {

namespace {

constexpr byte kBlankLetter = ' ';

thread_local SkeletonRecord t_template;

// The ring numbers of the system, ascending.
std::vector<int> SystemRings(const SetBlock64& system, SetBlock64* const* ringSets) {
    std::vector<int> rings;
    for (int k = system.Second.next(0); k > 0 && k <= kRingSlots; k = system.Second.next(k))
        if (ringSets[k]) rings.push_back(k);
    return rings;
}

int NeighboursInside(int atom, const AtomSet& atoms) {
    int count = 0;
    const int n = St().AtomCount <= kMaxAtoms ? St().AtomCount : kMaxAtoms;
    for (int b = 1; b <= n; ++b)
        if (b != atom && atoms.has(static_cast<unsigned>(b)) && Bond(atom, b) != 0) ++count;
    return count;
}

// The von Baeyer suggestion asks whether a bridged tricycle looks
// ortho-fused: more than one ring above four atoms, and every ring shares
// exactly two atoms with the central ring, the one that meets most of the
// others.  Which three rings the search lists, and in which order, follows
// the atom order where the system has more sets of smallest rings than one
// (a bicyclo[2.2.2]octane has three six-membered rings, of which any two
// belong to a set), and so may the central ring where several meet as many
// others.  The question is put to the system itself: it looks ortho-fused
// when some set of three independent rings of the least total size, with
// some ring of that set that meets most of the others as its centre, does.

constexpr int kTricycleRings = 3;
// A connected system of three rings has two bonds more than atoms.
constexpr int kMaxTricycleBonds = kMaxRingAtoms + kTricycleRings - 1;
// The fused look asks for more than one ring above this size.
constexpr int kSmallRingAtoms = 4;
using BondMask = std::bitset<kMaxTricycleBonds>;

struct TricycleRing {
    AtomSet atoms;
    int size = 0;
};

// One set of three rings looks ortho-fused about one of the rings that meet
// most of the others.
bool LooksOrthoFused(const TricycleRing* const* set) {
    int big = 0;
    int meets[kTricycleRings] = {};
    for (int r = 0; r < kTricycleRings; ++r) {
        if (set[r]->size > kSmallRingAtoms) ++big;
        for (int o = 0; o < kTricycleRings; ++o)
            if (o != r && !(set[r]->atoms & set[o]->atoms).empty()) ++meets[r];
    }
    if (big <= 1) return false;
    const int most = std::max({meets[0], meets[1], meets[2]});
    for (int c = 0; c < kTricycleRings; ++c) {
        if (meets[c] != most) continue;
        bool fused = true;
        for (int o = 0; o < kTricycleRings; ++o)
            if (o != c && (set[o]->atoms & set[c]->atoms).count() != 2) fused = false;
        if (fused) return true;
    }
    return false;
}

// The bonds of the system, each once; false when they are more than a
// tricycle of the most atoms a ring system holds has.
bool SystemBonds(const AtomSet& system, int (*bonds)[2], int& count) {
    count = 0;
    for (int a = system.next(0); a > 0 && a <= kMaxAtoms; a = system.next(a))
        for (int b = system.next(a); b > 0 && b <= kMaxAtoms; b = system.next(b)) {
            if (Bond(a, b) == 0) continue;
            if (count == kMaxTricycleBonds) return false;
            bonds[count][0] = a;
            bonds[count][1] = b;
            ++count;
        }
    return true;
}

// The ring that a set of bonds makes, when it makes one: every atom it
// touches has two of its bonds, and they hang together.
bool RingOfBonds(const BondMask& mask, const int (*bonds)[2], int count, TricycleRing& ring) {
    ring = TricycleRing{};
    if (mask.none()) return false;
    int degree[kMaxAtoms + 1] = {};
    for (int k = 0; k < count; ++k)
        if (mask[k]) {
            ring.atoms.add(static_cast<unsigned>(bonds[k][0]));
            ring.atoms.add(static_cast<unsigned>(bonds[k][1]));
            ++degree[bonds[k][0]];
            ++degree[bonds[k][1]];
            ++ring.size;
        }
    for (int a = ring.atoms.next(0); a > 0; a = ring.atoms.next(a))
        if (degree[a] != 2) return false;
    // One ring when a walk from its first atom reaches every atom.
    AtomSet reached = AtomSet::of({static_cast<unsigned>(ring.atoms.next(0))});
    for (bool grew = true; grew;) {
        grew = false;
        for (int k = 0; k < count; ++k) {
            if (!mask[k]) continue;
            const bool has0 = reached.has(static_cast<unsigned>(bonds[k][0]));
            const bool has1 = reached.has(static_cast<unsigned>(bonds[k][1]));
            if (has0 != has1) {
                reached.add(static_cast<unsigned>(bonds[k][has0 ? 1 : 0]));
                grew = true;
            }
        }
    }
    return reached == ring.atoms;
}

// The bonds of a listed ring: those between its atoms, which must make the
// ring itself.
bool RingBonds(const AtomSet& atoms, const int (*bonds)[2], int count, BondMask& mask) {
    mask.reset();
    for (int k = 0; k < count; ++k)
        if (atoms.has(static_cast<unsigned>(bonds[k][0])) && atoms.has(static_cast<unsigned>(bonds[k][1])))
            mask.set(static_cast<std::size_t>(k));
    TricycleRing ring;
    return RingOfBonds(mask, bonds, count, ring) && ring.atoms == atoms;
}

// Raises the von Baeyer suggestion (kStageVonBaeyerSuggested) when the
// bridged tricycle looks ortho-fused, whichever of its sets of smallest
// rings the search listed.
void VonBaeyerHint(const SetBlock64& system, const std::vector<int>& rings, SetBlock64* const* ringSets) {
    if (static_cast<int>(rings.size()) != kTricycleRings) return;
    int bonds[kMaxTricycleBonds][2] = {};
    int bondCount = 0;
    BondMask listed[kTricycleRings];
    bool known = SystemBonds(system.First, bonds, bondCount) && bondCount == system.First.count() + kTricycleRings - 1;
    for (int r = 0; known && r < kTricycleRings; ++r)
        known = RingBonds(ringSets[rings[r]]->First, bonds, bondCount, listed[r]);
    // Every ring of the system is a sum of the three listed rings; the seven
    // sums that are rings are all the rings there are.
    constexpr int kSums = (1 << kTricycleRings) - 1;
    TricycleRing all[kSums];
    BondMask allBonds[kSums];
    int found = 0;
    for (int pick = 1; known && pick <= kSums; ++pick) {
        BondMask sum;
        for (int r = 0; r < kTricycleRings; ++r)
            if (pick & (1 << r)) sum ^= listed[r];
        if (sum.none()) known = false;  // the listed rings are not independent
        else if (RingOfBonds(sum, bonds, bondCount, all[found])) allBonds[found++] = sum;
    }
    bool looks = false;
    if (!known) {
        // Rings that the bonds do not show as three independent rings of a
        // system with three: the listed rings alone decide.
        TricycleRing own[kTricycleRings];
        const TricycleRing* set[kTricycleRings];
        for (int r = 0; r < kTricycleRings; ++r) {
            own[r].atoms = ringSets[rings[r]]->First;
            own[r].size = own[r].atoms.count();
            set[r] = &own[r];
        }
        looks = LooksOrthoFused(set);
    } else {
        // The independent sets of three rings of the least total size.
        int least = -1;
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < found; ++i)
                for (int j = i + 1; j < found; ++j)
                    for (int k = j + 1; k < found; ++k) {
                        if ((allBonds[i] ^ allBonds[j] ^ allBonds[k]).none()) continue;
                        const int total = all[i].size + all[j].size + all[k].size;
                        if (pass == 0) {
                            if (least < 0 || total < least) least = total;
                            continue;
                        }
                        if (total != least) continue;
                        const TricycleRing* set[kTricycleRings] = {&all[i], &all[j], &all[k]};
                        if (LooksOrthoFused(set)) looks = true;
                    }
    }
    if (looks) St().StageFlags[kStageVonBaeyerSuggested] = 1;
}

}  // namespace

SkeletonRecord& AlgorithmicTemplate() { return t_template; }

void SetHasHeteroatom(const AtomSet& atoms, byte& flag) {
    for (int a = atoms.next(0); a > 0 && a <= kMaxAtoms; a = atoms.next(a))
        if (St().AtomElement[a] != element::kCarbon) { flag = 1; return; }
}

void ClassifyTricycle(int& result, AtomSet& atoms, int threshold, const SetBlock64& system,
                      SetBlock64* const* ringSets) {
    atoms.clear();
    result = 0;
    for (int a = system.First.next(0); a > 0 && a <= kMaxAtoms; a = system.First.next(a))
        if (NeighboursInside(a, system.First) >= threshold) {
            atoms.add(static_cast<unsigned>(a));
            ++result;
        }
    if (threshold != 4 || result == 0) return;
    std::vector<int> rings = SystemRings(system, ringSets);
    for (int a = atoms.next(0); a > 0; a = atoms.next(a)) {
        int in = 0;
        for (int r : rings)
            if (ringSets[r]->First.has(static_cast<unsigned>(a))) ++in;
        if (in < 3) return;  // 2: dispiro; 1 or 3 and more: mixed
    }
    if (result != 1) { result = 0; return; }
    // One atom in all three rings: mixed when some ring meets each of the
    // other two in one atom only.
    for (std::size_t k = 0; k < rings.size(); ++k) {
        int others[2], m = 0;
        for (std::size_t o = 0; o < rings.size() && m < 2; ++o)
            if (o != k) others[m++] = rings[o];
        if (m < 2) break;
        const AtomSet& ring = ringSets[rings[k]]->First;
        int c1 = (ring & ringSets[others[0]]->First).count();
        int c2 = (ring & ringSets[others[1]]->First).count();
        if (c1 == 1 && c2 == 1) { result = 1; return; }
    }
    result = 0;
}

byte NameRingSystemAlgorithmically(const byte* key18, const SetBlock64* system, byte systemNumber,
                                   SetBlock64* const* ringSets) {
    NamingState& s = St();
    if (!key18 || !system) return 0;
    const int ringCount = key18[0];
    const bool carbocyclic = key18[1] == key18[2];
    const AtomSet& atoms = system->First;
    std::vector<int> rings = SystemRings(*system, ringSets);

    SkeletonRecord& t = t_template;
    t = SkeletonRecord{};
    t.SystemNumber = systemNumber;
    int n = 0;
    for (int a = atoms.next(0); a > 0 && a <= kMaxAtoms && n < kMaxRingAtoms; a = atoms.next(a))
        t.AtomList[++n] = static_cast<byte>(a);
    t.AtomCount = static_cast<byte>(n);
    for (int i = 1; i <= n; ++i) t.Numberings[1][i].letter = kBlankLetter;
    if (s.CationCentre >= 1 && s.CationCentre <= kMaxAtoms && atoms.has(s.CationCentre))
        t.PrevLinkAtom = s.CationCentre;

    int e1 = 0, e2 = 0;
    byte type = skeleton_type::kCarboMonocycle;
    if (ringCount <= 0) return 0;
    if (ringCount == 1) {
        type = carbocyclic ? skeleton_type::kCarboMonocycle : (key18[1] <= 10 ? skeleton_type::kSmallHeteroMonocycle : skeleton_type::kLargeHeteroMonocycle);
    } else if (ringCount == 2) {
        if (rings.size() < 2) return 0;
        const AtomSet& a1 = ringSets[rings[0]]->First;
        const AtomSet& a2 = ringSets[rings[1]]->First;
        AtomSet shared = a1 & a2;
        e1 = (a1 - a2).count();
        e2 = (a2 - a1).count();
        const AtomSet& smaller = e1 <= e2 ? a1 : a2;
        const AtomSet& larger = e1 <= e2 ? a2 : a1;
        if (e1 > e2) std::swap(e1, e2);
        const int sharedCount = shared.count();
        type = carbocyclic ? (sharedCount == 1 ? skeleton_type::kCarboSpiro : skeleton_type::kCarboVonBaeyerBicycle) : (sharedCount == 1 ? skeleton_type::kHeteroSpiro : skeleton_type::kHeteroVonBaeyerBicycle);
        if (sharedCount == 2 && e1 >= 3) {
            // A flag left raised by an earlier system must not decide this
            // one: only the flag raised here keeps the von Baeyer type.
            byte raised = 0;
            if (type == skeleton_type::kHeteroVonBaeyerBicycle) {
                byte h1 = 0, h2 = 0;
                SetHasHeteroatom(smaller, h1);
                SetHasHeteroatom(larger, h2);
                const bool both38 = e1 >= 3 && e1 <= 8 && e2 >= 3 && e2 <= 8;
                if ((h1 && h2 && both38) || ((h1 != h2) && both38) || (h1 && !h2 && e1 >= 3 && e1 <= 8))
                    raised = 1;
                if (raised) s.StageFlags[kStageOrthoFusedCandidate] = 1;
            }
            if (!raised) type = type == skeleton_type::kCarboVonBaeyerBicycle ? skeleton_type::kCarboOrthoFused : skeleton_type::kHeteroOrthoFused;
        }
        if (type == skeleton_type::kCarboSpiro || type == skeleton_type::kHeteroSpiro) t.MarkedAtomsB = shared;
        if (type == skeleton_type::kCarboVonBaeyerBicycle || type == skeleton_type::kHeteroVonBaeyerBicycle || type == skeleton_type::kCarboSpiro || type == skeleton_type::kHeteroSpiro) {
            t.Numberings[kNumberings][1].number = static_cast<byte>(sharedCount);
            t.Numberings[kNumberings][2].number = static_cast<byte>(e1);
            t.Numberings[kNumberings][3].number = static_cast<byte>(e2);
        }
    } else if (ringCount == 3) {
        int result = 0;
        AtomSet marked;
        ClassifyTricycle(result, marked, 4, *system, ringSets);
        if (result == 2) {
            type = carbocyclic ? skeleton_type::kCarboDispiro : skeleton_type::kHeteroDispiro;
            t.MarkedAtomsB = marked;
        } else if (result == 0) {
            type = carbocyclic ? skeleton_type::kCarboTricycle : skeleton_type::kHeteroTricycle;
            VonBaeyerHint(*system, rings, ringSets);
            ClassifyTricycle(result, marked, 3, *system, ringSets);
            t.MarkedAtomsB = marked;
        } else {
            s.ErrorNumber = kErrFusedSpiroMix;
            return 0;
        }
    } else {
        s.ErrorNumber = kErrRingNotInDictionary;
        return 0;
    }

    t.SkeletonType = type;
    t.HydrogenationCode = (type == skeleton_type::kSmallHeteroMonocycle || type == skeleton_type::kCarboOrthoFused || type == skeleton_type::kHeteroOrthoFused) ? 1 : 0;
    CountBondsInSet(atoms, t.BondCounts);
    if (type >= skeleton_type::kFirstVonBaeyer && type <= skeleton_type::kLastSpiro && s.RingSystemCount > 1) {
        // Named at once by the ring-system pass, which then finishes it.
        s.ZeroNodeByte = 0;
        t.BondCounts[2] = 0;
        t.BondCounts[3] = 0;
        t.Name2.clear();
        AppendSkeletonRecord(s.SkeletonCursor, t);
        return 1;
    }
    if (type == skeleton_type::kSmallHeteroMonocycle || type == skeleton_type::kLargeHeteroMonocycle || type == skeleton_type::kCarboOrthoFused || type == skeleton_type::kHeteroOrthoFused) NameMonocycleOrFusedBicycle(t, key18, e1, e2);
    t.Name2.clear();
    AppendSkeletonRecord(s.SkeletonList, t);
    return 1;
}

void FinishPendingSkeleton() {
    NamingState& s = St();
    SkeletonRecord* r = s.SkeletonCursor;
    if (!r) return;
    for (int i = 1; i <= kMaxRingAtoms; ++i) r->Numberings[1][i].letter = kBlankLetter;
    for (int k = 2; k <= kNumberings - 1; ++k) r->Numberings[k][1].number = 0;
    if (s.RingSystemList) {
        byte sys = s.RingSystemList->SystemNumber;
        if (sys >= 1 && sys <= kRingSlots && s.RingSystemSets[sys])
            CountBondsInSet(s.RingSystemSets[sys]->First, r->BondCounts);
    }
    r->AltNumberingsFlag = 0;
    r->UndecidedNumberingFlag = 0;
    AppendSkeletonRecord(s.SkeletonList, *r);
    s.SkeletonCursor = r->next;  // nil: only one record is ever pending
    delete r;
}

}  // namespace lexorin

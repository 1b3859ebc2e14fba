// Names and numberings of hetero monocycles (types 9, 10) and
// ortho-fused bicycles (types 12, 13), written by the typing before its record
// is appended.
//
// A hetero monocycle gets a composition code in Name1 (one count byte per
// heteroatom element, then the heteroatom positions along the ring path of
// lowest locants), from which the ring namer builds its name.  A fused
// bicycle gets the name of its carbon skeleton and its candidate numberings.
#include <algorithm>
#include <string>

#include "lexorin/analysis/ring_typing.h"
#include "lexorin/model/errors.h"
#include "lexorin/model/common.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/markers.h"
#include "lexorin/model/paths.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin {

namespace {

constexpr int kMaxRingPathCandidates = 43;  // the candidate array keeps one empty slot

// 19 count bytes: F, Cl, Br, I over the atom list, then the key's counts.
void WriteCompositionBytes(SkeletonRecord& t, const byte* key18) {
    static const byte halogens[4] = {element::kFluorine, element::kChlorine, element::kBromine, element::kIodine};
    t.Name1.clear();
    for (byte h : halogens) {
        byte count = 0;
        for (int i = 1; i <= t.AtomCount && i <= kMaxRingAtoms; ++i)
            if (St().AtomElement[t.AtomList[i]] == h) ++count;
        t.Name1.push_back(count);
    }
    for (int k = 3; k < kDictKeyLength; ++k) t.Name1.push_back(key18[k]);
}

// "naphthalene", "azulene", "indene", "benzo...", "cyclo...", "...lene".
void WriteFusedSkeletonName(SkeletonRecord& t, int e1, int e2) {
    const NamingState& s = St();
    auto prefix = [&](int size) {
        return (size >= 1 && size <= 44) ? s.MultiplyingPrefixes[size].str() : std::string();
    };
    std::string name;
    if (e1 < e2) {
        name = "cyclo" + prefix(e1 + 2);
        if (name == "cyclohexa") name = "benzo";
        std::string larger = prefix(e2 + 2);
        if (!larger.empty()) larger.pop_back();
        name += "cyclo" + larger + "ene";
        if (name == "cyclopentacycloheptene") name = "azulene";
        else if (name == "cyclopentacyclohexene") name = "indene";
    } else {
        name = prefix(e1 + 2) + "lene";
        if (name == "hexalene") name = "naphthalene";
    }
    t.Name1.assign(name);
}

// The heteroatom positions of a hetero monocycle, element by element in
// HeteroOrder, along the ring path that gives the heteroatoms the lowest
// locants (the senior element at position 1).
void AppendHeteroPositions(SkeletonRecord& t) {
    NamingState& s = St();
    const AtomListView list = AtomListView::Of(t);
    AtomSet senior, hetero;
    HeteroatomSets(list.count, t.AtomList, senior, hetero);
    s.RingSubstAtomCount = 0;
    CandidateArray candidates;
    int count = 0;
    const AtomSet none;
    byte ref = 0;
    for (int a = senior.next(0); a > 0 && count < kMaxRingPathCandidates; a = senior.next(a)) {
        AtomPath p1, p2;
        RingPathsAtAtom(a, list, p1, p2);
        if (p1.empty()) continue;
        AtomSet others = hetero;
        others.remove(static_cast<unsigned>(a));
        Numbering best;
        if (!p2.empty() && CompareTwoNumberings(p1, p2, kByAtoms, none, none, others, ref, best) == 0) {
            candidates[++count] = best;
        } else {
            candidates[++count] = p1;
            if (!p2.empty() && count < kMaxRingPathCandidates) candidates[++count] = p2;
        }
    }
    if (count == 0) return;
    if (count > 1) {
        LocantListArray lists;
        byte ok = 0;
        LocantListsForCandidates(none, none, hetero, ref, candidates, kByAtoms, ok, lists);
        byte undecided = KeepLowestCandidates(lists, ok, candidates);
        for (int e = 1; e <= 19 && undecided; ++e) {
            AtomSet of;
            for (int a = hetero.next(0); a > 0 && a <= kMaxAtoms; a = hetero.next(a))
                if (s.AtomElement[a] == s.HeteroOrder[e]) of.add(static_cast<unsigned>(a));
            if (of.empty()) continue;
            LocantListsForCandidates(none, none, of, ref, candidates, kByAtoms, ok, lists);
            undecided = KeepLowestCandidates(lists, ok, candidates);
        }
    }
    const Numbering& chosen = candidates[1];
    for (int e = 1; e <= 19; ++e) {
        if (s.HeteroOrder[e] == 0) continue;
        for (std::size_t i = 1; i <= chosen.size(); ++i) {
            byte a = chosen[i];
            if (a >= 1 && a <= kMaxAtoms && s.AtomElement[a] == s.HeteroOrder[e] && !t.Name1.push_back(static_cast<byte>(i))) {
                Fail(kErrTextTooLong);
                return;
            }
        }
    }
}

void ReversePath(AtomPath& p) { std::reverse(p.d + 1, p.d + 1 + p.size()); }

// One numbering of an ortho-fused bicycle from its two peripheral paths P1
// and P2 (both from one fusion atom to the other): P1 runs through the
// smaller ring, its inner atoms get e1 .. 1 from the start fusion atom (e1 a),
// the other fusion atom (e1 + e2) a, and P2's inner atoms e1 + 1 .. e1 + e2.
void FusedBicycleNumbering(int e1, int e2, const SkeletonRecord& t, byte swap, byte reverse, AtomPath& P1,
                           AtomPath& P2, LocantPair* numbering) {
    if ((e1 != e2 && static_cast<int>(P1.size()) > e1 + 2) || (e1 == e2 && swap == 1)) std::swap(P1, P2);
    auto set = [&](byte atom, int number, byte letter) {
        for (int i = 1; i <= t.AtomCount && i <= kMaxRingAtoms; ++i)
            if (t.AtomList[i] == atom) numbering[i] = {static_cast<byte>(number), letter};
    };
    if (!P1.empty()) set(P1[1], e1, 'a');
    for (std::size_t k = 2; k < P1.size(); ++k) set(P1[k], e1 - static_cast<int>(k - 2), marker::kNoLetter);
    if (P1.size() >= 2) set(P1[P1.size()], e1 + e2, 'a');
    for (std::size_t k = 2; k < P2.size(); ++k) set(P2[k], e1 + static_cast<int>(k - 1), marker::kNoLetter);
    if (reverse == 1) {
        ReversePath(P1);
        ReversePath(P2);
    }
}

void FusedBicycleNumberings(SkeletonRecord& t, int e1, int e2) {
    AtomSet atoms, branch;
    for (int i = 1; i <= t.AtomCount && i <= kMaxRingAtoms; ++i) atoms.add(t.AtomList[i]);
    BranchAtoms(branch, atoms);
    int f1 = 0, f2 = 0;
    for (int i = 1; i <= t.AtomCount && i <= kMaxRingAtoms && !f2; ++i)
        if (branch.has(t.AtomList[i])) (f1 ? f2 : f1) = t.AtomList[i];
    if (!f1 || !f2) return;
    AtomPath paths[3];
    ThreeBranchPaths(f1, f2, AtomListView::Of(t), paths[0], paths[1], paths[2]);
    AtomPath P1, P2;
    int found = 0;
    for (AtomPath& p : paths) {
        if (p.size() == 2) continue;  // the fusion bond
        if (found == 0) P1 = p;
        else if (found == 1) P2 = p;
        ++found;
    }
    if (found != 2 || P1.empty() || P2.empty()) return;
    if (P1[1] != P2[1]) ReversePath(P2);
    for (int k = 1; k <= 4; ++k)
        for (int i = 1; i <= t.AtomCount && i <= kMaxRingAtoms; ++i) t.Numberings[k][i].letter = marker::kNoLetter;
    FusedBicycleNumbering(e1, e2, t, 0, 1, P1, P2, t.Numberings[1]);
    FusedBicycleNumbering(e1, e2, t, 0, 1, P1, P2, t.Numberings[2]);
    if (e1 == e2) {
        FusedBicycleNumbering(e1, e2, t, 1, 1, P1, P2, t.Numberings[3]);
        FusedBicycleNumbering(e1, e2, t, 0, 0, P1, P2, t.Numberings[4]);
    }
}

// Type 13: the numbering of lowest heteroatom locants first, then one 3-byte
// code per heteroatom (element, locant number, locant letter) in front of
// "T" and the skeleton name, the code of the last heteroatom first.
void AddHeteroLocantCodes(SkeletonRecord& t) {
    const NamingState& s = St();
    AtomSet senior, hetero, scratch;
    HeteroatomSets(t.AtomCount, t.AtomList, senior, hetero);
    SelectNumberingByHeteroatoms(t, scratch, hetero);
    std::string name = "T" + t.Name1.str();
    for (int e = 1; e <= 19; ++e) {
        if (s.HeteroOrder[e] == 0) continue;
        for (int i = 1; i <= t.AtomCount && i <= kMaxRingAtoms; ++i) {
            byte a = t.AtomList[i];
            if (s.AtomElement[a] != s.HeteroOrder[e]) continue;
            const LocantPair& p = t.Numberings[1][i];
            name.insert(0, {static_cast<char>(s.HeteroOrder[e]), static_cast<char>(p.number),
                            static_cast<char>(p.letter)});
        }
    }
    if (name.size() > kMaxRingName) {
        Fail(kErrTextTooLong);
        return;
    }
    t.Name1.assign(name);
}

}  // namespace

void NameMonocycleOrFusedBicycle(SkeletonRecord& t, const byte* key18, int e1, int e2) {
    if (t.SkeletonType == skeleton_type::kSmallHeteroMonocycle || t.SkeletonType == skeleton_type::kLargeHeteroMonocycle) {
        WriteCompositionBytes(t, key18);
        AppendHeteroPositions(t);
        return;
    }
    if (t.SkeletonType == skeleton_type::kCarboOrthoFused || t.SkeletonType == skeleton_type::kHeteroOrthoFused) {
        t.AltNumberingsFlag = 1;
        WriteFusedSkeletonName(t, e1, e2);
        FusedBicycleNumberings(t, e1, e2);
        if (t.SkeletonType == skeleton_type::kHeteroOrthoFused) AddHeteroLocantCodes(t);
    }
}

}  // namespace lexorin

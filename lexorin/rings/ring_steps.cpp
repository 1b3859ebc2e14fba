/*
 * Holds the steps that the ring namers share, all working on the shared NamingState reached
 * through St(). A namer starts with StartRingNaming, which clears the substituent count and the
 * prime mark and fills the ring set. It then builds locant lists per criterion and closes the
 * numbering choice with SettleNumbering. It can also reorder equally good numberings by their
 * stereo descriptors, drop the double-bond arrangements that would lose a Z/E bond, and find the
 * parent's own indicated hydrogen. The text helpers report an overflow through
 * Fail(kErrTextTooLong) and do not cut the text short.
 */
#include "lexorin/rings/ring_steps.h"

#include <algorithm>
#include <iterator>

#include "lexorin/model/atom_codes.h"
#include "lexorin/model/errors.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/common.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/hydrogenation.h"
#include "lexorin/model/paths.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin::rings {

namespace {

// A drawn double bond between two atoms with a Z or E code on both ends.
bool IsStereoDoubleBond(int x, int y) {
    // Both ends must be model atoms before Bond is read, and each end needs its own Z/E code.
    const NamingState& s = St();
    return InModel(x) && InModel(y) && Bond(x, y) == Cell(BondCell::kDouble) &&
           stereo::IsDoubleBondStereo(s.AtomDoubleBondCode[x]) && stereo::IsDoubleBondStereo(s.AtomDoubleBondCode[y]);
}

}  // namespace

bool RingCarriesDoubleBondStereo(const SkeletonRecord& record) {
    // The count is capped at kMaxRingAtoms, so AtomList is never read past the ring's size.
    const int n = record.AtomCount <= kMaxRingAtoms ? record.AtomCount : kMaxRingAtoms;
    // Each unordered pair is tried once (j > i); a six-atom ring takes 15 checks.
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (IsStereoDoubleBond(record.AtomList[i], record.AtomList[j])) return true;
    return false;
}

void OrderNumberingsByDescriptors(SkeletonRecord& record) {
    // Acts only on an undecided algorithmic record outside an assembly that has at least a second
    // numbering.
    if (record.AssemblyRole != 0 || record.SkeletonType > skeleton_type::kLastAlgorithmic ||
        record.UndecidedNumberingFlag != 1 || record.Numberings[2][1].number == 0)
        return;
    // slots lists the indices of the non-empty numberings; if 1, 2 and 4 are used, slots is
    // {1,2,4} and count is 3.
    int slots[kNumberings + 1] = {};
    int count = 0;
    for (int k = 1; k <= kNumberings; ++k)
        if (record.Numberings[k][1].number != 0) slots[++count] = k;
    Numbering numberings[kNumberings + 1];
    RecordNumberingsInLocantOrder(record, numberings);
    int order[kNumberings + 1] = {};
    OrderByDescriptorLocants(numberings, count, order);
    bool moved = false;
    // When order is the identity, nothing is copied.
    for (int i = 1; i <= count; ++i) moved = moved || order[i] != i;
    if (!moved) return;
    // Every numbering is copied to held first, so that none is overwritten while the permutation
    // is applied; with order {2,1}, slot 1 gets held[2] and slot 2 gets held[1].
    LocantPair held[kNumberings + 1][kMaxRingAtoms + 1];
    for (int i = 1; i <= count; ++i)
        std::copy(std::begin(record.Numberings[slots[i]]), std::end(record.Numberings[slots[i]]), std::begin(held[i]));
    for (int i = 1; i <= count; ++i)
        std::copy(std::begin(held[order[i]]), std::end(held[order[i]]), std::begin(record.Numberings[slots[i]]));
}

bool KeepFormsOfStereoDoubleBonds(const SkeletonRecord& record, KekuleForms& forms) {
    const int n = record.AtomCount <= kMaxRingAtoms ? record.AtomCount : kMaxRingAtoms;
    int kept = 0;
    for (int f = 0; f < forms.count; ++f) {
        bool keeps = true;
        for (int i = 1; i <= n && keeps; ++i)
            for (int j = i + 1; j <= n && keeps; ++j) {
                const byte x = record.AtomList[i], y = record.AtomList[j];
                // A form is rejected as soon as it makes any stereo double bond single.
                if (IsStereoDoubleBond(x, y)) keeps = forms.Order(f, x, y) != Cell(BondCell::kSingle);
            }
        if (!keeps) continue;
        // Kept forms are packed down in place, so entries past the new count are stale.
        if (kept != f)
            for (int v = 0; v < forms.atoms; ++v) forms.partner[kept][v] = forms.partner[f][v];
        ++kept;
    }
    // A single surviving form is treated like none: the count becomes 0.
    forms.count = kept >= 2 ? kept : 0;
    return forms.count >= 2;
}

void AppendYneLocants(const SkeletonRecord& record, const Numbering& numbering, RingName& name) {
    AtomPath path;
    path.assign(numbering);
    PString<kMaxChainAtoms> orders;
    // The bond orders along the path are copied into a ring-sized string, the form AppendEneYne
    // takes.
    BondOrdersOfPath(1, path, orders);
    PString<kMaxRingAtoms> bonds;
    bonds.assign(orders);
    AppendEneYne(record.BondCounts, name, bonds, St().PrimeMark.view(), 3);
}

// Counts bonds, not distinct atoms: an outside atom bonded to two ring atoms is counted twice.
int RingPrefixCount(const AtomSet& ring, const AtomSet& notPrefixes, int junction) {
    const int atoms = ModelAtoms();
    int count = 0;
    for (int a = ring.next(0); a > 0 && a <= atoms; a = ring.next(a)) {
        if (a == junction) continue;
        for (int j = 1; j <= atoms; ++j)
            if (!ring.has(static_cast<unsigned>(j)) && !notPrefixes.has(static_cast<unsigned>(j)) &&
                BondValue(a, j) != 0)
                ++count;
    }
    return count;
}

// Because of the short-circuit, RingPrefixCount runs only when the note is enabled.
void SettleNumbering(bool decided, SkeletonRecord& record, CandidateArray& candidates, const AtomSet& ring,
                     const AtomSet& notPrefixes, int junction) {
    NamingState& s = St();
    if (decided) {
        // Only candidates[1] survives a decided choice.
        for (int i = 2; i <= kMaxRingAtoms; ++i) candidates[i].clear();
    } else {
        record.UndecidedNumberingFlag = 1;
        // Equivalent numberings of a ring with fewer than two prefixes are
        // alike in every name: no alphabetic order was left out.
        if (s.NumberingNoteEnabled == 1 && RingPrefixCount(ring, notPrefixes, junction) >= kPrefixesToOrder)
            s.StageFlags[kStageRingNumberingUndecided] = 1;
    }
}

int ParentIndicatedHydrogen(const SkeletonRecord& record, const AtomSet& ring, const AtomSet& excluded,
                            const AtomSet& groupAtoms, const std::vector<int>& atoms, byte pairs, int doubles) {
    // freed starts as excluded; each grouped carbon is taken out of it so that it may join a
    // double bond.
    AtomSet freed = excluded;
    std::vector<int> carbons;
    for (int a : atoms) {
        // A carbon counts only if it is excluded and double-bonded to a principal-group atom
        // outside the ring.
        if (!excluded.has(static_cast<unsigned>(a)) || Element(a) != element::kCarbon) continue;
        bool grouped = false;
        for (int j = 1; j <= ModelAtoms() && !grouped; ++j)
            grouped = !ring.has(static_cast<unsigned>(j)) && groupAtoms.has(static_cast<unsigned>(j)) &&
                      BondValue(a, j) == Cell(BondCell::kDouble);
        if (!grouped) continue;
        freed.remove(static_cast<unsigned>(a));
        carbons.push_back(a);
    }
    if (carbons.empty()) return 0;
    byte parent = 0;
    CanPairAll(record, freed, ring, parent);
    // When freeing the carbons adds pairs (as in anthracene-9,10-dione), the groups stand in for a
    // double bond, so there is no indicated hydrogen and 0 is returned.
    if (parent > pairs || parent > doubles) return 0;
    for (int a : carbons) {
        AtomSet rest = ring;
        rest.remove(static_cast<unsigned>(a));
        byte left = 0;
        CanPairAll(record, freed, rest, left);
        // If removing atom a still leaves parent pairs, a can be saturated without losing a double
        // bond; the first such atom in locant order is returned.
        if (left >= parent) return a;
    }
    return 0;
}

void CriterionLocantLists(const AtomSet& ring, const AtomSet& groupAtoms, const AtomSet& criterion, byte outer,
                          const CandidateArray& candidates, int mode, bool countGroups, int groupCount, byte& ok,
                          LocantListArray& lists) {
    NamingState& s = St();
    // outer is passed through a local copy, so the call never touches the caller's value.
    byte ref = outer;
    ok = 0;
    // The group count is set for this one call only and then reset to 0, so later criteria do not
    // see it.
    if (countGroups) s.RingSubstAtomCount = static_cast<byte>(groupCount);
    LocantListsForCandidates(ring, groupAtoms, criterion, ref, candidates, mode, ok, lists);
    if (countGroups) s.RingSubstAtomCount = 0;
}

int StartRingNaming(const SkeletonRecord& record, AtomSet& ring) {
    NamingState& s = St();
    s.RingSubstAtomCount = 0;
    s.PrimeMark.clear();
    const int n = record.AtomCount <= kMaxRingAtoms ? record.AtomCount : kMaxRingAtoms;
    // Atoms are added to ring without clearing it first.
    for (int i = 1; i <= n; ++i) ring.add(record.AtomList[i]);
    return n;
}

bool AppendRingText(RingName& name, std::string_view text) {
    if (name.append(text)) return true;
    Fail(kErrTextTooLong);
    return false;
}

bool PrependRingText(RingName& name, std::string_view text) {
    RingName out;
    // The result is built in a separate name, so a failure leaves the original name unchanged.
    if (!out.append(text) || !out.append(name)) {
        Fail(kErrTextTooLong);
        return false;
    }
    name = out;
    return true;
}

bool PrependRingFlag(RingName& name, byte flag) {
    RingName out;
    out.push_back(flag);
    if (!out.append(name)) {
        Fail(kErrTextTooLong);
        return false;
    }
    name = out;
    return true;
}

}  // namespace lexorin::rings

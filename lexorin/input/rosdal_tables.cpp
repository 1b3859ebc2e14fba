// ROSDAL parse tables: their initial values and the passes that turn the raw
// parse into a connection table (neighbour slots, connected parts, hydrogen
// folding, compaction of the atom numbers).
#include <cstring>

#include "lexorin/input/rosdal_parse.h"

namespace lexorin::rosdal {

namespace {

// A fresh atom is an element atom with code 6, no marks, an empty slot range and kNone in every
// count and value table; coordinates are cleared by the callers.
void InitAtom(RosdalParse& r, int i) {
    r.AtomKind[i] = kKindElement;
    r.AtomCode[i] = 6;
    r.Negated[i] = 0;
    r.Mass[i] = 0;
    r.RingChain[i] = 0;
    r.StarMark[i] = 0;
    r.Degree[i] = 0;
    r.ListCount[i] = 0;
    r.ListBits[i] = 0;
    r.HCount[i] = r.DCount[i] = r.TCount[i] = kNone;
    r.Valence[i] = kNone;
    r.Unpaired[i] = kNone;
    r.Charge[i] = kNone;
    r.FirstSlot[i] = r.LastSlot[i] = 0;
    r.FillPointer[i] = 0;
    r.Seen[i] = false;
}

// Copies every per-atom value of atom from onto atom to, the coordinates
// included, so that an atom keeps its own coordinates when it is renumbered.
void MoveAtom(RosdalParse& r, int to, int from) {
    r.AtomKind[to] = r.AtomKind[from];
    r.AtomCode[to] = r.AtomCode[from];
    r.Negated[to] = r.Negated[from];
    r.Mass[to] = r.Mass[from];
    r.RingChain[to] = r.RingChain[from];
    r.StarMark[to] = r.StarMark[from];
    r.Degree[to] = r.Degree[from];
    r.ListCount[to] = r.ListCount[from];
    r.ListBits[to] = r.ListBits[from];
    r.HCount[to] = r.HCount[from];
    r.DCount[to] = r.DCount[from];
    r.TCount[to] = r.TCount[from];
    r.Valence[to] = r.Valence[from];
    r.Unpaired[to] = r.Unpaired[from];
    r.Charge[to] = r.Charge[from];
    r.FirstSlot[to] = r.FirstSlot[from];
    r.LastSlot[to] = r.LastSlot[from];
    r.FillPointer[to] = r.FillPointer[from];
    r.Seen[to] = r.Seen[from];
    r.X[to] = r.X[from];
    r.Y[to] = r.Y[from];
    r.Z[to] = r.Z[from];
}

// Enters partner b with bond type t into the slots of atom a.  False when
// the slots reserved for a are full (the reservation counts every bond
// mention, so this only guards the tables).
bool EnterSlot(RosdalParse& r, int a, int b, std::uint16_t t) {
    // Used slots stay packed from FirstSlot on, so the first zero slot ends the list. For slots 10
    // to 13 with partners at 10 and 11 (fill pointer 11), removing the one at 10 moves 11 into 10,
    // clears 11 and sets the fill pointer to 10.
    for (int s = r.FirstSlot[a]; s <= r.LastSlot[a]; ++s) {
        if (r.SlotAtom[s] == 0) {
            // An empty slot met during a removal means b was never entered, which is not an error.
            if (t == kNoBond) return true;
            r.SlotAtom[s] = static_cast<std::uint16_t>(b);
            r.SlotBond[s] = t;
            r.FillPointer[a] = static_cast<std::int16_t>(s);
            return true;
        }
        if (r.SlotAtom[s] == b) {
            if (t != kNoBond) {
                r.SlotBond[s] = t;
                return true;
            }
            int last = r.FillPointer[a];
            r.SlotAtom[s] = r.SlotAtom[last];
            r.SlotBond[s] = r.SlotBond[last];
            r.SlotAtom[last] = 0;
            r.SlotBond[last] = 0;
            r.FillPointer[a] = static_cast<std::int16_t>(last - 1);
            return true;
        }
    }
    return t == kNoBond;
}

// Removes partner b from the neighbour list of atom a: a's last entry takes
// its place.
void DropNeighbour(RosdalParse& r, int a, int b) {
    // Works on LastSlot, which FinalizeSlots has set to the last used slot. Degree follows the
    // list down but never below 0; an absent partner changes nothing.
    for (int s = r.FirstSlot[a]; s <= r.LastSlot[a]; ++s) {
        if (r.SlotAtom[s] != b) continue;
        int last = r.LastSlot[a];
        r.SlotAtom[s] = r.SlotAtom[last];
        r.SlotBond[s] = r.SlotBond[last];
        r.SlotAtom[last] = 0;
        r.SlotBond[last] = 0;
        r.LastSlot[a] = static_cast<std::int16_t>(last - 1);
        if (r.Degree[a] > 0) --r.Degree[a];
        return;
    }
}

}  // namespace

void InitRosdalTables() {
    RosdalParse& r = Rp();
    for (int i = 0; i < kAtomSlots; ++i) {
        InitAtom(r, i);
        r.X[i] = r.Y[i] = r.Z[i] = 0;
    }
    std::memset(r.SlotAtom, 0, sizeof r.SlotAtom);
    std::memset(r.SlotBond, 0, sizeof r.SlotBond);
    for (BondEntry& b : r.Bonds) b = BondEntry{};
    r.BondCount = 0;
    std::memset(r.GroupMap, 0, sizeof r.GroupMap);
    r.GroupCount = 0;
    for (int k = 0; k < kRecords; ++k) {
        r.AGroup[k] = false;
        r.RecordOrder[k] = static_cast<std::uint8_t>(k);
    }
    // The order starts with record 0 alone, each entry k naming record k.
    r.RecordOrderCount = 1;
    r.Error = 0;
    r.AtomsSeen = r.Highest = r.FirstAtom = r.Offset = r.Parts = 0;
    r.Reserved = r.AoxCount = r.CurrentGroup = 0;
    r.InMain = false;
}

void ResetHeaderAndRecords() {
    RosdalParse& r = Rp();
    r.Hdr = Header{};
    for (StructureRecord& rec : r.Records) rec = StructureRecord{};
}

void BuildNeighbourSlots() {
    RosdalParse& r = Rp();
    int previousLast = 0;
    // Each atom gets a contiguous slot range two unused slots after the previous one: atom 1
    // starts at 3 and, with degree 3 and nothing extra, takes 3 to 5, so atom 2 starts at 8.
    for (int i = 1; i <= r.Highest; ++i) {
        int first = previousLast + 3;
        int extra = 0;
        // Unstarred, only the generic codes 542 and 543 reserve one more slot; a starred group
        // reference reserves one, other starred atoms the star value, at most 4.
        if (r.StarMark[i] == 0) {
            if (r.AtomKind[i] == kKindGeneric && (r.AtomCode[i] == 542 || r.AtomCode[i] == 543)) extra = 1;
        } else if (r.AtomKind[i] == kKindGroupRef) {
            extra = 1;
        } else {
            extra = r.StarMark[i] < 4 ? r.StarMark[i] : 4;
        }
        int last = first + r.Degree[i] + extra + r.ListCount[i] - 1;
        if (r.AtomKind[i] == kKindGeneric && r.AtomCode[i] == kCodeAox) ++last;
        if (r.AtomKind[i] == kKindGroupRef && r.AtomCode[i] >= 1 && r.AtomCode[i] < kRecords) {
            const StructureRecord& g = r.Records[r.AtomCode[i]];
            last += g.ComponentCount - g.PlainAtoms + 2;
        }
        if (last < first - 1) last = first - 1;
        // A range this long can only end in the fault below; keep the
        // arithmetic in range until then.
        if (last > 30000) last = 30000;
        r.FirstSlot[i] = static_cast<std::int16_t>(first);
        r.LastSlot[i] = static_cast<std::int16_t>(last);
        r.FillPointer[i] = static_cast<std::int16_t>(first - 1);
        previousLast = last;
    }
    // Ranges grow with the atom number, so only the last atom's end can pass the table.
    if (r.Highest >= 1 && r.LastSlot[r.Highest] >= kSlots) {
        r.Error = kErrRosdalTooManySlots;
        return;
    }
    // Bonds are entered both ways in the order read, so a later entry for the same pair retypes or
    // removes the earlier one.
    std::memset(r.SlotAtom, 0, sizeof r.SlotAtom);
    std::memset(r.SlotBond, 0, sizeof r.SlotBond);
    for (int k = 0; k < r.BondCount; ++k) {
        const BondEntry& b = r.Bonds[k];
        if (!EnterSlot(r, b.A, b.B, b.Type) || !EnterSlot(r, b.B, b.A, b.Type)) {
            r.Error = kErrRosdalTooManySlots;
            return;
        }
    }
}

bool RecountComponents() {
    RosdalParse& r = Rp();
    for (int i = 1; i <= r.Highest; ++i) r.LastSlot[i] = r.FillPointer[i];
    bool unchanged = true;
    // Counts each record's connected parts by a breadth-first walk from every seen atom of its
    // range; the walk follows bonds beyond the range. True only when no record's count changed.
    for (int k = 0; k < r.RecordOrderCount; ++k) {
        StructureRecord& rec = r.Records[r.RecordOrder[k]];
        if (rec.AtomTotal < 0) continue;
        bool visited[kAtomSlots] = {};
        // Each atom enters the queue at most once, so 126 entries suffice.
        int queue[kAtomSlots];
        int parts = 0;
        int lo = rec.FirstAtom < 1 ? 1 : rec.FirstAtom;
        int hi = rec.LastAtom > kMaxAtomNumber ? kMaxAtomNumber : rec.LastAtom;
        for (int start = lo; start <= hi; ++start) {
            if (!r.Seen[start] || visited[start]) continue;
            ++parts;
            int head = 0, tail = 0;
            queue[tail++] = start;
            visited[start] = true;
            while (head < tail) {
                int a = queue[head++];
                for (int s = r.FirstSlot[a]; s <= r.LastSlot[a]; ++s) {
                    int b = r.SlotAtom[s];
                    if (b < 1 || b > kMaxAtomNumber || visited[b]) continue;
                    visited[b] = true;
                    queue[tail++] = b;
                }
            }
        }
        if (parts != rec.ComponentCount) {
            rec.ComponentCount = static_cast<std::int16_t>(parts);
            unchanged = false;
        }
    }
    return unchanged;
}

void FinalizeSlots() {
    RosdalParse& r = Rp();
    for (int i = 1; i <= r.Highest; ++i) {
        // Degree becomes the number of partners actually entered, which can be below what was
        // reserved.
        if (!r.Seen[i]) continue;
        r.LastSlot[i] = r.FillPointer[i];
        r.Degree[i] = static_cast<std::uint16_t>(r.LastSlot[i] - r.FirstSlot[i] + 1);
        if (!IsHydrogenAtom(r, i)) continue;
        // A negated hydrogen becomes the pseudo atom kCodeAnyAtom with no mass and skips the bond
        // check.
        if (r.Negated[i]) {
            r.AtomKind[i] = kKindPseudo;
            r.AtomCode[i] = kCodeAnyAtom;
            r.Mass[i] = 0;
            continue;
        }
        for (int s = r.FirstSlot[i]; s <= r.LastSlot[i]; ++s) {
            // Only the order bits are compared: 0x12 (single, ring) passes, while any-order 0xE
            // ends the pass with the error.
            if ((r.SlotBond[s] & kOrderBits) != kSingle) {
                r.Error = kErrRosdalHydrogenBond;
                return;
            }
        }
    }
}

void FoldHydrogens() {
    RosdalParse& r = Rp();
    // bump turns kNone into 1. carry ignores a kNone source and replaces a kNone target: a
    // neighbour at kNone and a hydrogen charge of -1 give -1; a neighbour at +1 gives 0.
    auto bump = [](std::int16_t& count) { count = (count == kNone) ? 1 : static_cast<std::int16_t>(count + 1); };
    auto carry = [](std::int16_t& to, std::int16_t from) {
        if (from == kNone) return;
        to = (to == kNone) ? from : static_cast<std::int16_t>(to + from);
    };
    for (int i = 1; i <= r.Highest; ++i) {
        if (!r.Seen[i] || !IsHydrogenAtom(r, i)) continue;
        int first = r.FirstSlot[i], last = r.LastSlot[i];
        int bonds = last - first + 1;
        if (bonds == 1 && r.StarMark[i] == 0) {
            int j = r.SlotAtom[first];
            carry(r.Unpaired[j], r.Unpaired[i]);
            carry(r.Charge[j], r.Charge[i]);
        }
        // Every neighbour gains one count: mass 2 goes to DCount, mass 3 to TCount, any other mass
        // is cleared and goes to HCount.
        for (int s = first; s <= last; ++s) {
            int j = r.SlotAtom[s];
            bool allowed = r.AtomKind[j] == kKindElement ||
                           (r.AtomKind[j] == kKindPseudo && r.AtomCode[j] % 2 == 0) || r.AtomKind[j] == kKindRange;
            if (!allowed) {
                r.Error = kErrRosdalHydrogenBond;
                return;
            }
            if (r.Mass[i] == 2) {
                bump(r.DCount[j]);
            } else if (r.Mass[i] == 3) {
                bump(r.TCount[j]);
            } else {
                r.Mass[i] = 0;
                bump(r.HCount[j]);
            }
        }
        if (bonds >= 1 && r.ListCount[i] > 0) {
            r.Error = kErrRosdalHydrogenBond;
            return;
        }
        // Hydrogens with no bond or with two and more stay atoms with their slots.
        if (bonds != 1) continue;
        if (r.StarMark[i] == 0) {
            int j = r.SlotAtom[first];
            // The terminal hydrogen leaves its neighbour's list and the seen atoms, so
            // CompactAtoms drops it.
            DropNeighbour(r, j, i);
            r.AtomCode[i] = 0;
            r.Seen[i] = false;
            r.Degree[i] = 0;
            r.SlotAtom[first] = 0;
            r.SlotBond[first] = 0;
            r.LastSlot[i] = static_cast<std::int16_t>(first - 1);
            r.FillPointer[i] = r.LastSlot[i];
        } else {
            r.AtomKind[i] = kKindRangeH;
            r.AtomCode[i] = 257;
        }
    }
    // With option T at 2 every hydrogen count, unpaired value and charge is cleared again after
    // folding, atom 0 included.
    if (r.Hdr.OptionT == 2) {
        for (int i = 0; i < kAtomSlots; ++i) {
            r.HCount[i] = r.DCount[i] = r.TCount[i] = kNone;
            r.Unpaired[i] = kNone;
            r.Charge[i] = kNone;
        }
    }
}

void CompactAtoms() {
    RosdalParse& r = Rp();
    int highest = 0;
    for (int i = kMaxAtomNumber; i >= 1; --i)
        if (r.Seen[i]) {
            highest = i;
            break;
        }
    int map[kAtomSlots] = {};
    int next = 0;
    // Seen atoms are renumbered 1 to next in their old order; as next never passes i, an atom is
    // copied only onto a number whose own atom has already moved.
    for (int i = 1; i <= highest; ++i) {
        if (!r.Seen[i]) continue;
        // For seen atoms 1, 3 and 4 the map gives 1→1, 3→2, 4→3; atom 2 keeps 0.
        map[i] = ++next;
        if (next != i) MoveAtom(r, next, i);
    }
    int holes = highest - next;

    // The records in record order take the new numbers of their atoms.
    auto seenBefore = [&](int n) {
        // The kept atoms numbered below n, which is the new number just before the range.
        int c = 0;
        for (int i = 1; i < n && i <= highest; ++i)
            if (map[i]) ++c;
        return c;
    };
    for (int k = 0; k < r.RecordOrderCount; ++k) {
        StructureRecord& rec = r.Records[r.RecordOrder[k]];
        // Empty group definitions are renumbered too; a record keeping no atom gets AtomTotal -1.
        // With the map above, a record over 3 to 4 becomes 2 to 3 with total 2.
        if (rec.AtomTotal == -2) continue;
        int lo = rec.FirstAtom < 1 ? 1 : rec.FirstAtom;
        int hi = rec.LastAtom > highest ? highest : rec.LastAtom;
        int n = 0;
        for (int i = lo; i <= hi; ++i)
            if (map[i]) ++n;
        rec.FirstAtom = static_cast<std::int16_t>(seenBefore(lo) + 1);
        rec.LastAtom = static_cast<std::int16_t>(rec.FirstAtom + n - 1);
        rec.AtomTotal = static_cast<std::int16_t>(n == 0 ? -1 : n);
    }
    r.Highest = next;
    // Slots are rewritten only when numbers moved; a partner with no new number becomes 0, an
    // empty slot.
    if (holes > 0) {
        for (int s = 0; s < kSlots; ++s) {
            int a = r.SlotAtom[s];
            r.SlotAtom[s] = static_cast<std::uint16_t>(a >= 1 && a <= kMaxAtomNumber ? map[a] : 0);
        }
    }
    // Clears the stale copies MoveAtom left above the new highest, coordinates included.
    for (int i = next + 1; i < kAtomSlots; ++i) {
        InitAtom(r, i);
        r.X[i] = r.Y[i] = r.Z[i] = 0;
    }
}

}  // namespace lexorin::rosdal

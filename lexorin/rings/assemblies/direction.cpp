// The numbering direction of a ring assembly.  The criteria, in order:
// junction locants, the cationic centre, the free valence, the principal
// groups, hydro positions or multiple bonds, all substituents.  At every
// step the direction that puts more entries on unprimed (then on singly
// primed ...) members wins, then the lower entries.
#include "lexorin/rings/assemblies/direction.h"
#include "lexorin/model/skeleton_types.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "lexorin/model/errors.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/common.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/markers.h"
#include "lexorin/rings/ring_namers.h"

namespace lexorin {

namespace {

// Each direction's entry list holds at most this many entries; Add raises
// kErrTooManyRingSubstituents at the next one.
constexpr int kMaxEntries = kMaxRingAtoms;   // entries per direction
// ParseLocantString keeps at most 20 numbers per member name, and BondLists adds no link-atom ene
// to a list that is already full.
constexpr int kMaxBondLocants = 20;          // numbers per member and bond kind
// A locant group longer than this is cut before it is parsed, so numbers past the cut are not
// read.
constexpr std::size_t kMaxBondText = 80;     // characters read from a member name
// Decide counts entries only for members 1 to 9, in that order; a difference on a later member is
// left to the entry-by-entry comparison.
constexpr int kCountedComponents = 9;
constexpr std::size_t kJunctionWidth = kLocantEntry;

// One locant entry: (locant, member) or (locant number, letter, member).
using Entry = PString<3>;
using EntryList = std::vector<Entry>;

// Returns false after Fail, and every caller passes the false upwards, so
// CompareAssemblyNumberings reports the criterion as undecided and ChooseAssemblyDirection stops
// when Aborted() then holds.
bool Add(EntryList& list, std::initializer_list<byte> bytes) {
    if (static_cast<int>(list.size()) >= kMaxEntries) {
        Fail(kErrTooManyRingSubstituents);
        return false;
    }
    Entry e;
    for (byte b : bytes) e.push_back(b);
    list.push_back(e);
    return true;
}

// The record's atom count capped at kMaxRingAtoms, so loops over the position tables stay inside
// them.
int Atoms(const AssemblyWork& w) {
    const int n = w.record->AtomCount;
    return n <= kMaxRingAtoms ? n : kMaxRingAtoms;
}

// The atom at position pos of direction d.
byte AtomAt(const AssemblyWork& w, int d, int pos) {
    const NamingState& s = St();
    // Dictionary members keep the atom in the atom table; algorithmic members keep it in the
    // number field of the locant table.
    return w.dictionary ? s.AssemblyAtomTable[d][pos] : s.AssemblyLocantTable[d][pos].number;
}

// The member number j is pushed last, because Decide reads the member from an entry's last place;
// dictionary entries carry the locant number and letter, algorithmic ones the position i inside
// the member.
bool AddPositionEntry(const AssemblyWork& w, EntryList& list, int d, int pos, int i, int j) {
    if (w.dictionary) {
        const LocantPair& p = St().AssemblyLocantTable[d][pos];
        return Add(list, {p.number, p.letter, static_cast<byte>(j)});
    }
    return Add(list, {static_cast<byte>(i), static_cast<byte>(j)});
}

// Entries of the positions whose atom is in the set (mode 0).
bool AtomEntries(const AssemblyWork& w, int d, const AtomSet& set, EntryList& list) {
    const NamingState& s = St();
    for (int j = 1; j <= w.n; ++j)
        for (int i = 1; i <= w.m; ++i) {
            // Members are stored one after another, m positions each: with m = 6, member j = 2 and
            // atom i = 3 give position 9.
            const int pos = (j - 1) * w.m + i;
            // Past the table the entries gathered so far stand and the call counts as a success.
            if (pos > kMaxRingAtoms) return true;
            const byte atom = AtomAt(w, d, pos);
            // With fewer than three counted substituent atoms the set decides; otherwise each
            // occurrence of the atom in RingSubstAtoms adds its own entry, so an atom listed twice
            // adds two entries.
            if (s.RingSubstAtomCount < 3) {
                if (set.has(atom) && !AddPositionEntry(w, list, d, pos, i, j)) return false;
            } else {
                for (int k = 1; k <= s.RingSubstAtomCount && k <= kMaxSubstituents; ++k)
                    if (s.RingSubstAtoms[k] == atom && !AddPositionEntry(w, list, d, pos, i, j)) return false;
            }
        }
    return true;
}

// One entry per bond from an assembly atom to an outside atom that is neither
// a principal-group atom nor the outer atom.
bool SubstituentEntries(const AssemblyWork& w, int d, EntryList& list) {
    const int atoms = ModelAtoms();
    for (int j = 1; j <= w.n; ++j)
        for (int i = 1; i <= w.m; ++i) {
            const int pos = (j - 1) * w.m + i;
            if (pos > kMaxRingAtoms) return true;
            const byte atom = AtomAt(w, d, pos);
            // Every model atom is tried as the outside end, so a ring atom carrying two
            // substituents gives two entries at its position.
            for (int k = 1; k <= atoms; ++k) {
                if (w.atoms.has(k) || w.groupAtoms.has(k) || k == w.outer) continue;
                if (BondValue(atom, k) != 0 && !AddPositionEntry(w, list, d, pos, i, j)) return false;
            }
        }
    return true;
}

// The ene (E) or yne (Y) lists of one direction, read from the names that
// the members got in that direction.
// A double bond between two members counts as an ene of the earlier one, at
// the locant of its link atom.
void BondLists(const AssemblyWork& w, int d, byte delimiter, std::vector<int> (&lists)[kMaxAssemblyRings + 1]) {
    for (int j = 1; j <= w.n && j <= kMaxAssemblyRings; ++j) {
        ParseLocantString(St().AssemblyMemberName1[d][j], delimiter, lists[j]);
        if (delimiter != marker::kEneGroup || !CitedLinkDouble(w, d, j)) continue;
        // The locant of the link atom inside member j, the position counted from the start of its
        // member.
        const int v = MemberLocant(w, d, St().AssemblyNextLinkAtom[d][j]);
        if (static_cast<int>(lists[j].size()) >= kMaxBondLocants) continue;
        // Inserted after any equal or lower value, so a list that is already ascending stays
        // ascending.
        lists[j].insert(std::upper_bound(lists[j].begin(), lists[j].end(), v), v);
    }
}

bool BondEntries(const AssemblyWork& w, int d, int mode, EntryList& list) {
    std::vector<int> E[kMaxAssemblyRings + 1], Y[kMaxAssemblyRings + 1];
    if (mode == kAssemblyDoubles || mode == kAssemblyMultiple) BondLists(w, d, marker::kEneGroup, E);
    if (mode == kAssemblyTriples || mode == kAssemblyMultiple) BondLists(w, d, marker::kYneGroup, Y);
    // The members are walked in order, so the entries of each list run member by member.
    for (int j = 1; j <= w.n && j <= kMaxAssemblyRings; ++j) {
        std::vector<int> values;
        if (mode == kAssemblyDoubles) values = E[j];
        else if (mode == kAssemblyTriples) values = Y[j];
        else {
            // Merged: over the longer of the two lists of member 1, the lower
            // of the two numbers at each index.
            const bool overEnes = Y[1].size() < E[1].size();
            const std::vector<int>& over = overEnes ? E[j] : Y[j];
            const std::vector<int>& other = overEnes ? Y[j] : E[j];
            for (std::size_t i = 0; i < over.size(); ++i)
                values.push_back(i < other.size() && other[i] < over[i] ? other[i] : over[i]);
        }
        for (int v : values)
            if (!Add(list, {static_cast<byte>(v), static_cast<byte>(j)})) return false;
    }
    return true;
}

// A bubble sort over the entries' bytes, one pass fewer than the number of entries; it is run on
// dictionary lists only.
void SortEntries(EntryList& list) {
    for (std::size_t pass = 1; pass < list.size(); ++pass)
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            if (list[i].view() > list[i + 1].view()) std::swap(list[i], list[i + 1]);
}

// Common decision; true when undecided.
bool Decide(AssemblyWork& w, int mode, EntryList& l1, EntryList& l2) {
    const std::size_t N = l1.size();
    // An empty first list ends the last criterion with direction 1 and marks the two directions
    // alike; at any earlier criterion it leaves the choice to the next one.
    if (N == 0) {
        if ((!w.dictionary && mode == kAssemblySubstituents) || (w.dictionary && mode == kAssemblyMultiple)) {
            w.direction = 1;
            w.alike = true;
            return false;
        }
        return true;
    }
    // Only as many entries of the second list are counted as the first list holds.
    const std::size_t n2 = l2.size() < N ? l2.size() : N;
    // For each member in turn, the direction that puts more entries on it wins: two entries on
    // member 1 against one gives direction 1.
    for (int c = 1; c <= kCountedComponents; ++c) {
        int c1 = 0, c2 = 0;
        for (std::size_t k = 0; k < N; ++k)
            if (l1[k][l1[k].size()] == c) ++c1;
        for (std::size_t k = 0; k < n2; ++k)
            if (l2[k][l2[k].size()] == c) ++c2;
        if (c1 != c2) {
            w.direction = c1 > c2 ? 1 : 2;
            return false;
        }
    }
    // Algorithmic lists keep the order in which they were built; dictionary lists are sorted by
    // their bytes first.
    if (w.dictionary && N > 1) {
        SortEntries(l1);
        SortEntries(l2);
    }
    // The first entry that differs decides, and the lower entry wins; when the second list has run
    // out, its empty view sorts lower, so direction 2 wins.
    for (std::size_t k = 0; k < N; ++k) {
        const std::string_view b = k < l2.size() ? l2[k].view() : std::string_view{};
        if (l1[k].view() == b) continue;
        w.direction = l1[k].view() < b ? 1 : 2;
        return false;
    }
    return true;
}

// The junction atoms of a direction in the order: next link of member 1,
// previous link of member 2, next link of member 2, ...
std::vector<byte> Junctions(const AssemblyWork& w, int d) {
    // Member c's next link is paired with member c+1's previous link, giving 2(n−1) atoms for n
    // members.
    const NamingState& s = St();
    std::vector<byte> out;
    for (int c = 1; c < w.n && c < kMaxAssemblyRings; ++c) {
        out.push_back(s.AssemblyNextLinkAtom[d][c]);
        out.push_back(s.AssemblyPrevLinkAtom[d][c + 1]);
    }
    return out;
}

// The dictionary junction comparison: locant texts, left-padded with zero
// bytes to 16 characters so that byte order is number order.
bool CompareJunctionLocants(AssemblyWork& w) {
    std::vector<std::string> lists[3];
    const int count = Atoms(w);
    for (int d = 1; d <= 2; ++d) {
        // Writes the direction into the record's atom list and numbering 1, so the record is left
        // in direction 2 when this returns.
        TakeAssemblyDirection(*w.record, d);
        for (byte atom : Junctions(w, d)) {
            std::string t;
            // A junction atom missing from the atom list keeps an empty text, which pads to all
            // zero bytes and sorts below every locant.
            for (int i = 1; i <= count; ++i)
                if (w.record->AtomList[i] == atom) {
                    LocantPair p = w.record->Numberings[1][i];
                    t = std::to_string(p.number);
                    t.push_back(static_cast<char>(LocantLetterCode(p.letter)));
                    break;
                }
            if (t.size() > kJunctionWidth) t.resize(kJunctionWidth);
            // With the padding a shorter number sorts first: "9a" falls before "10a", as the
            // numbers do.
            lists[d].push_back(std::string(kJunctionWidth - t.size(), '\0') + t);
        }
    }
    for (std::size_t k = 0; k < lists[1].size() && k < lists[2].size(); ++k)
        if (lists[1][k] != lists[2][k]) {
            w.direction = lists[1][k] < lists[2][k] ? 1 : 2;
            return false;
        }
    return true;
}

// Atom 0 stands for no atom here; CompareAssemblyNumberings then returns undecided at once.
bool Single(AssemblyWork& w, byte atom) {
    AtomSet set;
    set.add(atom);
    return CompareAssemblyNumberings(w, kAssemblyAtoms, set);
}

}  // namespace

int AssemblyPosition(int direction, int atom, int atomCount) {
    const NamingState& s = St();
    if (direction < 1 || direction > 2) return 0;
    // The first position whose locant-table number equals atom; 0 for a bad direction or when no
    // position has it.
    for (int p = 1; p <= atomCount && p <= kMaxRingAtoms; ++p)
        if (s.AssemblyLocantTable[direction][p].number == atom) return p;
    return 0;
}

void PrepareAssemblyWork(AssemblyWork& w, SkeletonRecord& record, byte parentFlag, byte attachment, byte outer,
                         GroupRecord* const* groups) {
    NamingState& s = St();
    w.record = &record;
    w.type = record.SkeletonType;
    w.dictionary = w.type >= skeleton_type::kFirstDictionaryNamed && w.type <= skeleton_type::kLastDictionaryNamed;
    w.n = record.ComponentCount;
    // Atoms per member by integer division: 12 atoms in 2 members give m = 6.
    w.m = w.n > 0 ? record.AtomCount / w.n : 0;
    w.attachment = attachment;
    w.outer = outer;
    w.direction = 1;
    const int count = record.AtomCount <= kMaxRingAtoms ? record.AtomCount : kMaxRingAtoms;
    for (int i = 1; i <= count; ++i) w.atoms.add(record.AtomList[i]);
    // Cleared so that AtomEntries tests set membership until a caller sets a count of three or
    // more.
    s.RingSubstAtomCount = 0;
    if (parentFlag != 0 && groups) {
        w.groupCount += CollectParentGroups(groups, w.groupRing, w.groupAtoms);
    }
}

void ParseLocantString(const PString<kMaxRingName>& name, byte delimiter, std::vector<int>& numbers) {
    numbers.clear();
    const std::string_view t = name.view();
    const std::size_t first = t.find(static_cast<char>(delimiter));
    if (first == std::string_view::npos) return;
    const std::size_t second = t.find(static_cast<char>(delimiter), first + 1);
    // Nothing is parsed when the second delimiter is missing or is the last character of the name.
    if (second == std::string_view::npos || second + 1 == t.size()) return;
    std::string_view group = t.substr(first + 1, second - first - 1);
    if (group.size() > kMaxBondText) group = group.substr(0, kMaxBondText);
    int value = -1;
    for (std::size_t i = 0; i <= group.size(); ++i) {
        // A comma after the last character flushes the final number.
        const char c = i < group.size() ? group[i] : ',';
        if (c == '(' || static_cast<byte>(c) == marker::kFixedOpen3) {
            // A compound locant's second part, e.g. the 6 of 1(6), is no
            // locant of its own.
            const std::size_t close = group.find(c == '(' ? ')' : static_cast<char>(marker::kFixedClose3), i);
            // Jumps to the closing mark, which the loop's increment then steps over: "1(6),3"
            // gives {1,3}.
            i = close == std::string_view::npos ? group.size() : close;
        }
        if (c >= '0' && c <= '9') {
            value = (value < 0 ? 0 : value * 10) + (c - '0');
            // Capped at 255, since each number becomes one byte of an entry.
            if (value > 255) value = 255;
            continue;
        }
        // Any non-digit ends a number, so "4a" yields 4.
        if (value >= 0 && static_cast<int>(numbers.size()) < kMaxBondLocants) numbers.push_back(value);
        value = -1;
    }
}

void TakeAssemblyDirection(SkeletonRecord& record, int direction) {
    const NamingState& s = St();
    if (direction < 1 || direction > 2) return;
    const int count = record.AtomCount <= kMaxRingAtoms ? record.AtomCount : kMaxRingAtoms;
    for (int p = 1; p <= count; ++p) {
        record.AtomList[p] = s.AssemblyAtomTable[direction][p];
        record.Numberings[1][p] = s.AssemblyLocantTable[direction][p];
    }
}

bool CitedLinkDouble(const AssemblyWork& w, int direction, int c) {
    const NamingState& s = St();
    // Only with three or more members, and only for members 1 to n−1, is a double bond between one
    // member's next link and the following member's previous link counted.
    if (w.n < 3 || direction < 1 || direction > 2 || c < 1 || c >= w.n || c >= kMaxAssemblyRings) return false;
    return BondValue(s.AssemblyNextLinkAtom[direction][c], s.AssemblyPrevLinkAtom[direction][c + 1]) ==
           Cell(BondCell::kDouble);
}

int CitedLinkDoubles(const AssemblyWork& w) {
    int count = 0;
    for (int c = 1; c < w.n && c < kMaxAssemblyRings; ++c)
        if (CitedLinkDouble(w, 1, c)) ++count;
    return count;
}

int MemberLocant(const AssemblyWork& w, int direction, int atom) {
    const int p = AssemblyPosition(direction, atom, Atoms(w));
    if (p <= 0 || w.m <= 0) return 0;
    // The position within its member: with m = 6, position 9 gives 3 and position 6 gives 6.
    return p - w.m * ((p - 1) / w.m);
}

bool CompareJunctionPositions(AssemblyWork& w) {
    const int count = Atoms(w);
    const std::vector<byte> j1 = Junctions(w, 1), j2 = Junctions(w, 2);
    for (std::size_t k = 0; k < j1.size() && k < j2.size(); ++k) {
        const int p1 = AssemblyPosition(1, j1[k], count), p2 = AssemblyPosition(2, j2[k], count);
        if (p1 != p2) {
            // At the first junction whose positions differ, the lower position wins.
            w.direction = p1 < p2 ? 1 : 2;
            return false;
        }
    }
    return true;
}

bool CompareAssemblyNumberings(AssemblyWork& w, int mode, const AtomSet& set) {
    NamingState& s = St();
    EntryList l1, l2;
    const bool bySubstituents =
        (!w.dictionary && mode == kAssemblySubstituents) || (w.dictionary && mode == kAssemblyMultiple);
    if (mode == kAssemblyAtoms) {
        // An empty set, or one that holds only atom 0, gives no entries and leaves the choice
        // undecided.
        if (set.empty() || (set.count() == 1 && set.has(0))) return true;
        const bool ok = AtomEntries(w, 1, set, l1) && AtomEntries(w, 2, set, l2);
        // Reset after use, so that later atom comparisons go by their set.
        if (s.RingSubstAtomCount >= 3) s.RingSubstAtomCount = 0;
        if (!ok) return true;
    } else if (bySubstituents) {
        if (!SubstituentEntries(w, 1, l1) || !SubstituentEntries(w, 2, l2)) return true;
    } else {
        if (!BondEntries(w, 1, mode, l1) || !BondEntries(w, 2, mode, l2)) return true;
    }
    return Decide(w, mode, l1, l2);
}

bool StartAssemblyNaming(AssemblyWork& w, SkeletonRecord& record, byte parentFlag, byte attachment, byte outer,
                         GroupRecord* const* groups) {
    PrepareAssemblyWork(w, record, parentFlag, attachment, outer, groups);
    // Two to kMaxAssemblyRings members with at least one atom each; anything else ends with
    // kErrAssemblyTooManyRings.
    if (w.n < 2 || w.n > kMaxAssemblyRings || w.m < 1) {
        Fail(kErrAssemblyTooManyRings);
        return false;
    }
    ChooseAssemblyDirection(w);
    if (Aborted()) return false;
    St().AssemblyDirection = static_cast<byte>(w.direction);
    // The alike flag is stored only when the run was not aborted.
    St().AssemblyDirectionsAlike = w.alike && !Aborted() ? 1 : 0;
    return true;
}

void ChooseAssemblyDirection(AssemblyWork& w) {
    NamingState& s = St();
    w.direction = 1;
    w.alike = false;
    // A criterion ends the choice when it decides or when the run has been aborted.
    auto stop = [&](bool undecided) { return !undecided || Aborted(); };
    if (stop(w.dictionary ? CompareJunctionLocants(w) : CompareJunctionPositions(w))) return;
    if (stop(Single(w, s.CationCentre))) return;
    if (stop(Single(w, w.attachment))) return;
    // With three or more principal groups, AtomEntries goes by the RingSubstAtoms list instead of
    // the set; the count is cleared again afterwards.
    s.RingSubstAtomCount = static_cast<byte>(w.groupCount);
    const bool groups = CompareAssemblyNumberings(w, kAssemblyAtoms, w.groupRing);
    s.RingSubstAtomCount = 0;
    if (stop(groups)) return;
    // Double bonds between members count with the members' own.
    const bool memberEnes = !w.dictionary && w.type != skeleton_type::kSmallHeteroMonocycle;
    const int dbl = w.record->BondCounts[2] + (memberEnes ? CitedLinkDoubles(w) : 0), tpl = w.record->BondCounts[3];
    // Dictionary members and small hetero monocycles compare the hydro atoms where the others
    // compare bond locants.
    if (w.dictionary || w.type == skeleton_type::kSmallHeteroMonocycle) {
        if (dbl > 0 && stop(CompareAssemblyNumberings(w, kAssemblyAtoms, s.AssemblyHydroAtoms))) return;
    } else if (dbl > 0 && tpl > 0) {
        if (stop(CompareAssemblyNumberings(w, kAssemblyMultiple, AtomSet{}))) return;
        if (stop(CompareAssemblyNumberings(w, kAssemblyDoubles, AtomSet{}))) return;
        if (stop(CompareAssemblyNumberings(w, kAssemblyTriples, AtomSet{}))) return;
    } else if (dbl > 0) {
        if (stop(CompareAssemblyNumberings(w, kAssemblyDoubles, AtomSet{}))) return;
    } else if (tpl > 0) {
        if (stop(CompareAssemblyNumberings(w, kAssemblyTriples, AtomSet{}))) return;
    }
    // For dictionary members the multiple-bond mode is the one that collects substituent entries;
    // when even this ties, both directions are marked alike.
    if (CompareAssemblyNumberings(w, w.dictionary ? kAssemblyMultiple : kAssemblySubstituents, AtomSet{}))
        w.alike = true;
}

}  // namespace lexorin

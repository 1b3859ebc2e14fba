// The further numberings of a ring assembly.  Once its direction is chosen,
// an assembly may still be numbered in more than one way that every rule of
// the ring namers leaves alike: a member whose own namer kept two numberings
// (2-chloro-6-methylphenyl read either way round), and the other direction
// when every direction criterion tied (4-bromo-4'-chloro against
// 4'-bromo-4-chloro).  These numberings are given to the assembly record, in
// the order of the stereo descriptors they give, so that name assembly
// chooses among them by the prefix cited first, as for any other ring.
// Members named from the dictionary keep one atom list: their numberings
// are the coded locants of its atoms, each with the primes of the member's
// place, so that the other member may come first.
#include <algorithm>
#include <vector>

#include "lexorin/model/atom_codes.h"
#include "lexorin/model/bond_cells.h"
#include "lexorin/model/common.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/hydrogenation.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/lowest_locants.h"
#include "lexorin/model/paths.h"
#include "lexorin/rings/assemblies/assemblies.h"
#include "lexorin/rings/ring_steps.h"

namespace lexorin {

namespace {

// The numberings offered at most: the record's slots but the last, which some
// ring kinds use for other data.
constexpr int kMaxAssemblyNumberings = kNumberings - 1;
// The combinations of the members' numberings looked at per direction; past
// it the rest are left out (eight members of four numberings each would
// give 65,536).
constexpr int kMaxCombinations = 256;

using Key = std::vector<int>;

// The position of an atom in a numbering of the assembly; 0 when absent.
int PositionOf(const Numbering& c, int atom) {
    for (std::size_t i = 1; i <= c.size(); ++i)
        if (c[i] == atom) return static_cast<int>(i);
    return 0;
}

// What every name of the assembly cites from its numbering apart from the
// prefixes and the descriptors: which positions the links join, the
// positions of the free valence, the cationic centre, the principal groups
// and the hydro atoms.  Numberings with another of these name another text.
struct Fixed {
    std::vector<std::pair<byte, byte>> links;  // the bonds between members
    byte attachment = 0;
    byte cation = 0;
    std::vector<byte> groups;                  // one per principal group
    AtomSet hydro;
    AtomSet groupAtoms;                        // the atoms of those groups
    byte outer = 0;                            // the atom a substituent hangs from
    // The assembly atom of a principal group once for each bond from the
    // group to a substituent of its own (the ethyl of N4-ethyl, of a
    // 4-ethylamide), which the name cites with that atom's locant.
    std::vector<byte> groupSubstituents;
};

void AddSorted(Key& key, std::vector<int> values) {
    std::sort(values.begin(), values.end());
    key.insert(key.end(), values.begin(), values.end());
    key.push_back(-1);
}

Key FixedKey(const Numbering& c, const Fixed& f) {
    Key key;
    std::vector<int> v;
    for (const auto& [a, b] : f.links) {
        const int p = PositionOf(c, a), q = PositionOf(c, b);
        v.push_back(std::min(p, q) * (kMaxRingAtoms + 1) + std::max(p, q));
    }
    AddSorted(key, v);
    key.push_back(PositionOf(c, f.attachment));
    key.push_back(PositionOf(c, f.cation));
    v.clear();
    for (byte a : f.groups) v.push_back(PositionOf(c, a));
    AddSorted(key, v);
    v.clear();
    for (int a = f.hydro.next(0); a > 0 && a <= kMaxAtoms; a = f.hydro.next(a)) v.push_back(PositionOf(c, a));
    AddSorted(key, v);
    return key;
}

// The locants a numbering gives the substituents on the principal groups,
// ascending (positions: every unprimed locant before the primed ones).
// Numberings that every other rule leaves alike give the lowest of them to
// these substituents, as to any other prefix.
Key GroupSubstituentKey(const Numbering& c, const Fixed& f) {
    Key key;
    for (byte a : f.groupSubstituents) key.push_back(PositionOf(c, a));
    std::sort(key.begin(), key.end());
    return key;
}

// Whether the name cites an atom through the substituents of the principal
// groups on it; where two groups carry substituents at once, a numbering
// that trades their places is another name ("N4-ethyl-N4'-methyl" against
// "N4'-ethyl-N4-methyl"), which the prefixes' order chooses.
bool CarriesGroupSubstituent(int a, const Fixed& f) {
    if (f.groupSubstituents.empty()) return false;
    const byte first = f.groupSubstituents.front();
    bool two = false;
    for (byte g : f.groupSubstituents) two = two || g != first;
    return two && std::find(f.groupSubstituents.begin(), f.groupSubstituents.end(), a) != f.groupSubstituents.end();
}

// Whether a prefix or a descriptor can cite an atom of the assembly: it is
// bonded to an atom outside the assembly (not of a principal group, not the
// atom the assembly hangs from) or has a stereo code.
bool CanBeCited(int a, const AtomSet& assembly, const Fixed& f) {
    const NamingState& s = St();
    if (!InModel(a)) return false;
    const byte cip = s.AtomCipCode[a];
    bool cited = cip == stereo::kCipR || cip == stereo::kCipRCited || cip == stereo::kCipS ||
                 cip == stereo::kCipSCited || stereo::IsDoubleBondStereo(s.AtomDoubleBondCode[a]);
    const int atoms = ModelAtoms();
    for (int k = 1; k <= atoms && !cited; ++k)
        cited = !assembly.has(static_cast<unsigned>(k)) && !f.groupAtoms.has(static_cast<unsigned>(k)) &&
                k != f.outer && BondValue(a, k) != 0;
    return cited;
}

// The positions of the atoms that a prefix or a descriptor can cite.  Two
// numberings that place them alike give one name.
Key CitedKey(const Numbering& c, const AtomSet& assembly, const Fixed& f) {
    Key key;
    for (std::size_t i = 1; i <= c.size(); ++i) {
        if (!CanBeCited(c[i], assembly, f) && !CarriesGroupSubstituent(c[i], f)) continue;
        key.push_back(c[i]);
        key.push_back(static_cast<int>(i));
    }
    return key;
}

// Dictionary members: a numbering is the coded locant of each atom of the
// record's list, primes included.
using CodedRow = LocantPair[kMaxRingAtoms + 1];

// The coded locant that a numbering gives an atom; (0, 0, 0) when absent.
LocantPair CodeAt(const CodedRow& row, const SkeletonRecord& r, int atoms, int atom) {
    for (int i = 1; i <= atoms; ++i)
        if (r.AtomList[i] == atom) return row[i];
    return LocantPair{};
}

// GroupSubstituentKey for a numbering of dictionary members: the coded
// locants, primes first.
Key GroupSubstituentCodedKey(const CodedRow& row, const SkeletonRecord& r, int atoms, const Fixed& f) {
    Key key;
    for (byte a : f.groupSubstituents) key.push_back(LocantPairCode(CodeAt(row, r, atoms, a)));
    std::sort(key.begin(), key.end());
    return key;
}

// What a name of the assembly already cites from a numbering of dictionary
// members, beyond the prefixes and descriptors: the junctions in the order
// the name writes them, the free valence, the cationic centre, the principal
// groups, the hydro atoms and indicated hydrogen, the heteroatoms and the
// lambda atoms.  `junctions` are the atoms of the direction the numbering
// reads in.
Key FixedCodedKey(const CodedRow& row, const SkeletonRecord& r, int atoms, const std::vector<byte>& junctions,
                  const Fixed& f, const AtomSet& setC, const AtomSet& setB) {
    const NamingState& s = St();
    Key key;
    auto code = [&](int atom) { return LocantPairCode(CodeAt(row, r, atoms, atom)); };
    for (byte a : junctions) key.push_back(code(a));
    key.push_back(-1);
    key.push_back(code(f.attachment));
    key.push_back(code(f.cation));
    std::vector<int> v;
    for (byte a : f.groups) v.push_back(code(a));
    AddSorted(key, v);
    // Each atom that a set or its kind marks, as (mark, code), in order.
    enum Mark : int { kHydro = 1, kImpliedHydrogen, kOutsideDoubleBonds, kLambda, kFirstElement };
    std::vector<std::pair<int, int>> marked;
    for (int i = 1; i <= atoms; ++i) {
        const int a = r.AtomList[i];
        const int c = LocantPairCode(row[i]);
        if (f.hydro.has(static_cast<unsigned>(a))) marked.emplace_back(kHydro, c);
        if (setC.has(static_cast<unsigned>(a))) marked.emplace_back(kImpliedHydrogen, c);
        if (setB.has(static_cast<unsigned>(a))) marked.emplace_back(kOutsideDoubleBonds, c);
        if (!InModel(a)) continue;
        if (s.AtomValence[a] >= charge::kFirstExplicitValence) marked.emplace_back(kLambda, c);
        if (Element(a) != element::kCarbon) marked.emplace_back(kFirstElement + Element(a), c);
    }
    std::sort(marked.begin(), marked.end());
    v.clear();
    for (const auto& [mark, c] : marked) {
        v.push_back(mark);
        v.push_back(c);
    }
    key.insert(key.end(), v.begin(), v.end());
    return key;
}

// The codes of the atoms a prefix or a descriptor can cite, in list order.
Key CitedCodedKey(const CodedRow& row, const SkeletonRecord& r, int atoms, const AtomSet& assembly, const Fixed& f) {
    Key key;
    for (int i = 1; i <= atoms; ++i) {
        if (!CanBeCited(r.AtomList[i], assembly, f) && !CarriesGroupSubstituent(r.AtomList[i], f)) continue;
        key.push_back(r.AtomList[i]);
        key.push_back(LocantPairCode(row[i]));
    }
    return key;
}

// The junction atoms of a direction in the order the name writes them.
std::vector<byte> JunctionAtoms(int direction, int n) {
    const NamingState& s = St();
    std::vector<byte> out;
    for (int c = 1; c < n && c < kMaxAssemblyRings; ++c) {
        out.push_back(s.AssemblyNextLinkAtom[direction][c]);
        out.push_back(s.AssemblyPrevLinkAtom[direction][c + 1]);
    }
    return out;
}

// The double bonds a mancude name does not cite (those the drawing's Kekule
// structure placed), which the descriptor order passes over.
AtomSet UncitedDoubleBonds(const SkeletonRecord& r, int n, int m) {
    AtomSet uncited;
    if (r.SkeletonType != skeleton_type::kDictionarySystem) return uncited;
    for (int b = 0; b < n; ++b) {
        AtomSet member;
        for (int i = 1; i <= m; ++i) member.add(r.AtomList[b * m + i]);
        for (int i = 1; i <= m; ++i)
            for (int j = i + 1; j <= m; ++j) {
                const int a = r.AtomList[b * m + i], c = r.AtomList[b * m + j];
                if (InModel(a) && InModel(c) && BondValue(a, c) == Cell(BondCell::kDouble) &&
                    !RingDoubleBondIsFixed(member, a, c)) {
                    uncited.add(static_cast<unsigned>(a));
                    uncited.add(static_cast<unsigned>(c));
                }
            }
    }
    return uncited;
}

// The principal groups, the free valence, the cationic centre and the hydro
// atoms of an assembly, as every numbering of it must cite them.
Fixed FixedOf(const AtomSet& assembly, byte attachment, byte outer) {
    const NamingState& s = St();
    Fixed fixed;
    fixed.attachment = attachment;
    fixed.cation = assembly.has(s.CationCentre) ? s.CationCentre : 0;
    if (s.IsParentNode != 0)
        for (int k = 1; k <= kMaxSubstituents && s.ParentGroups[k]; ++k) {
            const GroupRecord& g = *s.ParentGroups[k];
            fixed.groups.push_back(g.AttachmentAtom);
            for (std::size_t i = 1; i <= g.Atoms.size(); ++i) fixed.groupAtoms.add(g.Atoms[i]);
        }
    fixed.outer = outer;
    fixed.hydro = s.AssemblyHydroAtoms;
    if (s.IsParentNode == 0) return fixed;
    const int atoms = ModelAtoms();
    for (int k = 1; k <= kMaxSubstituents && s.ParentGroups[k]; ++k) {
        const GroupRecord& g = *s.ParentGroups[k];
        if (!assembly.has(g.AttachmentAtom)) continue;
        for (std::size_t i = 1; i <= g.Atoms.size(); ++i) {
            const int x = g.Atoms[i];
            if (!InModel(x)) continue;
            ForEachBondInRow(BondRow(x), atoms, [&](int j, byte) {
                if (!assembly.has(static_cast<unsigned>(j)) && !fixed.groupAtoms.has(static_cast<unsigned>(j)) &&
                    j != outer)
                    fixed.groupSubstituents.push_back(g.AttachmentAtom);
            });
        }
    }
    return fixed;
}

// The members' numberings are combined one pick per member: `choice[c]` is
// the numbering taken for member c of `counts[c]` kept.  The first pick
// takes each member's first; false when a member kept none.
using MemberCounts = int[kMaxAssemblyRings + 1];

bool FirstChoice(const MemberCounts& counts, int n, int* choice) {
    for (int c = 1; c <= n; ++c) {
        if (counts[c] < 1) return false;
        choice[c] = 1;
    }
    return true;
}

// The next pick, the last member's changing fastest; false past the last.
bool NextChoice(const MemberCounts& counts, int n, int* choice) {
    int k = n;
    while (k >= 1 && choice[k] == counts[k]) choice[k--] = 1;
    if (k < 1) return false;
    ++choice[k];
    return true;
}

}  // namespace

void KeepMemberCodes(const SkeletonRecord& member, int direction, int position, AssemblyMemberCodes& kept) {
    if (direction < 1 || direction > 2 || position < 1 || position > kMaxAssemblyRings) return;
    const NamingState& s = St();
    const int n = member.AtomCount <= kMaxRingAtoms ? member.AtomCount : kMaxRingAtoms;
    int& count = kept.count[direction][position];
    count = 0;
    auto take = [&](const LocantPair* row) {
        LocantPair* out = kept.list[direction][position][++count];
        for (int i = 0; i <= kMaxRingAtoms; ++i) out[i] = i >= 1 && i <= n ? row[i] : LocantPair{};
    };
    take(member.Numberings[1]);
    for (int k = 2; k <= s.MemberNumberingCount && k <= kMaxMemberNumberings && count < kMaxMemberNumberings; ++k)
        take(s.MemberNumberings[k]);
}

void OfferFusedAssemblyNumberings(SkeletonRecord& r, const AssemblyMemberCodes& kept, byte attachment, byte outer) {
    NamingState& s = St();
    const int n = r.ComponentCount;
    const int atoms = r.AtomCount <= kMaxRingAtoms ? r.AtomCount : kMaxRingAtoms;
    if (n < 2 || n > kMaxAssemblyRings || atoms < n || atoms % n != 0 ||
        r.SkeletonType < skeleton_type::kFirstDictionaryNamed || r.SkeletonType > skeleton_type::kLastDictionaryNamed)
        return;
    const int m = atoms / n;
    const int dir = s.AssemblyDirection == 2 ? 2 : 1;
    // The record holds the chosen direction (its atom list and numbering 1).
    AtomSet assembly;
    for (int p = 1; p <= atoms; ++p) {
        if (r.AtomList[p] != s.AssemblyAtomTable[dir][p]) return;
        assembly.add(r.AtomList[p]);
    }
    const Fixed fixed = FixedOf(assembly, attachment, outer);
    const AtomSet setC = s.AssemblySetC, setB = s.RingAtomSet;
    const Key fixedKey = FixedCodedKey(r.Numberings[1], r, atoms, JunctionAtoms(dir, n), fixed, setC, setB);

    CodedRow offered[kMaxCitedCodedNumberings + 1] = {};
    std::vector<Key> cited;
    int count = 0;
    ++count;
    for (int p = 0; p <= kMaxRingAtoms; ++p) offered[count][p] = p <= atoms ? r.Numberings[1][p] : LocantPair{};
    cited.push_back(CitedCodedKey(offered[1], r, atoms, assembly, fixed));
    Key lowest = GroupSubstituentCodedKey(offered[1], r, atoms, fixed);
    const int directions[2] = {dir, 3 - dir};
    const int directionCount = s.AssemblyDirectionsAlike ? 2 : 1;
    for (int d = 0; d < directionCount && count < kMaxCitedCodedNumberings; ++d) {
        const int e = directions[d];
        // The other direction names its members alike, or it is no numbering
        // of this name.
        bool alike = true;
        for (int c = 1; c <= n && alike && e != dir; ++c)
            alike = s.AssemblyMemberName1[e][c] == s.AssemblyMemberName1[dir][c] &&
                    s.AssemblyMemberName2[e][c] == s.AssemblyMemberName2[dir][c];
        if (!alike) continue;
        // Where each atom of the record stands in direction e: its member and
        // its place in that member's list.
        int member[kMaxAtoms + 1] = {}, place[kMaxAtoms + 1] = {};
        for (int p = 1; p <= atoms; ++p) {
            const int a = s.AssemblyAtomTable[e][p];
            if (!InModel(a)) return;
            member[a] = (p - 1) / m + 1;
            place[a] = (p - 1) % m + 1;
        }
        int choice[kMaxAssemblyRings + 1] = {};
        if (!FirstChoice(kept.count[e], n, choice)) return;
        const std::vector<byte> junctions = JunctionAtoms(e, n);
        // Every combination of the members' numberings.
        for (int tried = 0; tried < kMaxCombinations && count < kMaxCitedCodedNumberings; ++tried) {
            CodedRow c = {};
            bool whole = true;
            for (int p = 1; p <= atoms && whole; ++p) {
                const int a = r.AtomList[p];
                whole = InModel(a) && member[a] != 0;
                if (!whole) break;
                c[p] = kept.list[e][member[a]][choice[member[a]]][place[a]];
                c[p].primes = static_cast<byte>(member[a] - 1);
                whole = c[p].number != 0;
            }
            if (whole && FixedCodedKey(c, r, atoms, junctions, fixed, setC, setB) == fixedKey) {
                // Only the numberings that give the groups' substituents the
                // lowest locants stay.
                const Key groupKey = GroupSubstituentCodedKey(c, r, atoms, fixed);
                if (groupKey < lowest) {
                    lowest = groupKey;
                    count = 0;
                    cited.clear();
                }
                const Key key = CitedCodedKey(c, r, atoms, assembly, fixed);
                if (groupKey == lowest && std::find(cited.begin(), cited.end(), key) == cited.end()) {
                    ++count;
                    std::copy(std::begin(c), std::end(c), std::begin(offered[count]));
                    cited.push_back(key);
                }
            }
            if (!NextChoice(kept.count[e], n, choice)) break;
        }
    }
    if (count < 2) {
        // One numbering gives the groups' substituents their lowest locants:
        // it is the record's only one.
        if (count == 1 && !std::equal(std::begin(offered[1]), std::end(offered[1]), std::begin(r.Numberings[1]),
                                     [](const LocantPair& x, const LocantPair& y) { return LocantPairCode(x) == LocantPairCode(y); })) {
            std::copy(std::begin(offered[1]), std::end(offered[1]), std::begin(r.Numberings[1]));
            for (int k = 2; k <= kMaxAssemblyNumberings; ++k)
                for (int p = 0; p <= kMaxRingAtoms; ++p) r.Numberings[k][p] = LocantPair{};
            SettleAssemblyMemberOrder(r);
        }
        return;
    }

    Numbering inOrder[kMaxCitedCodedNumberings + 1];
    for (int k = 1; k <= count; ++k) inOrder[k] = AtomsInLocantOrder(offered[k], r, atoms);
    int order[kMaxCitedCodedNumberings + 1] = {};
    OrderByDescriptorLocants(inOrder, count, order, UncitedDoubleBonds(r, n, m));
    for (int k = 1; k <= count; ++k)
        std::copy(std::begin(offered[order[k]]), std::end(offered[order[k]]), std::begin(r.Numberings[k]));
    for (int k = count + 1; k < kNumberings; ++k)
        for (int p = 0; p <= kMaxRingAtoms; ++p) r.Numberings[k][p] = LocantPair{};
    r.UndecidedNumberingFlag = 1;
    SettleAssemblyMemberOrder(r);
}

void KeepMemberNumberings(const SkeletonRecord& member, int direction, int position, AssemblyMemberNumberings& kept) {
    if (direction < 1 || direction > 2 || position < 1 || position > kMaxAssemblyRings) return;
    const int n = member.AtomCount <= kMaxRingAtoms ? member.AtomCount : kMaxRingAtoms;
    int& count = kept.count[direction][position];
    count = 0;
    auto read = [&](int k, Numbering& out) {
        out.clear();
        for (int i = 1; i <= n; ++i) out.push_back(member.Numberings[k][i].number);
    };
    read(1, kept.list[direction][position][++count]);
    if (member.UndecidedNumberingFlag != 1) return;
    const Numbering& first = kept.list[direction][position][1];
    AtomSet own;
    for (std::size_t i = 1; i <= first.size(); ++i) own.add(first[i]);
    for (int k = 2; k <= kNumberings && count < kMaxMemberNumberings; ++k) {
        if (member.Numberings[k][1].number == 0) continue;
        Numbering c;
        read(k, c);
        // Every numbering of a member starts at the link it is read from; a
        // slot that holds another start, another atom, or a numbering met
        // already is no numbering of this naming.
        AtomSet atoms;
        for (std::size_t i = 1; i <= c.size(); ++i) atoms.add(c[i]);
        if (c[1] != first[1] || !(atoms == own) || atoms.count() != n) continue;
        bool seen = false;
        for (int j = 1; j <= count && !seen; ++j) seen = kept.list[direction][position][j] == c;
        if (!seen) kept.list[direction][position][++count] = c;
    }
}

void OfferAssemblyNumberings(SkeletonRecord& r, const AssemblyMemberNumberings& kept, byte attachment, byte outer) {
    NamingState& s = St();
    const int n = r.ComponentCount;
    const int atoms = r.AtomCount <= kMaxRingAtoms ? r.AtomCount : kMaxRingAtoms;
    if (n < 2 || n > kMaxAssemblyRings || atoms < n || r.SkeletonType > skeleton_type::kLastAlgorithmic) return;
    const int dir = s.AssemblyDirection == 2 ? 2 : 1;

    Numbering current;
    AtomSet assembly;
    for (int p = 1; p <= atoms; ++p) {
        current.push_back(r.Numberings[1][p].number);
        assembly.add(r.Numberings[1][p].number);
    }
    Fixed fixed = FixedOf(assembly, attachment, outer);
    for (int c = 1; c < n; ++c) fixed.links.emplace_back(s.AssemblyNextLinkAtom[dir][c], s.AssemblyPrevLinkAtom[dir][c + 1]);
    const Key fixedKey = FixedKey(current, fixed);

    Numbering offered[kMaxAssemblyNumberings + 1];
    std::vector<Key> cited;
    int count = 0;
    offered[++count] = current;
    cited.push_back(CitedKey(current, assembly, fixed));
    Key lowest = GroupSubstituentKey(current, fixed);
    const int directions[2] = {dir, 3 - dir};
    const int directionCount = s.AssemblyDirectionsAlike ? 2 : 1;
    for (int d = 0; d < directionCount && count < kMaxAssemblyNumberings; ++d) {
        const int e = directions[d];
        int choice[kMaxAssemblyRings + 1] = {};
        if (!FirstChoice(kept.count[e], n, choice)) return;
        // Every combination of the members' numberings.
        for (int tried = 0; tried < kMaxCombinations && count < kMaxAssemblyNumberings; ++tried) {
            Numbering c;
            for (int k = 1; k <= n; ++k) c.append(kept.list[e][k][choice[k]]);
            if (static_cast<int>(c.size()) == atoms && FixedKey(c, fixed) == fixedKey) {
                // Only the numberings that give the groups' substituents the
                // lowest locants stay.
                const Key groupKey = GroupSubstituentKey(c, fixed);
                if (groupKey < lowest) {
                    lowest = groupKey;
                    count = 0;
                    cited.clear();
                }
                const Key key = CitedKey(c, assembly, fixed);
                if (groupKey == lowest && std::find(cited.begin(), cited.end(), key) == cited.end()) {
                    offered[++count] = c;
                    cited.push_back(key);
                }
            }
            if (!NextChoice(kept.count[e], n, choice)) break;
        }
    }
    if (count < 2) {
        // One numbering gives the groups' substituents their lowest locants:
        // it is the record's only one.
        if (count == 1 && !(offered[1] == current)) {
            for (int p = 1; p <= kMaxRingAtoms; ++p)
                r.Numberings[1][p] = p <= atoms ? LocantPair{offered[1][p], ' '} : LocantPair{};
            for (int k = 2; k <= kMaxAssemblyNumberings; ++k)
                for (int p = 1; p <= kMaxRingAtoms; ++p) r.Numberings[k][p] = LocantPair{};
        }
        return;
    }

    int order[kMaxAssemblyNumberings + 1] = {};
    OrderByDescriptorLocants(offered, count, order);
    for (int k = 1; k <= count; ++k)
        for (int p = 1; p <= kMaxRingAtoms; ++p)
            r.Numberings[k][p] = p <= atoms ? LocantPair{offered[order[k]][p], ' '} : LocantPair{};
    for (int k = count + 1; k <= kMaxAssemblyNumberings; ++k)
        for (int p = 1; p <= kMaxRingAtoms; ++p) r.Numberings[k][p] = LocantPair{};
    r.UndecidedNumberingFlag = 1;
}

}  // namespace lexorin

// The further numberings of a ring assembly.  Once its direction is chosen,
// an assembly may still be numbered in more than one way that every rule of
// the ring namers leaves alike: a member whose own namer kept two numberings
// (2-chloro-6-methylphenyl read either way round), and the other direction
// when every direction criterion tied (4-bromo-4'-chloro against
// 4'-bromo-4-chloro).  These numberings are given to the assembly record, in
// the order of the stereo descriptors they give, so that name assembly
// chooses among them by the prefix cited first, as for any other ring.
#include <algorithm>
#include <vector>

#include "lexorin/model/atom_codes.h"
#include "lexorin/model/common.h"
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

// The positions of the atoms that a prefix or a descriptor can cite: those
// bonded to an atom outside the assembly (not of a principal group, not the
// atom the assembly hangs from) and those with a stereo code.  Two
// numberings that place them alike give one name.
Key CitedKey(const Numbering& c, const AtomSet& assembly, const Fixed& f) {
    const NamingState& s = St();
    Key key;
    const int atoms = ModelAtoms();
    for (std::size_t i = 1; i <= c.size(); ++i) {
        const int a = c[i];
        if (!InModel(a)) continue;
        const byte cip = s.AtomCipCode[a];
        bool cited = cip == stereo::kCipR || cip == stereo::kCipRCited || cip == stereo::kCipS ||
                     cip == stereo::kCipSCited || stereo::IsDoubleBondStereo(s.AtomDoubleBondCode[a]);
        for (int k = 1; k <= atoms && !cited; ++k)
            cited = !assembly.has(static_cast<unsigned>(k)) && !f.groupAtoms.has(static_cast<unsigned>(k)) &&
                    k != f.outer && BondValue(a, k) != 0;
        if (cited) {
            key.push_back(a);
            key.push_back(static_cast<int>(i));
        }
    }
    return key;
}

}  // namespace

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
    Fixed fixed;
    for (int c = 1; c < n; ++c) fixed.links.emplace_back(s.AssemblyNextLinkAtom[dir][c], s.AssemblyPrevLinkAtom[dir][c + 1]);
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
    const Key fixedKey = FixedKey(current, fixed);

    Numbering offered[kMaxAssemblyNumberings + 1];
    std::vector<Key> cited;
    int count = 0;
    offered[++count] = current;
    cited.push_back(CitedKey(current, assembly, fixed));
    const int directions[2] = {dir, 3 - dir};
    const int directionCount = s.AssemblyDirectionsAlike ? 2 : 1;
    for (int d = 0; d < directionCount && count < kMaxAssemblyNumberings; ++d) {
        const int e = directions[d];
        int choice[kMaxAssemblyRings + 1] = {};
        for (int c = 1; c <= n; ++c) {
            if (kept.count[e][c] < 1) return;
            choice[c] = 1;
        }
        // Every combination of the members' numberings, the last member's
        // changing fastest.
        for (int tried = 0; tried < kMaxCombinations && count < kMaxAssemblyNumberings; ++tried) {
            Numbering c;
            for (int k = 1; k <= n; ++k) c.append(kept.list[e][k][choice[k]]);
            if (static_cast<int>(c.size()) == atoms && FixedKey(c, fixed) == fixedKey) {
                const Key key = CitedKey(c, assembly, fixed);
                if (std::find(cited.begin(), cited.end(), key) == cited.end()) {
                    offered[++count] = c;
                    cited.push_back(key);
                }
            }
            int k = n;
            while (k >= 1 && choice[k] == kept.count[e][k]) choice[k--] = 1;
            if (k < 1) break;
            ++choice[k];
        }
    }
    if (count < 2) return;

    int order[kMaxAssemblyNumberings + 1] = {};
    rings::OrderByDescriptors(offered, count, order);
    for (int k = 1; k <= count; ++k)
        for (int p = 1; p <= kMaxRingAtoms; ++p)
            r.Numberings[k][p] = p <= atoms ? LocantPair{offered[order[k]][p], ' '} : LocantPair{};
    for (int k = count + 1; k <= kMaxAssemblyNumberings; ++k)
        for (int p = 1; p <= kMaxRingAtoms; ++p) r.Numberings[k][p] = LocantPair{};
    r.UndecidedNumberingFlag = 1;
}

}  // namespace lexorin

#include "lexorin/model/tie_symmetry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "lexorin/model/paths.h"
#include "lexorin/model/tie_record.h"

namespace lexorin {
namespace {

// The part of AtomLabel that the stereo descriptors fill.
std::uint64_t AtomDescriptors(int a) {
    const NamingState& s = St();
    return std::uint64_t{s.AtomCipCode[a]} << 32 | std::uint64_t{s.AtomDoubleBondCode[a]} << 40;
}

// What an atom is, apart from its place: element, charges, hydrogen count,
// stereo descriptors and the stereo units it could carry.
std::uint64_t AtomLabel(int a) {
    const NamingState& s = St();
    return std::uint64_t{s.AtomElement[a]} | std::uint64_t{s.AtomValence[a]} << 8 |
           std::uint64_t{s.AtomCharge[a]} << 16 | std::uint64_t{s.AtomHCount[a]} << 24 | AtomDescriptors(a) |
           std::uint64_t{s.AtomStereoUnits[a]} << 48;
}

// A branch as the classes compare it: its atom's label and the sorted codes
// of the branches under it, each with the order of its bond.
struct BranchKey {
    std::uint64_t label;
    int count;
    std::uint32_t under[kMaxNeighbours];  // [0 .. count)
    bool operator==(const BranchKey& o) const {
        return label == o.label && count == o.count && std::equal(under, under + count, o.under);
    }
};

// A place as the classes compare it: the class of the atom above, the order
// of the bond to it and the code of the branch.
struct PlaceKey {
    int above;
    int bond;
    int code;
    bool operator==(const PlaceKey& o) const { return above == o.above && bond == o.bond && code == o.code; }
};

// The index of key in keys[0 .. count), added at the end when new.
template <typename Key>
int Intern(Key* keys, int& count, const Key& key) {
    for (int i = 0; i < count; ++i)
        if (keys[i] == key) return i;
    keys[count] = key;
    return count++;
}

}  // namespace

void BranchClasses(int (&out)[kMaxAtoms + 1]) {
    const int n = ModelAtoms();
    // Each atom its own class first: what is left so is never merged.
    for (int a = 0; a <= kMaxAtoms; ++a) out[a] = -a - 1;

    // The tables below are written for atoms 1 .. n only, where they are read.
    byte neighbours[kMaxAtoms + 1][kMaxNeighbours];  // [a][0 .. degree[a])
    int degree[kMaxAtoms + 1];
    for (int a = 1; a <= n; ++a) {
        degree[a] = 0;
        byte* row = MatrixRowOrNil(a);
        if (!row) return;
        bool held = true;
        ForEachBondInRow(row, n, [&](int j, byte) {
            if (degree[a] >= kMaxNeighbours) held = false;
            else if (held) neighbours[a][degree[a]++] = static_cast<byte>(j);
        });
        if (!held) return;  // more bonds than an atom holds: no classes
    }

    // The connected parts of the model.
    int part[kMaxAtoms + 1];
    int partAtoms[kMaxAtoms + 2];
    int parts = 0;
    byte queue[kMaxAtoms + 1];
    for (int a = 1; a <= n; ++a) part[a] = 0;
    for (int a = 1; a <= n; ++a) {
        if (part[a]) continue;
        part[a] = ++parts;
        partAtoms[parts] = 0;
        int head = 0, tail = 0;
        queue[tail++] = static_cast<byte>(a);
        while (head < tail) {
            const int x = queue[head++];
            ++partAtoms[parts];
            for (int k = 0; k < degree[x]; ++k)
                if (!part[neighbours[x][k]]) {
                    part[neighbours[x][k]] = parts;
                    queue[tail++] = neighbours[x][k];
                }
        }
    }

    // The branches, peeled from the ends inwards one layer at a time, while
    // a part holds more than two atoms: what stays is the part's ring atoms
    // with the chains between them, or the one or two middle atoms of an
    // acyclic part.  Each peeled atom hangs on the one atom it was bonded to
    // when it was peeled.
    int left[kMaxAtoms + 1];
    bool peeled[kMaxAtoms + 1];
    int above[kMaxAtoms + 1];  // read for peeled atoms only
    byte order[kMaxAtoms + 1];
    int orderCount = 0;
    int remaining[kMaxAtoms + 2];
    for (int a = 1; a <= n; ++a) {
        left[a] = degree[a];
        peeled[a] = false;
    }
    for (int p = 1; p <= parts; ++p) remaining[p] = partAtoms[p];
    byte layer[kMaxAtoms + 1];
    for (;;) {
        int count = 0;
        for (int a = 1; a <= n; ++a)
            if (!peeled[a] && left[a] == 1 && remaining[part[a]] > 2) layer[count++] = static_cast<byte>(a);
        if (count == 0) break;
        for (int i = 0; i < count; ++i) {
            const int a = layer[i];
            for (int k = 0; k < degree[a]; ++k)
                if (!peeled[neighbours[a][k]]) above[a] = neighbours[a][k];
        }
        for (int i = 0; i < count; ++i) {
            const int a = layer[i];
            peeled[a] = true;
            --left[above[a]];
            --remaining[part[a]];
            order[orderCount++] = static_cast<byte>(a);
        }
    }

    // The code of each branch, from the ends inwards; the two middle atoms
    // of an acyclic part get theirs too (the branch on either side of the
    // middle bond).
    BranchKey branchKeys[kMaxAtoms + 1];
    int branchCount = 0;
    int code[kMaxAtoms + 1];  // written before it is read: peeled atoms first
    auto codeOf = [&](int a) {
        BranchKey key;
        key.label = AtomLabel(a);
        key.count = 0;
        for (int k = 0; k < degree[a]; ++k) {
            const int x = neighbours[a][k];
            if (peeled[x] && above[x] == a)
                key.under[key.count++] = static_cast<std::uint32_t>(Bond(a, x)) << 16 | static_cast<std::uint32_t>(code[x]);
        }
        std::sort(key.under, key.under + key.count);
        code[a] = Intern(branchKeys, branchCount, key);
    };
    for (int i = 0; i < orderCount; ++i) codeOf(order[i]);
    for (int a = 1; a <= n; ++a)
        if (!peeled[a] && remaining[part[a]] == 2) codeOf(a);

    // The classes, from the middle outwards: the two middle atoms of an
    // acyclic part share one when their sides are equal; a peeled atom's
    // class is that of the atom above it, its bond and its branch's code.
    PlaceKey placeKeys[kMaxAtoms + 1];
    int placeCount = 0;
    // Below every atom's own class (-1 .. -kMaxAtoms - 1).
    constexpr int kMiddleOfPart = -kMaxAtoms - 2;
    for (int a = 1; a <= n; ++a) {
        if (peeled[a] || remaining[part[a]] != 2) continue;
        out[a] = Intern(placeKeys, placeCount, PlaceKey{kMiddleOfPart - part[a], 0, code[a]});
    }
    for (int i = orderCount - 1; i >= 0; --i) {
        const int a = order[i];
        out[a] = Intern(placeKeys, placeCount, PlaceKey{out[above[a]], Bond(a, above[a]), code[a]});
    }
}

// The finaliser of splitmix64 over the sum.
std::uint64_t MixCode(std::uint64_t code, std::uint64_t value) {
    std::uint64_t z = code + 0x9E3779B97F4A7C15ull + value * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

// The mark that the atom a substituent hangs on leaves in the codes of its
// neighbours: no atom's label is this.
constexpr std::uint64_t kOutsideMark = ~std::uint64_t{0};

// What an atom is for the codes of a substituent, which compare atoms of
// separate substituents and of separate drawings: element, charge and the
// stereo units it could carry.  The hydrogen count and the valence field
// stay out: a file states them or leaves them to be counted as its writer
// chooses (a 3D file written with its hydrogen counts, a drawing with its
// valence fields), while the rounds of bonded atoms and bond orders already
// tell the constitution.
std::uint64_t SubstituentAtomLabel(int a) {
    const NamingState& s = St();
    return std::uint64_t{s.AtomElement[a]} | std::uint64_t{s.AtomCharge[a]} << 16 |
           std::uint64_t{s.AtomStereoUnits[a]} << 48;
}

}  // namespace

bool SubstituentAtomCodes(int entry, int outside, bool withDescriptors, AtomSet& region,
                          std::uint64_t (&code)[kMaxAtoms + 1]) {
    region.clear();
    const int n = ModelAtoms();
    if (entry < 1 || entry > n || entry > kMaxAtoms || entry == outside) return false;
    // The substituent's atoms and, per atom, its bonds inside it or to the
    // atom outside (the bond's order in the high half).
    byte atoms[kMaxAtoms + 1];
    int count = 0;
    byte neighbours[kMaxAtoms + 1][kMaxNeighbours];
    byte bondOrder[kMaxAtoms + 1][kMaxNeighbours];
    int degree[kMaxAtoms + 1];
    region.add(static_cast<unsigned>(entry));
    atoms[count++] = static_cast<byte>(entry);
    for (int head = 0; head < count; ++head) {
        const int a = atoms[head];
        degree[a] = 0;
        byte* row = MatrixRowOrNil(a);
        if (!row) continue;
        ForEachBondInRow(row, n, [&](int j, byte cell) {
            if (j > kMaxAtoms || degree[a] >= kMaxNeighbours) return;
            neighbours[a][degree[a]] = static_cast<byte>(j);
            bondOrder[a][degree[a]++] = cell;
            if (j != outside && !region.has(static_cast<unsigned>(j))) {
                region.add(static_cast<unsigned>(j));
                atoms[count++] = static_cast<byte>(j);
            }
        });
    }
    bool described = false;
    for (int i = 0; i < count; ++i) {
        const int a = atoms[i];
        const std::uint64_t descriptors = AtomDescriptors(a);
        described = described || descriptors != 0;
        code[a] = MixCode(0, withDescriptors ? SubstituentAtomLabel(a) | descriptors : SubstituentAtomLabel(a));
    }
    // Refined until the codes part the atoms no further (at most as many
    // rounds as the substituent has atoms).
    auto distinct = [&]() {
        std::uint64_t sorted[kMaxAtoms + 1];
        for (int i = 0; i < count; ++i) sorted[i] = code[atoms[i]];
        std::sort(sorted, sorted + count);
        return static_cast<int>(std::unique(sorted, sorted + count) - sorted);
    };
    int classes = distinct();
    std::uint64_t next[kMaxAtoms + 1];
    for (int round = 0; round < count; ++round) {
        for (int i = 0; i < count; ++i) {
            const int a = atoms[i];
            // The neighbours' codes with their bonds, in ascending order.
            std::uint64_t around[kMaxNeighbours];
            for (int k = 0; k < degree[a]; ++k) {
                const int x = neighbours[a][k];
                std::uint64_t v = MixCode(x == outside ? kOutsideMark : code[x], bondOrder[a][k]);
                int at = k;
                for (; at > 0 && around[at - 1] > v; --at) around[at] = around[at - 1];
                around[at] = v;
            }
            std::uint64_t c = code[a];
            for (int k = 0; k < degree[a]; ++k) c = MixCode(c, around[k]);
            next[a] = c;
        }
        for (int i = 0; i < count; ++i) code[atoms[i]] = next[atoms[i]];
        const int now = distinct();
        if (now == classes) break;
        classes = now;
    }
    return described;
}

int TakeTieCandidateOfClasses(TieKind kind, int count, const int* sameAs) {
    if (count > kMaxTieSymmetryCandidates) return TakeTieCandidate(kind, count);
    int first[kMaxTieSymmetryCandidates + 1] = {};
    int classes = 0;
    for (int k = 1; k <= count; ++k)
        if (sameAs[k] == k) first[++classes] = k;
    const int taken = TakeTieCandidate(kind, classes);
    return taken >= 1 && taken <= classes ? first[taken] : 1;
}

}  // namespace lexorin

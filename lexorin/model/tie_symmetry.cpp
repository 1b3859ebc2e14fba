#include "lexorin/model/tie_symmetry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "lexorin/model/paths.h"
#include "lexorin/model/tie_record.h"

namespace lexorin {
namespace {

// What an atom is, apart from its place: element, charges, hydrogen count,
// stereo descriptors and the stereo units it could carry.
std::uint64_t AtomLabel(int a) {
    const NamingState& s = St();
    return std::uint64_t{s.AtomElement[a]} | std::uint64_t{s.AtomValence[a]} << 8 |
           std::uint64_t{s.AtomCharge[a]} << 16 | std::uint64_t{s.AtomHCount[a]} << 24 |
           std::uint64_t{s.AtomCipCode[a]} << 32 | std::uint64_t{s.AtomDoubleBondCode[a]} << 40 |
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

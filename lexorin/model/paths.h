// Graph helpers over the molecule model: shortest bond paths, connected parts
// of an atom set, bond values along a path, ring paths through an atom, the
// bridges between two bridgeheads, chain ends, branch atoms, bond counts and
// the heteroatoms of an atom list.
//
// A bond value is the BondMatrix cell of two atoms (0 none, 1..3 the order,
// 7/8 bonds marked by the name tree).  Paths are strings of atom numbers.
// Nothing here keeps state between calls.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "lexorin/model/limits.h"
#include "lexorin/model/pstring.h"
#include "lexorin/model/records.h"

namespace lexorin {

using AtomPath = PString<kMaxChainAtoms>;

// A read-only view of an atom list counted from 1 (a skeleton's atom list, a
// path, a candidate numbering).  Entries beyond the count read as 0.
struct AtomListView {
    const byte* atoms = nullptr;  // atoms[1..count]
    int count = 0;

    byte operator[](int i) const { return (atoms && i >= 1 && i <= count) ? atoms[i] : byte{0}; }
    static AtomListView Of(const SkeletonRecord& r) {
        int n = r.AtomCount <= kMaxRingAtoms ? r.AtomCount : kMaxRingAtoms;
        return {r.AtomList, n};
    }
    template <std::size_t N>
    static AtomListView Of(const PString<N>& s) {
        return {s.data() - 1, static_cast<int>(s.size())};
    }
};

// Distance table of the shortest-path search, one slot per atom [1..125].
constexpr std::int32_t kNoDistance = 2147483647;
struct DistanceSlot {
    std::int32_t distance = kNoDistance;
    std::int32_t predecessor = 0;
    byte settled = 0;
};
struct DistanceTable {
    DistanceSlot slot[kMaxAtoms + 1];  // [1..125]
};

// Slots 1..AtomCount: no distance, no predecessor, not settled.
void InitDistanceTable(DistanceTable& table);
// True when every atom 1..AtomCount has a distance (settled or not).
bool AllSettled(const DistanceTable& table);

// The bond path from `from` to `to` (both included), weighted by bond values;
// at most `capacity` atoms of it are kept, counted from `from`.  A path of 45
// atoms or more raises error 226.  When `to` cannot be reached, or an atom is
// out of range, the path is empty.
void ShortestPath(int from, int to, AtomPath& path, int capacity = kMaxChainAtoms);

// One search of ShortestPath from `from`, run to its end, so that the paths
// to several atoms are read without searching again: PathTo gives exactly
// what ShortestPath(from, to, ...) gives, as long as no bond changes between.
struct PathSearch {
    DistanceTable table;
    int from = 0;  // 0: out of range, every path empty
};
void SearchPathsFrom(int from, PathSearch& search);
void PathTo(const PathSearch& search, int to, AtomPath& path, int capacity = kMaxChainAtoms);

// Appends the connected parts of `atoms` to `list`, in the order of their
// lowest atoms.  mode 0: every part; mode 1: only the part holding `atom`;
// other modes append nothing.
void SplitIntoComponents(const AtomSet& atoms, AtomSetNode*& list, int mode, int atom);

// part := the connected part of `atoms` that holds `atom`, as
// SplitIntoComponents in mode 1 finds it, without the other parts (empty
// when atom is not in the set).
void PartHolding(const AtomSet& atoms, int atom, AtomSet& part);

// Bond values between consecutive atoms of `path`; a ring path (isChain 0)
// also gets the closing bond from its last atom to its first.
void BondOrdersOfPath(int isChain, const AtomPath& path, PString<kMaxChainAtoms>& bonds);

// The two ring paths from `atom` to its first two bonded atoms of the
// candidate list, each found with the direct bond cut.
void RingPathsAtAtom(int atom, AtomListView candidates, AtomPath& path1, AtomPath& path2);

// The three bridges from `first` to `second` through the first three atoms of
// the candidate list that are bonded to `first`.
void ThreeBranchPaths(int first, int second, AtomListView candidates, AtomPath& path1, AtomPath& path2,
                      AtomPath& path3);

// The atoms of the set with at most one bonded atom inside the set, ascending,
// stored at ends[1..]; returns their number (only the first capacity are stored).
int ChainEnds(const AtomSet& atoms, byte* ends, int capacity);

// The atoms of the set with at least three bonded atoms inside the set.
void BranchAtoms(AtomSet& result, const AtomSet& atoms);

// True when `atom` has a bond of value exactly 2 to another atom of the set.
bool HasDoubleBondInto(int atom, const AtomSet& atoms);

// counts[1..3] := the single, double and triple bonds inside the set, each
// bond once; other bond values are not counted.
void CountBondsInSet(const AtomSet& atoms, byte counts[4]);

// Calls take(j, cell) for each nonzero cell among cells 1..n of a bond-matrix
// row (row[j - 1], as BondRow gives it), in ascending j.  Eight cells are
// tested at a time, so a row of few bonds costs about n / 8 tests.  take may
// rewrite the cell it is given.
template <class Take>
inline void ForEachBondInRow(byte* row, int n, Take take) {
    int j = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // cells holds the cells from j + 1 on, the lowest byte first.
        constexpr std::uint64_t kOneCell = 0xFF;  // the bits of the lowest cell
        auto visit = [&](std::uint64_t cells) {
            while (cells != 0) {
                const int k = __builtin_ctzll(cells) >> 3;  // the lowest nonzero cell
                take(j + k + 1, row[j + k]);
                cells &= ~(kOneCell << (8 * k));
            }
        };
        std::uint64_t cells;
        for (; j + 8 <= n; j += 8) {
            std::memcpy(&cells, row + j, sizeof cells);
            visit(cells);
        }
        if (j < n && n >= 8) {
            // The last eight cells of the range, without those already read.
            std::memcpy(&cells, row + n - 8, sizeof cells);
            visit(cells >> (8 * (8 - (n - j))));
            return;
        }
    }
    for (; j < n; ++j)
        if (row[j] != 0) take(j + 1, row[j]);
}

// senior := the atoms of the list of the most senior heteroatom element that
// occurs (HeteroOrder); all := the atoms of any heteroatom element.
void HeteroatomSets(int atomCount, const byte* atomList, AtomSet& senior, AtomSet& all);

}  // namespace lexorin

// The bridges of a structure: the bonds that no ring holds, found by one
// depth-first walk over bond lists (lowest reachable discovery times).
// The ring search uses them to split the structure into ring systems, the
// chain search to tell the parts that are trees.
#pragma once

#include "lexorin/model/limits.h"
#include "lexorin/model/pstring.h"

namespace lexorin {

// Bond lists of atoms 1 .. atoms: the atoms bonded to each atom, in
// ascending order, degree[a] of them.
struct BondLists {
    int atoms = 0;
    byte degree[kMaxAtoms + 1];
    byte bonded[kMaxAtoms + 1][kMaxNeighbours];
};

// What the walk found, per atom: the atom above it (0 where a walk
// started, one start per connected part) and whether its bond to that atom
// is a bridge.
struct BridgeMarks {
    byte above[kMaxAtoms + 1];
    bool bridgeAbove[kMaxAtoms + 1];
    int parts = 0;  // connected parts met

    // Whether the bond between a and b (bonded atoms) is a bridge.
    bool IsBridge(int a, int b) const {
        return (above[b] == a && bridgeAbove[b]) || (above[a] == b && bridgeAbove[a]);
    }
};

void FindBridges(const BondLists& lists, BridgeMarks& marks);

}  // namespace lexorin

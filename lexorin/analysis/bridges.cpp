/*
 * Finds the bridges of bond lists with one iterative depth-first walk per connected part: each
 * atom gets a discovery time and the lowest time reachable from below it, and its bond to the atom
 * above is a bridge when that lowest time is later than the upper atom's own.
 */
#include "lexorin/analysis/bridges.h"

#include <algorithm>

namespace lexorin {

void FindBridges(const BondLists& g, BridgeMarks& m) {
    const int n = std::clamp(g.atoms, 0, static_cast<int>(kMaxAtoms));
    int found[kMaxAtoms + 1], low[kMaxAtoms + 1];
    byte nextBond[kMaxAtoms + 1], stack[kMaxAtoms + 1];
    for (int a = 1; a <= n; ++a) found[a] = 0;
    int time = 0;
    m.parts = 0;
    for (int start = 1; start <= n; ++start) {
        if (found[start]) continue;
        ++m.parts;
        int top = 0;
        stack[top++] = static_cast<byte>(start);
        found[start] = low[start] = ++time;
        nextBond[start] = 0;
        m.above[start] = 0;
        m.bridgeAbove[start] = false;
        while (top > 0) {
            const int v = stack[top - 1];
            if (nextBond[v] < g.degree[v]) {
                const int w = g.bonded[v][nextBond[v]++];
                // Atoms past n, which is clamped to kMaxAtoms, are passed over as if unbonded.
                if (w < 1 || w > n) continue;
                if (!found[w]) {
                    found[w] = low[w] = ++time;
                    nextBond[w] = 0;
                    m.above[w] = static_cast<byte>(v);
                    stack[top++] = static_cast<byte>(w);
                } else if (w != m.above[v]) {
                    low[v] = std::min(low[v], found[w]);
                }
                continue;
            }
            --top;
            const int u = m.above[v];
            m.bridgeAbove[v] = false;
            if (u) {
                low[u] = std::min(low[u], low[v]);
                // Example: in the ring 1-2-3 the bond 3-1 lowers low[3] to 1, so low[2] becomes 1,
                // which is not above found[1] = 1, and no ring bond is a bridge.
                m.bridgeAbove[v] = low[v] > found[u];
            }
        }
    }
}

}  // namespace lexorin

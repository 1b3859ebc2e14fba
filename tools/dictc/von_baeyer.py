"""Von Baeyer names of bridged polycyclic ring skeletons, for ring records.

Used when the dictionary is written, never when a structure is named.  Given
a ring skeleton (elements and bonds), name(elements, bonds) finds the main
ring, the main bridge and the secondary bridges by the von Baeyer rules and
returns the descriptor ("hexacyclo[9.7.0.0^2,6...]"), the numbering (the
locant of every atom) and the full name of the saturated skeleton with its
replacement prefixes ("3-oxa-8-azatetracyclo[...]decane"), which OPSIN must
read back to the same skeleton and the same locants before a record is
written.

The choice, in this order:
  1. the main ring holds as many atoms as possible;
  2. the main bridge is as large as possible;
  3. the main bridge divides the main ring as symmetrically as possible;
  4. the independent secondary bridges, cited first, are as large as
     possible, then the dependent ones;
  5. the superscript locants, taken together in ascending order, are as low
     as possible;
  6. the heteroatoms, taken together, then in the order O, S, Se, Te, N, P,
     As, Sb, Bi, Si, Ge, Sn, Pb, B, Hg, have locants as low as possible.
The main ring is numbered from a main bridgehead round its larger branch to
the other main bridgehead and back round the smaller one; the main bridge
from its end next to bridgehead 1; then the secondary bridges, independent
ones before dependent ones, the one at the highest-numbered bridgehead
first (then the one whose other bridgehead is higher, then the larger one),
each from its end at the higher-numbered bridgehead.  Numberings that still tie are symmetries of the skeleton: the
naming library chooses among them by unsaturation and substituents.
"""
from itertools import combinations

SUPER_OPEN = "{super-code-open}"
SUPER_CLOSE = "{super-code-close}"

HETERO_ORDER = ["O", "S", "Se", "Te", "N", "P", "As", "Sb", "Bi", "Si", "Ge", "Sn", "Pb", "B", "Hg"]
REPLACEMENT = {"O": "oxa", "S": "thia", "Se": "selena", "Te": "tellura", "N": "aza", "P": "phospha",
               "As": "arsa", "Sb": "stiba", "Bi": "bisma", "Si": "sila", "Ge": "germa", "Sn": "stanna",
               "Pb": "plumba", "B": "bora", "Hg": "mercura"}

_UNITS = ["", "hen", "do", "tri", "tetra", "penta", "hexa", "hepta", "octa", "nona"]
_SMALL = {1: "meth", 2: "eth", 3: "prop", 4: "but", 5: "pent", 6: "hex", 7: "hept", 8: "oct", 9: "non",
          10: "dec", 11: "undec", 20: "icos", 21: "henicos", 30: "triacont", 40: "tetracont"}
_TENS = {1: "dec", 2: "cos", 3: "triacont", 4: "tetracont"}
_MULTIPLYING = {2: "di", 3: "tri", 4: "tetra", 5: "penta", 6: "hexa", 7: "hepta", 8: "octa", 9: "nona",
                10: "deca", 11: "undeca", 12: "dodeca", 13: "trideca", 14: "tetradeca", 15: "pentadeca"}
_RINGS = {3: "tri", 4: "tetra", 5: "penta", 6: "hexa", 7: "hepta", 8: "octa", 9: "nona", 10: "deca",
          11: "undeca", 12: "dodeca"}

# A search that would have to look at more candidates than this gives up.
MAX_CANDIDATES = 200000


def alkane_stem(n):
    """The stem of the alkane of n carbons ("hexacos" for 26)."""
    if n in _SMALL:
        return _SMALL[n]
    tens, units = divmod(n, 10)
    if tens == 1:
        return _UNITS[units] + "dec"
    if tens == 2:
        return _UNITS[units] + "cos"
    return _UNITS[units] + _TENS[tens]


class TooComplex(Exception):
    pass


def _cycles(n, edges):
    """Every simple cycle of the graph as an edge set, from the subsets of a
    fundamental cycle basis."""
    adj = [[] for _ in range(n)]
    for k, (a, b) in enumerate(edges):
        adj[a].append((b, k))
        adj[b].append((a, k))
    parent = [-1] * n
    pedge = [-1] * n
    depth = [0] * n
    seen = [False] * n
    order = [0]
    seen[0] = True
    tree = set()
    for v in order:
        for w, k in adj[v]:
            if not seen[w]:
                seen[w] = True
                parent[w], pedge[w], depth[w] = v, k, depth[v] + 1
                tree.add(k)
                order.append(w)
    basis = []
    for k, (a, b) in enumerate(edges):
        if k in tree:
            continue
        cyc = {k}
        x, y = a, b
        while x != y:
            if depth[x] < depth[y]:
                x, y = y, x
            cyc ^= {pedge[x]}
            x = parent[x]
        basis.append(frozenset(cyc))
    if len(basis) > 14:
        raise TooComplex("too many rings")
    found = []
    for r in range(1, len(basis) + 1):
        for combo in combinations(basis, r):
            s = set()
            for c in combo:
                s ^= c
            if _is_cycle(s, edges):
                found.append(frozenset(s))
    return found


def _is_cycle(es, edges):
    deg = {}
    for k in es:
        for v in edges[k]:
            deg[v] = deg.get(v, 0) + 1
    if any(d != 2 for d in deg.values()) or not deg:
        return False
    # connected
    adj = {}
    for k in es:
        a, b = edges[k]
        adj.setdefault(a, []).append(b)
        adj.setdefault(b, []).append(a)
    start = next(iter(adj))
    stack, seen = [start], {start}
    while stack:
        v = stack.pop()
        for w in adj[v]:
            if w not in seen:
                seen.add(w)
                stack.append(w)
    return len(seen) == len(adj)


def _cycle_order(es, edges):
    adj = {}
    for k in es:
        a, b = edges[k]
        adj.setdefault(a, []).append(b)
        adj.setdefault(b, []).append(a)
    start = min(adj)
    out = [start]
    prev, cur = None, start
    while True:
        nxt = adj[cur][0] if adj[cur][0] != prev else adj[cur][1]
        if nxt == start:
            break
        out.append(nxt)
        prev, cur = cur, nxt
    return out


def _paths(adj, start, allowed_inner, ends, used_edges):
    """Simple paths from start to an atom of ends (start excluded) whose
    inner atoms lie in allowed_inner, over edges not in used_edges."""
    out = []

    def walk(v, path, seen):
        for w, k in adj[v]:
            if k in used_edges or w in seen:
                continue
            if w in ends:
                if len(path) == 1 and w == start:
                    continue
                out.append(path + [w])
            elif w in allowed_inner:
                seen.add(w)
                walk(w, path + [w], seen)
                seen.discard(w)
            if len(out) > MAX_CANDIDATES:
                raise TooComplex("too many bridge paths")

    walk(start, [start], {start})
    return out


def _edge_key(a, b):
    return (a, b) if a < b else (b, a)


def _decompositions(adj, edge_index, placed, main, unused):
    """Ways of splitting the unused edges into secondary bridges: lists of
    paths, each between placed atoms over unplaced ones.  Every unplaced
    atom lies inside exactly one bridge, so the bridges through the lowest
    unplaced atom are tried in turn; once every atom is placed, each edge
    left is a bridge of no atoms."""
    unplaced = sorted({v for e in unused for v in e} - placed)
    if not unplaced:
        yield [list(e) for e in sorted(unused)]
        return
    x = unplaced[0]
    free = set(unplaced)

    def halves(v, path, seen):
        # simple paths from x outwards, ending at the first placed atom
        for w, k in adj[v]:
            if _edge_key(v, w) not in unused or w in seen:
                continue
            if w in placed:
                yield path + [w]
            elif w in free:
                seen.add(w)
                yield from halves(w, path + [w], seen)
                seen.discard(w)

    found = list(halves(x, [x], {x}))
    if len(found) > MAX_CANDIDATES:
        raise TooComplex("too many bridge paths")
    done = set()
    for i, h1 in enumerate(found):
        for h2 in found[i + 1:]:
            if h1[1] == h2[1] or h1[-1] == h2[-1] or set(h1[1:-1]) & set(h2[1:-1]):
                continue
            p = h1[::-1] + h2[1:]
            sig = tuple(p) if p[0] < p[-1] else tuple(p[::-1])
            if sig in done:
                continue
            done.add(sig)
            es = {_edge_key(p[k], p[k + 1]) for k in range(len(p) - 1)}
            for rest in _decompositions(adj, edge_index, placed | set(p), main, unused - es):
                yield [p] + rest


def name(elements, bonds):
    """(descriptor, locants, full name) of a bridged ring skeleton; locants
    is the locant of every atom.  Raises TooComplex when the search is too
    large."""
    n = len(elements)
    edges = [_edge_key(a, b) for a, b in bonds]
    edge_index = {e: k for k, e in enumerate(edges)}
    adj = [[] for _ in range(n)]
    for k, (a, b) in enumerate(edges):
        adj[a].append((b, k))
        adj[b].append((a, k))
    rings = len(edges) - n + 1
    cycles = _cycles(n, edges)
    biggest = max(len(c) for c in cycles)
    best_key, best = None, []
    count = 0
    for cyc in cycles:
        if len(cyc) != biggest:
            continue
        ring = _cycle_order(cyc, edges)
        inring = set(ring)
        pos = {v: i for i, v in enumerate(ring)}
        outside = set(range(n)) - inring
        # Main bridges: paths between two main-ring atoms over outside atoms.
        bridges = []
        for s in ring:
            for p in _paths(adj, s, outside, inring, set(cyc)):
                if p[-1] > s:
                    bridges.append(p)
        if not bridges:
            continue
        longest = max(len(p) for p in bridges)
        for p in bridges:
            if len(p) != longest:
                continue
            h1, h2 = p[0], p[-1]
            # The two branches of the main ring between h1 and h2.
            i1, i2 = pos[h1], pos[h2]
            L = len(ring)
            arc_a = [ring[(i1 + k) % L] for k in range(1, (i2 - i1) % L)]
            arc_b = [ring[(i1 - k) % L] for k in range(1, (i1 - i2) % L)]
            for start, other, bridge in ((h1, h2, p[1:-1]), (h2, h1, p[-2:0:-1])):
                # arcs from start
                if start == h1:
                    arcs = (arc_a, arc_b)
                else:
                    arcs = (arc_b[::-1], arc_a[::-1])
                for big, small in ((arcs[0], arcs[1]), (arcs[1], arcs[0])):
                    if len(big) < len(small):
                        continue
                    # from start round big to other, back round small
                    main_order = [start] + big + [other] + small[::-1]
                    main_order += bridge
                    loc = {v: i + 1 for i, v in enumerate(main_order)}
                    main_edges = set(_edge_key(main_order[i], main_order[i + 1]) for i in range(len(big) + 1))
                    seq = [other] + small[::-1] + [start]
                    main_edges |= {_edge_key(seq[i], seq[i + 1]) for i in range(len(seq) - 1)}
                    seqb = [start] + bridge + [other]
                    main_edges |= {_edge_key(seqb[i], seqb[i + 1]) for i in range(len(seqb) - 1)}
                    unused = set(edges) - main_edges
                    placed = set(main_order)
                    for dec in _decompositions(adj, edge_index, placed, placed, frozenset(unused)):
                        count += 1
                        if count > MAX_CANDIDATES:
                            raise TooComplex("too many numberings")
                        cand = _number(dec, placed, dict(loc), n)
                        if cand is None:
                            continue
                        key, cited, locs = cand
                        sizes = (-len(ring), -len(bridge), len(big) - len(small))
                        het = _hetero_key(elements, locs)
                        full = sizes + key + het
                        numbers = "%d.%d.%d" % (len(big), len(small), len(bridge))
                        for dep, size, lo, hi in cited:
                            numbers += ".%d%s%d,%d%s" % (-size, SUPER_OPEN, lo, hi, SUPER_CLOSE)
                        if best_key is None or full < best_key:
                            best_key, best = full, [(numbers, locs)]
                        elif full == best_key:
                            best.append((numbers, locs))
    if not best:
        raise TooComplex("no main ring and main bridge")
    desc, locs = best[0]
    # The descriptor: main branches, main bridge, secondary bridges.
    text = "%scyclo[%s]" % (_RINGS.get(rings, "bi" if rings == 2 else "?"), desc)
    if "?" in text:
        raise TooComplex("ring count %d" % rings)
    return text, [locs[i] for i in range(n)], full_name(text, elements, locs), len(best)


def _number(dec, main_atoms, loc, n):
    """Numbers the secondary bridges of a decomposition; returns the
    criteria key, the descriptor numbers and the locants, or None."""
    main = set(main_atoms)
    bridges = []
    for p in dec:
        independent = p[0] in main and p[-1] in main
        bridges.append((independent, p))
    # Number the bridges: independent ones first, the one at the
    # highest-numbered bridgehead first, then at the higher other bridgehead,
    # then the larger one.
    left = list(bridges)
    nextloc = len(loc) + 1
    order = []
    while left:
        ready = [b for b in left if b[1][0] in loc and b[1][-1] in loc]
        if not ready:
            return None
        ready.sort(key=lambda b: (not b[0], -max(loc[b[1][0]], loc[b[1][-1]]),
                                  -min(loc[b[1][0]], loc[b[1][-1]]), -(len(b[1]) - 2)))
        ind, p = ready[0]
        left.remove(ready[0])
        if loc[p[0]] < loc[p[-1]]:
            p = p[::-1]
        for v in p[1:-1]:
            loc[v] = nextloc
            nextloc += 1
        order.append((ind, p))
    if len(loc) != n:
        return None
    cited = []
    for ind, p in order:
        lo, hi = sorted((loc[p[0]], loc[p[-1]]))
        cited.append((not ind, -(len(p) - 2), lo, hi))
    cited.sort()
    ind_sizes = tuple(s for d, s, lo, hi in cited if not d)
    dep_sizes = tuple(s for d, s, lo, hi in cited if d)
    supers = tuple(sorted(x for c in cited for x in c[2:]))
    key = (supers, tuple(x for c in cited for x in c[2:]))
    return key, cited, loc


def _hetero_key(elements, locs):
    allh = tuple(sorted(locs[i] for i, e in enumerate(elements) if e != "C"))
    per = tuple(tuple(sorted(locs[i] for i, e in enumerate(elements) if e == h)) for h in HETERO_ORDER)
    return (allh, per)


def full_name(descriptor, elements, locs):
    """The saturated skeleton's name with replacement prefixes, as OPSIN
    reads it ("^" for the superscripts)."""
    prefixes = ""
    for h in HETERO_ORDER:
        at = sorted(locs[i] for i, e in enumerate(elements) if e == h)
        if not at:
            continue
        mult = _MULTIPLYING.get(len(at), "") if len(at) > 1 else ""
        prefixes += "%s-%s%s-" % (",".join(map(str, at)), mult, REPLACEMENT[h])
    text = descriptor.replace(SUPER_OPEN, "^").replace(SUPER_CLOSE, "")
    name = prefixes.rstrip("-") + text if prefixes else text
    return name + alkane_stem(len(elements)) + "ane"


#!/usr/bin/python3
"""Do the atoms' locants run along the bonds, and do toluene names number
their ring as toluene?  Names molfiles with one build and checks each
locants column atom by atom against the molfile's bonds:

- toluene: for each "toluene-N-" a name cites, some six-carbon ring with the
  locants 1 to 6 has 1 at the carbon that bears the methyl and N at a
  carbon that bears a further group; printed per structure as the locants
  of the methyl's ring carbon and of the group's ("4 / 1" before, "1 / 4"
  wanted);
- tolyl: the locant of the methyl's ring carbon and of the attached carbon
  (the control: "4 / 1");
- rings: a ring (a ring system of one ring) whose atoms carry exactly the
  locants 1..n (one prime count for all) has k and k+1, and n and 1, on
  bonded atoms;
- chains: an atom outside the rings whose locant is a number k > 1 is
  bonded to an atom outside the rings of locant k - 1.

  locant_bonds.py --build DIR [--grep toluene,tolyl] [--list] FILE_OR_DIR...
  locant_bonds.py --build DIR --rings 5-16 --orders 10 --out WORK

The first form names the molfiles given (directories: every *.mol in them)
and keeps those whose house or CAS name holds one of the --grep words (any
case; all without --grep).  The second draws the bare cycloalkanes of those
sizes in ORDERS atom orders each (as given, reversed, seeded shuffles; mkmol)
and counts per size the drawings whose ring column runs along the bonds and
the distinct columns up to the ring's symmetry.  Needs shared (mkmol) and
RDKit for the second form.
"""
import argparse
import collections
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from family_names import TOOLS, atom_orders, host_fields  # noqa: E402


def read_graph(path):
    """(elements, neighbour sets) of a V2000 molfile, 0-based; None when
    unreadable."""
    with open(path, errors="replace") as f:
        lines = f.read().split("\n")
    if len(lines) < 4:
        return None
    try:
        atoms, bonds = int(lines[3][0:3]), int(lines[3][3:6])
    except ValueError:
        return None
    if len(lines) < 4 + atoms + bonds:
        return None
    elements = [lines[4 + i][31:34].strip() for i in range(atoms)]
    nxt = [set() for _ in range(atoms)]
    for b in range(bonds):
        l = lines[4 + atoms + b]
        x, y = int(l[0:3]) - 1, int(l[3:6]) - 1
        nxt[x].add(y)
        nxt[y].add(x)
    return elements, nxt


def ring_systems(nxt):
    """The ring bonds' connected parts: a list of (atoms, bond count)."""
    n = len(nxt)
    order, low, seen, bridges = [0] * n, [0] * n, [False] * n, set()
    counter = [0]

    def dfs(root):
        stack = [(root, -1, iter(sorted(nxt[root])))]
        seen[root] = True
        counter[0] += 1
        order[root] = low[root] = counter[0]
        while stack:
            v, parent, it = stack[-1]
            w = next(it, None)
            if w is None:
                stack.pop()
                if parent >= 0:
                    low[parent] = min(low[parent], low[v])
                    if low[v] > order[parent]:
                        bridges.add(frozenset((parent, v)))
                continue
            if w == parent:
                continue
            if seen[w]:
                low[v] = min(low[v], order[w])
            else:
                seen[w] = True
                counter[0] += 1
                order[w] = low[w] = counter[0]
                stack.append((w, v, iter(sorted(nxt[w]))))

    for a in range(n):
        if not seen[a]:
            dfs(a)
    ring_next = [set(w for w in nxt[v] if frozenset((v, w)) not in bridges) for v in range(n)]
    done, systems = set(), []
    for a in range(n):
        if a in done or not ring_next[a]:
            continue
        part, todo = set(), [a]
        while todo:
            v = todo.pop()
            if v in part:
                continue
            part.add(v)
            todo.extend(ring_next[v] - part)
        done |= part
        systems.append((part, sum(len(ring_next[v]) for v in part) // 2))
    return systems


def split_locant(text):
    """(number, primes) of a plain ring or chain locant, else None."""
    m = re.fullmatch(r"([0-9]+)('*)", text)
    return (int(m.group(1)), len(m.group(2))) if m else None


def check(path, house, cas, locants):
    """Faults and facts of one answer: {"faults": [...], "toluene": [...],
    "tolyl": [...], "rings": n, "chains": n}."""
    out = {"faults": [], "toluene": [], "tolyl": [], "rings": 0, "chains": 0}
    g = read_graph(path)
    col = locants.split("_")
    if g is None or len(col) != len(g[0]):
        out["declined"] = True
        return out
    elements, nxt = g
    heavy = [e not in ("H", "D", "T") for e in elements]
    systems = ring_systems(nxt)
    in_ring = set()
    for part, _ in systems:
        in_ring |= part
    six_rings = []
    for part, nbonds in systems:
        if nbonds != len(part):
            continue
        locs = {a: split_locant(col[a].strip()) for a in part}
        if any(v is None for v in locs.values()) or len(set(p for _, p in locs.values())) != 1:
            continue
        by_number = {num: a for a, (num, _) in locs.items()}
        if sorted(by_number) != list(range(1, len(part) + 1)):
            continue
        out["rings"] += 1
        n = len(part)
        for k in range(1, n + 1):
            a, b = by_number[k], by_number[k % n + 1]
            if b not in nxt[a]:
                out["faults"].append("ring: locants %d and %d on atoms %d and %d, not bonded" %
                                     (k, k % n + 1, a + 1, b + 1))
                break
        if n == 6 and all(elements[a] == "C" for a in part):
            six_rings.append(by_number)
    chain_atoms = [a for a in range(len(col)) if a not in in_ring and heavy[a] and split_locant(col[a].strip())]
    if chain_atoms:
        out["chains"] = 1
    chain_set = set(chain_atoms)
    for a in chain_atoms:
        k = split_locant(col[a].strip())[0]
        # Locant k - 1 is a bonded chain atom, or a bonded group atom (the
        # carbon of an acid group, whose entry is blank) stands before k.
        before = any(b in chain_set and split_locant(col[b].strip())[0] == k - 1 for b in nxt[a])
        group = any(heavy[b] and col[b].strip() == "" for b in nxt[a])
        if k > 1 and not before and not group:
            out["faults"].append("chain: atom %d of locant %d bonded to no chain atom of locant %d" % (a + 1, k, k - 1))
        for b in nxt[a]:
            j = split_locant(col[b].strip())[0] if b in chain_set else 0
            if b > a and j and abs(j - k) != 1 and min(j, k) != 1:
                out["faults"].append("chain: locants %d and %d on bonded atoms %d and %d" % (k, j, a + 1, b + 1))

    def methyl_on(a):
        return any(elements[b] == "C" and b not in in_ring and sum(heavy[c] for c in nxt[b]) == 1 for b in nxt[a])

    def group_on(a, ring):
        return any(heavy[b] and b not in ring.values() and not (elements[b] == "C" and sum(
            heavy[c] for c in nxt[b]) == 1) for b in nxt[a])

    for ring in six_rings:
        methyls = [k for k, a in ring.items() if methyl_on(a)]
        groups = [k for k, a in ring.items() if group_on(a, ring)]
        if len(methyls) == 1 and len(groups) == 1:
            fact = "%d / %d" % (methyls[0], groups[0])
            low = (house + " " + cas).lower()
            if "toluene" in low:
                out["toluene"].append(fact)
            if "tolyl" in low:
                out["tolyl"].append(fact)
    for cited in sorted(set(re.findall(r"toluene-([0-9])-", house.lower()))):
        want = "1 / " + cited
        if want not in out["toluene"]:
            out["faults"].append("toluene-%s-: no ring with 1 at the methyl's carbon and %s at the group's (%s)" %
                                 (cited, cited, ", ".join(out["toluene"]) or "none"))
    return out


def molfiles(args):
    files = []
    for p in args:
        if os.path.isdir(p):
            files += sorted(os.path.join(p, f) for f in os.listdir(p) if f.endswith(".mol"))
        else:
            files.append(p)
    return files


def by_files(build, paths, words, listing):
    files = molfiles(paths)
    answers = host_fields(files, build)
    by_id = {}
    for f in files:
        with open(f, errors="replace") as h:
            title = h.readline().rstrip("\r\n")
        by_id[f] = answers.get(title) or answers.get(f)
    counts = collections.Counter()
    for f in files:
        a = by_id[f]
        if not a:
            counts["not named"] += 1
            continue
        result, house, cas, locants, _ = a
        low = (house + " " + cas).lower()
        if words and not any(w in low for w in words):
            continue
        counts["structures"] += 1
        r = check(f, house, cas, locants)
        if r.get("declined"):
            counts["declined"] += 1
        counts["ring-checked"] += 1 if r["rings"] else 0
        counts["chain-checked"] += 1 if r["chains"] else 0
        counts["with-fault"] += 1 if r["faults"] else 0
        for kind in ("toluene", "tolyl"):
            for fact in r[kind]:
                counts["%s %s" % (kind, fact)] += 1
        if listing:
            facts = "; ".join(["toluene " + x for x in r["toluene"]] + ["tolyl " + x for x in r["tolyl"]])
            print("%s\t%s\t%s\t%s\t%s" % (os.path.basename(f), house, locants, facts, " | ".join(r["faults"])))
    for k in sorted(counts):
        print("%-24s %6d" % (k, counts[k]))


def ring_reading(path, locants):
    """The locants of a one-ring drawing read round the ring from the atom of
    locant 1 towards its neighbour of the lower locant: the same for two
    columns that the ring's symmetry maps onto each other."""
    _, nxt = read_graph(path)
    col = locants.split("_")
    start = col.index("1") if "1" in col else 0
    seq, prev, cur = [], -1, start
    while True:
        seq.append(col[cur])
        nb = sorted((w for w in nxt[cur] if w != prev), key=lambda w: int(col[w]) if col[w].isdigit() else 999)
        if not nb or (prev >= 0 and nb[0] == start) or len(seq) > len(col):
            break
        prev, cur = cur, nb[0]
    return ",".join(seq)


def by_rings(build, sizes, orders, work):
    # A SMILES written from a renumbered ring lists its atoms round the ring
    # again, so the drawings are written as molfiles straight from RDKit.
    from rdkit import Chem
    from rdkit.Chem import rdDepictor
    mols = os.path.join(work, "mols")
    os.makedirs(mols, exist_ok=True)
    rows, files = [], []
    for n in sizes:
        m = Chem.MolFromSmiles("C1" + "C" * (n - 1) + "1")
        for k, o in enumerate(atom_orders(n, orders, n)):
            rid = "c%d_%d" % (n, k)
            d = Chem.RenumberAtoms(m, o)
            rdDepictor.Compute2DCoords(d)
            path = os.path.join(mols, rid + ".mol")
            with open(path, "w") as f:
                f.write(rid + Chem.MolToMolBlock(d)[Chem.MolToMolBlock(d).index("\n"):])
            rows.append((n, rid))
            files.append(path)
    answers = host_fields(files, build)
    print("%5s %8s %12s %10s %16s  %s" % ("ring", "drawings", "along-bonds", "not-along", "columns-up-to-sym",
                                           "names"))
    for n in sizes:
        along = not_along = 0
        shapes, names = set(), set()
        for size, rid in rows:
            if size != n:
                continue
            a = answers.get(rid)
            if not a:
                continue
            names.add(a[1])
            path = os.path.join(mols, rid + ".mol")
            r = check(path, a[1], a[2], a[3])
            if r["rings"] and not r["faults"]:
                along += 1
            else:
                not_along += 1
            shapes.add(ring_reading(path, a[3]))
        print("%5d %8d %12d %10d %16d  %s" % (n, along + not_along, along, not_along, len(shapes),
                                               " | ".join(sorted(names))))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--grep", default="")
    ap.add_argument("--list", action="store_true")
    ap.add_argument("--rings", default="")
    ap.add_argument("--orders", type=int, default=10)
    ap.add_argument("--out", default="")
    ap.add_argument("paths", nargs="*")
    a = ap.parse_args()
    if a.rings:
        lo, hi = (int(x) for x in a.rings.split("-"))
        by_rings(a.build, list(range(lo, hi + 1)), a.orders, a.out or "locant_bonds_work")
    else:
        by_files(a.build, a.paths, [w for w in a.grep.lower().split(",") if w], a.list)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Writes molfiles of ring shapes that drive the ring search hardest: linear
acenes and phenacenes of 10 to 30 rings, hexagonal carbon flakes (coronene
and larger), cages (prismanes, the dodecahedron, fragments of the C60 cage,
nanotube segments, diamond-lattice clusters and adamantane oligomers), metal
hubs (an atom with many chelate rings, porphyrins and phthalocyanines round
a metal, crown ethers and cryptands holding one) and long chains of small
rings linked by bonds or CH2 groups.

    /usr/bin/python3 scripts/ring_shapes.py -o OUTDIR [--kinds acene,flake,...]
                                            [--max-atoms 125]

Writes OUTDIR/<id>.mol and OUTDIR/index.tsv (id, kind, atoms, rings, where
rings is the cyclomatic number of the graph).  Structures of more atoms than
a molfile can name (125) are left out.  Needs RDKit (Kekulé bonds of the
carbon flakes, 2D coordinates of the shapes that are not drawn on the
hexagon lattice).

Time the naming of each with scripts/time_shapes.py, or put the molfiles in
the benchmark list (scripts/bench.sh does).
"""
import argparse
import itertools
import math
import os
import sys

from rdkit import Chem, RDLogger
from rdkit.Chem import rdDepictor

RDLogger.DisableLog("rdApp.*")

KINDS = ("acene", "phenacene", "flake", "cage", "hub", "chain")


class Graph:
    """Atoms (element symbols, optional 2D coordinates) and bonds (a, b,
    order: 1, 2, 3 or 4 for aromatic, Kekulé-resolved on writing)."""

    def __init__(self):
        self.symbols = []
        self.coords = []
        self.bonds = {}

    def add_atom(self, symbol, xy=None):
        self.symbols.append(symbol)
        self.coords.append(xy)
        return len(self.symbols) - 1

    def add_bond(self, a, b, order=1):
        if a != b:
            self.bonds[(min(a, b), max(a, b))] = order

    def cyclomatic(self):
        n = len(self.symbols)
        parent = list(range(n))

        def find(x):
            while parent[x] != x:
                parent[x] = parent[parent[x]]
                x = parent[x]
            return x

        for a, b in self.bonds:
            parent[find(a)] = find(b)
        parts = len({find(x) for x in range(n)})
        return len(self.bonds) - n + parts


def polyhex(cells):
    """Carbon graph of fused hexagons at axial lattice cells (q, r), drawn
    on the lattice, with aromatic bonds."""
    g = Graph()
    where = {}

    def vertex(x, y):
        key = (round(x, 3), round(y, 3))
        if key not in where:
            where[key] = g.add_atom("C", (x, y))
        return where[key]

    for q, r in cells:
        cx, cy = math.sqrt(3) * (q + r / 2.0), 1.5 * r
        ring = [vertex(cx + math.cos(math.radians(30 + 60 * k)), cy + math.sin(math.radians(30 + 60 * k)))
                for k in range(6)]
        for k in range(6):
            g.add_bond(ring[k], ring[(k + 1) % 6], 4)
    return g


def acene(n):
    return polyhex([(q, 0) for q in range(n)])


def phenacene(n):
    # Zigzag: each hexagon fused to the previous one on alternate sides.
    cells, q, r = [], 0, 0
    for k in range(n):
        cells.append((q, r))
        if k % 2 == 0:
            r += 1
        else:
            q += 1
    return polyhex(cells)


def hex_flake(radius):
    """Coronene (radius 1), circumcoronene (2), ...: every cell within
    radius of the centre."""
    return polyhex([(q, r) for q in range(-radius, radius + 1) for r in range(-radius, radius + 1)
                    if abs(q + r) <= radius])


def parallelogram(a, b):
    return polyhex([(q, r) for q in range(a) for r in range(b)])


def triangle(n):
    return polyhex([(q, r) for r in range(n) for q in range(n - r)])


def from_points(points, bond_length, tol=0.05, symbol="C"):
    """Graph of points joined at bond_length; no coordinates kept (the 3D
    points are no drawing)."""
    g = Graph()
    for _ in points:
        g.add_atom(symbol)
    for i, j in itertools.combinations(range(len(points)), 2):
        if abs(math.dist(points[i], points[j]) - bond_length) < tol:
            g.add_bond(i, j)
    return g


def prismane(n):
    g = Graph()
    top = [g.add_atom("C") for _ in range(n)]
    bottom = [g.add_atom("C") for _ in range(n)]
    for k in range(n):
        g.add_bond(top[k], top[(k + 1) % n])
        g.add_bond(bottom[k], bottom[(k + 1) % n])
        g.add_bond(top[k], bottom[k])
    return g


PHI = (1 + 5 ** 0.5) / 2


def even_permutations(v):
    x, y, z = v
    return [(x, y, z), (y, z, x), (z, x, y)]


def signed(v):
    out = set()
    for s in itertools.product((1, -1), repeat=3):
        out.add(tuple(c * t for c, t in zip(v, s)))
    return out


def dodecahedron():
    pts = set(signed((1, 1, 1)))
    for v in even_permutations((0, 1 / PHI, PHI)):
        pts |= signed(v)
    return from_points(sorted(pts), 2 / PHI)


def c60_points():
    pts = set()
    for base in ((0, 1, 3 * PHI), (1, 2 + PHI, 2 * PHI), (PHI, 2, PHI ** 3)):
        for v in even_permutations(base):
            pts |= signed(v)
    return sorted(pts)


def induced(g, keep):
    """The subgraph on the atoms of keep, atoms of one bond pruned again
    and again (a cage fragment keeps only its rings)."""
    keep = set(keep)
    while True:
        degree = {a: 0 for a in keep}
        for a, b in g.bonds:
            if a in keep and b in keep:
                degree[a] += 1
                degree[b] += 1
        drop = {a for a, d in degree.items() if d < 2}
        if not drop:
            break
        keep -= drop
    order = sorted(keep)
    index = {a: k for k, a in enumerate(order)}
    h = Graph()
    for a in order:
        h.add_atom(g.symbols[a], g.coords[a])
    for (a, b), o in g.bonds.items():
        if a in keep and b in keep:
            h.add_bond(index[a], index[b], o)
    return h


def ball(g, start, size):
    """The first size atoms of a breadth-first walk from start."""
    nbrs = {a: [] for a in range(len(g.symbols))}
    for a, b in g.bonds:
        nbrs[a].append(b)
        nbrs[b].append(a)
    seen, queue = [start], [start]
    while queue and len(seen) < size:
        a = queue.pop(0)
        for b in sorted(nbrs[a]):
            if b not in seen and len(seen) < size:
                seen.append(b)
                queue.append(b)
    return seen


def nanotube(n, layers):
    """Zigzag (n,0) tube: layers of n atoms, bonds round each layer pair in
    the hexagon pattern."""
    g = Graph()
    rows = [[g.add_atom("C") for _ in range(n)] for _ in range(layers)]
    for L in range(layers - 1):
        for k in range(n):
            if L % 2 == 0:
                g.add_bond(rows[L][k], rows[L + 1][k])
                g.add_bond(rows[L][k], rows[L + 1][(k + 1) % n])
            else:
                g.add_bond(rows[L][k], rows[L + 1][k])
    return induced(g, range(len(g.symbols)))


def diamond_cluster(radius):
    """Carbon atoms of the diamond lattice within radius of a cage centre,
    atoms of fewer than two bonds pruned (adamantane, diamantane, ...)."""
    fcc = [(0, 0, 0), (0, 2, 2), (2, 0, 2), (2, 2, 0)]
    pts = []
    r = int(radius) + 4
    for i, j, k in itertools.product(range(-r, r + 1, 4), repeat=3):
        for f in fcc:
            for off in ((0, 0, 0), (1, 1, 1)):
                p = (i + f[0] + off[0], j + f[1] + off[1], k + f[2] + off[2])
                if math.dist(p, (2, 2, 2)) <= radius:
                    pts.append(p)
    g = from_points(pts, math.sqrt(3))
    return induced(g, range(len(g.symbols)))


def adamantane_chain(k):
    """k adamantanes joined 1,3 by single bonds (a ring assembly)."""
    g = Graph()
    prev = None
    for _ in range(k):
        # C1, C3, C5, C7 bridgeheads; C2, C4, C6, C8, C9, C10 bridges.
        a = [g.add_atom("C") for _ in range(10)]
        for x, y in ((0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 7), (7, 0), (0, 8), (8, 4), (2, 9),
                     (9, 6)):
            g.add_bond(a[x], a[y])
        if prev is not None:
            g.add_bond(prev, a[0])
        prev = a[2]
    return g


def ring_chain(count, size, link):
    """count rings of size atoms in a row, each joined to the next through
    link CH2 groups (0: a direct bond), from its middle atom to the next
    ring's first."""
    g = Graph()
    prev = None
    for _ in range(count):
        ring = [g.add_atom("C") for _ in range(size)]
        for k in range(size):
            g.add_bond(ring[k], ring[(k + 1) % size])
        if prev is not None:
            chain = [prev] + [g.add_atom("C") for _ in range(link)] + [ring[0]]
            for x, y in zip(chain, chain[1:]):
                g.add_bond(x, y)
        prev = ring[size // 2]
    return g


def chelate_hub(metal, chelates, donor="N", span=2):
    """A metal atom in chelates rings: each ligand donor-(C)span-donor."""
    g = Graph()
    m = g.add_atom(metal)
    for _ in range(chelates):
        d1 = g.add_atom(donor)
        chain = [g.add_atom("C") for _ in range(span)]
        d2 = g.add_atom(donor)
        path = [d1] + chain + [d2]
        for x, y in zip(path, path[1:]):
            g.add_bond(x, y)
        g.add_bond(m, d1)
        g.add_bond(m, d2)
    return g


def bipyridine_hub(metal, ligands):
    g = Graph()
    m = g.add_atom(metal)
    for _ in range(ligands):
        r1 = [g.add_atom("N")] + [g.add_atom("C") for _ in range(5)]
        r2 = [g.add_atom("N")] + [g.add_atom("C") for _ in range(5)]
        for r in (r1, r2):
            for k in range(6):
                g.add_bond(r[k], r[(k + 1) % 6], 4)
        g.add_bond(r1[1], r2[1])
        g.add_bond(m, r1[0])
        g.add_bond(m, r2[0])
    return g


def from_smiles_with_metal(smiles, metal, donors):
    """The ligand of smiles with a metal bonded to the donor atoms (atom
    indices)."""
    mol = Chem.MolFromSmiles(smiles)
    Chem.Kekulize(mol, clearAromaticFlags=True)
    g = Graph()
    for a in mol.GetAtoms():
        g.add_atom(a.GetSymbol())
    for b in mol.GetBonds():
        g.add_bond(b.GetBeginAtomIdx(), b.GetEndAtomIdx(), int(b.GetBondTypeAsDouble()))
    m = g.add_atom(metal)
    for d in donors:
        g.add_bond(m, d)
    return g


def donors_of(smiles, symbol):
    mol = Chem.MolFromSmiles(smiles)
    return [a.GetIdx() for a in mol.GetAtoms() if a.GetSymbol() == symbol]


PORPHYRIN = "c1cc2cc3ccc(cc4ccc(cc5ccc(cc1n2)[nH]5)n4)[nH]3"
PHTHALOCYANINE = "c1ccc2c(c1)c1nc2nc2[nH]c(nc3nc(nc4[nH]c(n1)c1ccccc41)c1ccccc31)c1ccccc21"
CROWN18 = "C1COCCOCCOCCOCCOCCO1"
CRYPTAND222 = "C1COCCOCCN2CCOCCOCCN1CCOCCOCC2"


def shapes(kinds):
    out = []
    if "acene" in kinds:
        for n in range(10, 31):
            out.append(("acene_%02d" % n, "acene", acene(n)))
    if "phenacene" in kinds:
        for n in range(10, 31):
            out.append(("phenacene_%02d" % n, "phenacene", phenacene(n)))
    if "flake" in kinds:
        for rad in (1, 2, 3):
            out.append(("hexflake_r%d" % rad, "flake", hex_flake(rad)))
        for a, b in ((2, 2), (3, 3), (4, 4), (5, 5), (3, 6), (2, 10), (6, 6), (3, 10), (4, 8), (2, 14)):
            out.append(("rhomb_%dx%d" % (a, b), "flake", parallelogram(a, b)))
        for n in range(3, 9):
            out.append(("triangle_%d" % n, "flake", triangle(n)))
    if "cage" in kinds:
        for n in range(3, 23):
            out.append(("prismane_%02d" % n, "cage", prismane(n)))
        out.append(("dodecahedrane", "cage", dodecahedron()))
        c60 = from_points(c60_points(), 2.0)
        for size in (20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60):
            out.append(("c60_frag_%02d" % size, "cage", induced(c60, ball(c60, 0, size))))
        for n in (5, 6, 7, 8, 9, 10, 12):
            for layers in (4, 6, 8, 10):
                out.append(("tube_%02d_%02d" % (n, layers), "cage", nanotube(n, layers)))
        for rad in (3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 6.5):
            out.append(("diamond_%02d" % int(rad * 10), "cage", diamond_cluster(rad)))
        for k in (2, 4, 8, 12):
            out.append(("adamantyl_chain_%02d" % k, "cage", adamantane_chain(k)))
    if "hub" in kinds:
        for metal in ("Sn", "Ge", "Fe"):
            for k in range(2, 6):
                out.append(("hub_%s_en_%d" % (metal.lower(), k), "hub", chelate_hub(metal, k)))
                out.append(("hub_%s_ox_%d" % (metal.lower(), k), "hub", chelate_hub(metal, k, "O", 1)))
            for k in range(2, 6):
                out.append(("hub_%s_bpy_%d" % (metal.lower(), k), "hub", bipyridine_hub(metal, k)))
            out.append(("hub_%s_porphyrin" % metal.lower(), "hub",
                        from_smiles_with_metal(PORPHYRIN, metal, donors_of(PORPHYRIN, "N"))))
            pc = donors_of(PHTHALOCYANINE, "N")
            # The four pyrrole nitrogens: the two drawn with H and the two
            # ring nitrogens whose neighbours are both carbons of a
            # five-membered ring.
            mol = Chem.MolFromSmiles(PHTHALOCYANINE)
            inner = [a.GetIdx() for a in mol.GetAtoms()
                     if a.GetSymbol() == "N" and a.IsInRingSize(5)]
            out.append(("hub_%s_phthalocyanine" % metal.lower(), "hub",
                        from_smiles_with_metal(PHTHALOCYANINE, metal, inner)))
            out.append(("hub_%s_crown18" % metal.lower(), "hub",
                        from_smiles_with_metal(CROWN18, metal, donors_of(CROWN18, "O"))))
            out.append(("hub_%s_cryptand222" % metal.lower(), "hub",
                        from_smiles_with_metal(CRYPTAND222, metal,
                                               donors_of(CRYPTAND222, "O") + donors_of(CRYPTAND222, "N"))))
    if "chain" in kinds:
        for size, link, counts in ((3, 0, (10, 20, 30, 40)), (4, 0, (10, 20, 30)), (3, 1, (8, 16, 24, 31)),
                                   (6, 1, (6, 10, 14, 17)), (5, 2, (10, 15, 17))):
            for n in counts:
                out.append(("chain_%d_%d_%02d" % (size, link, n), "chain", ring_chain(n, size, link)))
    return out


def to_mol(g):
    """An RDKit molecule of the graph with Kekulé bonds where the aromatic
    bonds allow one (single bonds otherwise) and 2D coordinates."""
    rw = Chem.RWMol()
    for s in g.symbols:
        a = Chem.Atom(s)
        a.SetNoImplicit(False)
        rw.AddAtom(a)
    aromatic = any(o == 4 for o in g.bonds.values())
    for (a, b), o in sorted(g.bonds.items()):
        t = {1: Chem.BondType.SINGLE, 2: Chem.BondType.DOUBLE, 3: Chem.BondType.TRIPLE,
             4: Chem.BondType.AROMATIC}[o]
        rw.AddBond(a, b, t)
        if o == 4:
            rw.GetAtomWithIdx(a).SetIsAromatic(True)
            rw.GetAtomWithIdx(b).SetIsAromatic(True)
    mol = rw.GetMol()
    if aromatic:
        try:
            Chem.Kekulize(mol, clearAromaticFlags=True)
        except Exception:
            for b in mol.GetBonds():
                b.SetBondType(Chem.BondType.SINGLE)
                b.SetIsAromatic(False)
            for a in mol.GetAtoms():
                a.SetIsAromatic(False)
    mol.UpdatePropertyCache(strict=False)
    Chem.FastFindRings(mol)
    if all(c is not None for c in g.coords):
        conf = Chem.Conformer(mol.GetNumAtoms())
        for k, (x, y) in enumerate(g.coords):
            conf.SetAtomPosition(k, (1.5 * x, 1.5 * y, 0.0))
        mol.AddConformer(conf, assignId=True)
    else:
        try:
            rdDepictor.Compute2DCoords(mol)
        except Exception:
            conf = Chem.Conformer(mol.GetNumAtoms())
            n = mol.GetNumAtoms()
            for k in range(n):
                conf.SetAtomPosition(k, (10 * math.cos(2 * math.pi * k / n), 10 * math.sin(2 * math.pi * k / n), 0))
            mol.AddConformer(conf, assignId=True)
    return mol


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("-o", "--outdir", required=True)
    ap.add_argument("--kinds", default=",".join(KINDS))
    ap.add_argument("--max-atoms", type=int, default=125)
    a = ap.parse_args()
    kinds = set(a.kinds.split(","))
    os.makedirs(a.outdir, exist_ok=True)
    rows = []
    for ident, kind, g in shapes(kinds):
        if len(g.symbols) > a.max_atoms or len(g.symbols) < 3:
            continue
        mol = to_mol(g)
        mol.SetProp("_Name", ident)
        block = Chem.MolToMolBlock(mol, kekulize=False)
        with open(os.path.join(a.outdir, ident + ".mol"), "w") as f:
            f.write(block)
        rows.append((ident, kind, len(g.symbols), g.cyclomatic()))
    with open(os.path.join(a.outdir, "index.tsv"), "w") as f:
        f.write("id\tkind\tatoms\trings\n")
        for r in rows:
            f.write("%s\t%s\t%d\t%d\n" % r)
    print("%d molfiles in %s" % (len(rows), a.outdir), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Ring assemblies whose numbering only the prefix cited first (or the
stereo descriptors) decides, each drawn in several atom orders.

Two kinds of tie, alone and together: two to four different prefixes at
mirror positions of one member (2-chloro-6-methylphenyl, 3-bromo-5-nitro-),
which the member's own rules read either way round, and equal patterns of
different prefixes on two members (4-bromo-4'-chloro-), which the assembly's
direction rules leave alike.  Members: biphenyls, 4,4'- and 2,2'-
bipyridinyls, 1,1';4',1''- and 1,1';3',1''-terphenyls, bicyclohexyls, and
1,1'-, 2,2'-binaphthalenyls and 9,9'-bianthracenyls (dictionary members), as
parents, as parents with a principal group on the other member, and as
substituents of acetic acid.  Every structure is drawn in DRAWINGS atom
orders: as written, reversed, and random permutations from a fixed seed
(RDKit's RenumberAtoms, then the SMILES in that order through mkmol.py).

It names them with the host, runs the OPSIN round trip on both styles and
counts, per family:

  * more-answers: structures whose drawings got more than one house or CAS
    name;
  * other-structure: a name that OPSIN reads as another structure;
  * not-read: OPSIN does not read the name (check those by hand);
  * error: the host gave a numbered error.

  /usr/bin/python3 scripts/assembly_orders.py --build build --out /tmp/assembly_orders [--drawings 10] [--explicit-h]
"""
import argparse
import collections
import itertools
import os
import sys

from family_names import count_orders, name_and_read_back, order_smiles
from rdkit import Chem
from rdkit import RDLogger

RDLogger.DisableLog("rdApp.*")

Row = collections.namedtuple("Row", "id smiles family")

PREFIXES = ["Cl", "C", "Br", "F", "OC", "[N+](=O)[O-]", "CC", "I"]


def branch(s):
    return "(%s)" % s if s else ""


def six_ring(label, subs, inner="", nitrogen=()):
    """A six-membered aromatic member read from its junction (position 1,
    which carries `inner`) round to position 6; subs maps positions 2 to 6 to
    substituent SMILES; the positions in nitrogen are ring N atoms."""
    out = "c%d%s" % (label, branch(inner))
    for p in range(2, 7):
        atom = "n" if p in nitrogen else "c"
        close = str(label) if p == 6 else ""
        s = subs.get(p, "")
        out += atom + (close + s if p == 6 else branch(s))
    return out


def cyclohexyl(label, subs, inner=""):
    out = "C%d%s" % (label, branch(inner))
    for p in range(2, 7):
        close = str(label) if p == 6 else ""
        s = subs.get(p, "")
        out += "C" + (close + s if p == 6 else branch(s))
    return out


def naphthyl1(label, subs, inner=""):
    """Naphthalen-1-yl: positions 2 to 8 round from the junction."""
    a, b = label, label + 1
    return ("c%d%sc%sc%sc%sc%dc%sc%sc%sc%sc%d%d" %
            (a, branch(inner), branch(subs.get(2, "")), branch(subs.get(3, "")), branch(subs.get(4, "")), b,
             branch(subs.get(5, "")), branch(subs.get(6, "")), branch(subs.get(7, "")), branch(subs.get(8, "")),
             a, b))


def naphthyl2(label, subs, inner=""):
    """Naphthalen-2-yl, read 2, 3, 4, 4a, 5 ... 8, 8a, 1."""
    a, b = label, label + 1
    return ("c%d%sc%sc%sc%dc%sc%sc%sc%sc%dc%d%s" %
            (a, branch(inner), branch(subs.get(3, "")), branch(subs.get(4, "")), b, branch(subs.get(5, "")),
             branch(subs.get(6, "")), branch(subs.get(7, "")), branch(subs.get(8, "")), b, a,
             subs.get(1, "")))


def anthryl9(label, subs, inner=""):
    """Anthracen-9-yl: 9a, 1 ... 4, 4a, 10, 10a, 5 ... 8, 8a."""
    a, b, c = label, label + 1, label + 2
    s = lambda p: branch(subs.get(p, ""))
    return ("c%d%sc%dc%sc%sc%sc%sc%dc%sc%dc%sc%sc%sc%sc%d%d" %
            (a, branch(inner), b, s(1), s(2), s(3), s(4), b, s(10), c, s(5), s(6), s(7), s(8), c, a))


def pairs(k):
    """Ordered tuples of k different prefixes (a few of them)."""
    out = []
    for combo in itertools.permutations(PREFIXES, k):
        out.append(combo)
    step = max(1, len(out) // 12)
    return out[::step]


def add_member_families(add):
    # Biphenyls: mirror positions of one member, both members, and equal
    # patterns on the two members.
    for x, y in pairs(2):
        add("biphenyl-mirror", six_ring(1, {2: x, 6: y}, "-" + six_ring(2, {})))
        add("biphenyl-mirror", six_ring(1, {3: x, 5: y}, "-" + six_ring(2, {})))
        add("biphenyl-both", six_ring(1, {2: x, 6: y}, "-" + six_ring(2, {2: x, 6: y})))
        add("biphenyl-both", six_ring(1, {2: x, 6: y}, "-" + six_ring(2, {2: y, 6: x})))
        add("biphenyl-both", six_ring(1, {3: x, 5: y}, "-" + six_ring(2, {2: x, 6: y})))
        add("biphenyl-direction", six_ring(1, {4: x}, "-" + six_ring(2, {4: y})))
        add("biphenyl-direction", six_ring(1, {2: x, 4: y}, "-" + six_ring(2, {2: y, 4: x})))
        add("biphenyl-direction", six_ring(1, {3: x}, "-" + six_ring(2, {3: y})))
        add("biphenyl-parent", six_ring(1, {2: x, 6: y}, "-" + six_ring(2, {4: "C(=O)O"})))
        add("biphenyl-parent", six_ring(1, {3: x, 5: y}, "-" + six_ring(2, {3: "O"})))
        add("biphenyl-subst", "OC(=O)C" + six_ring(1, {4: "-" + six_ring(2, {2: x, 6: y})}))
        add("biphenyl-subst", "OC(=O)C" + six_ring(1, {4: "-" + six_ring(2, {3: x, 5: y})}))
        add("biphenyl-subst", "OC(=O)C" + six_ring(1, {3: x, 4: "-" + six_ring(2, {3: y})}))
    for x, y, z in pairs(3):
        add("biphenyl-three", six_ring(1, {2: x, 6: y}, "-" + six_ring(2, {4: z})))
        add("biphenyl-three", six_ring(1, {2: x, 6: y}, "-" + six_ring(2, {2: z, 6: z})))
        add("biphenyl-three", six_ring(1, {2: x, 4: z, 6: y}, "-" + six_ring(2, {2: y, 6: x})))
    for w, x, y, z in pairs(4):
        add("biphenyl-four", six_ring(1, {2: w, 6: x}, "-" + six_ring(2, {2: y, 6: z})))
        add("biphenyl-four", six_ring(1, {3: w, 5: x}, "-" + six_ring(2, {3: y, 5: z})))
    # Bipyridinyls.
    for x, y in pairs(2):
        add("bipyridinyl", six_ring(1, {2: x, 6: y}, "-" + six_ring(2, {}, nitrogen=(4,)), nitrogen=(4,)))
        add("bipyridinyl", six_ring(1, {3: x}, "-" + six_ring(2, {3: y}, nitrogen=(4,)), nitrogen=(4,)))
        add("bipyridinyl", six_ring(1, {5: x}, "-" + six_ring(2, {5: y}, nitrogen=(2,)), nitrogen=(2,)))
        add("bipyridinyl", six_ring(1, {3: x, 5: y}, "-" + six_ring(2, {3: y, 5: x}, nitrogen=(4,)), nitrogen=(4,)))
    # Terphenyls: end members and the middle one.
    for x, y in pairs(2):
        add("terphenyl-p", six_ring(1, {2: x, 6: y}, "-" + six_ring(2, {4: "-" + six_ring(3, {})})))
        add("terphenyl-p", six_ring(1, {4: x}, "-" + six_ring(2, {4: "-" + six_ring(3, {4: y})})))
        add("terphenyl-p", six_ring(1, {}, "-" + six_ring(2, {2: x, 4: "-" + six_ring(3, {}), 6: y})))
        add("terphenyl-m", six_ring(1, {2: x, 6: y}, "-" + six_ring(2, {3: "-" + six_ring(3, {})})))
        add("terphenyl-m", six_ring(1, {4: x}, "-" + six_ring(2, {3: "-" + six_ring(3, {4: y})})))
    # Bicyclohexyls.
    for x, y in pairs(2):
        add("bicyclohexyl", cyclohexyl(1, {2: x, 6: y}, "-" + cyclohexyl(2, {})))
        add("bicyclohexyl", cyclohexyl(1, {4: x}, "-" + cyclohexyl(2, {4: y})))
    # Dictionary members.
    for x, y in pairs(2):
        add("binaphthalenyl", naphthyl1(1, {2: x}, "-" + naphthyl1(3, {2: y})))
        add("binaphthalenyl", naphthyl1(1, {4: x}, "-" + naphthyl1(3, {4: y})))
        add("binaphthalenyl", naphthyl2(1, {6: x}, "-" + naphthyl2(3, {6: y})))
        add("bianthracenyl", anthryl9(1, {1: x, 8: y}, "-" + anthryl9(4, {})))
        add("bianthracenyl", anthryl9(1, {10: x}, "-" + anthryl9(4, {10: y})))


def rows(count):
    structures = []
    seen = set()

    def add(family, smi):
        mol = Chem.MolFromSmiles(smi)
        if mol is None:
            raise ValueError("bad SMILES %s" % smi)
        can = Chem.MolToSmiles(mol)
        if can in seen:
            return
        seen.add(can)
        structures.append((family, can))

    add_member_families(add)
    out = []
    for k, (fam, smi) in enumerate(structures, 1):
        for j, d in enumerate(order_smiles(smi, count, k)):
            out.append(Row("ao%04d_%d" % (k, j), d, fam))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build", help="build directory with the host and the dictionary")
    ap.add_argument("--out", required=True, help="working directory for molfiles and results")
    ap.add_argument("--drawings", type=int, default=10, help="atom orders per structure (default 10)")
    ap.add_argument("--explicit-h", action="store_true", help="draw every hydrogen atom in the molfiles")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    rs = rows(max(2, args.drawings))
    names, rt = name_and_read_back(rs, args.out, args.build, "assembly_orders",
                                   ["--explicit-h"] if args.explicit_h else [])
    count_orders(rs, names, rt, args.out, args.drawings,
                 ["more-answers", "other-structure", "not-read", "error", "stereo-missing"], 20, 17)


if __name__ == "__main__":
    sys.exit(main())

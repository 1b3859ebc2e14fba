#!/usr/bin/python3
"""Structures whose name only a tie decides, drawn in several atom orders.

Two kinds of tie: numberings that only the stereo descriptors tell apart
(meso and other symmetric diols, diamines, diacids and dihalides in chains
and rings, dienes whose two double bonds differ only in Z and E), and equal
parent candidates (symmetric diamides and diesters of unsymmetric diamines
and diols, triglycerides and other esters of three equal acids).  Every
structure is drawn in DRAWINGS atom orders: as written, reversed, and random
permutations from a fixed seed (RDKit's RenumberAtoms, then the SMILES in
that order through mkmol.py).

It names them with the host, runs the OPSIN round trip on both styles and
counts, per family:

  * more-answers: structures whose drawings got more than one house or CAS
    name;
  * other-structure: a name that OPSIN reads as another structure;
  * not-read: OPSIN does not read the name (check those by hand);
  * error: the host gave a numbered error.

Where a structure has one stereo-only tie, the expected descriptor text is
checked too (R takes the lower locant before S, Z before E): a name whose
descriptors differ from it counts as "wrong-descriptors".

  /usr/bin/python3 scripts/order_families.py --build build --out /tmp/order
"""
import argparse
import collections
import os
import re
import sys

from family_names import count_orders, name_and_read_back, order_smiles, read_back_kind
from rdkit import RDLogger

RDLogger.DisableLog("rdApp.*")

Row = collections.namedtuple("Row", "id smiles family expect")

# (family, SMILES, expected descriptor text or None).  The expected text is
# the descriptor prefix of the house name where only the descriptors decide.
STEREO_TIES = [
    # chains
    ("chain-RS", "C[C@@H](O)[C@H](C)O", "(2R,3S)-"),
    ("chain-RS", "C[C@@H](N)[C@H](C)N", "(2R,3S)-"),
    ("chain-RS", "C[C@@H](Cl)[C@H](C)Cl", "(2R,3S)-"),
    ("chain-RS", "C[C@@H](Br)[C@H](C)Br", "(2R,3S)-"),
    ("chain-RS", "C[C@@H](O)C[C@H](C)O", "(2R,4S)-"),
    ("chain-RS", "C[C@@H](N)C[C@H](C)N", "(2R,4S)-"),
    ("chain-RS", "C[C@@H](O)CC[C@H](C)O", "(2R,5S)-"),
    ("chain-RS", "CC[C@@H](O)[C@@H](O)CC", "(3R,4S)-"),
    ("chain-RS", "OC[C@@H](O)[C@@H](O)CO", "(2R,3S)-"),
    ("chain-RS", "O[C@@H](C(=O)O)[C@H](O)C(=O)O", "(2R,3S)-"),
    ("chain-RS", "Br[C@@H](C(=O)O)[C@H](Br)C(=O)O", "(2R,3S)-"),
    ("chain-RS", "C[C@@H](C(=O)O)[C@H](C)C(=O)O", "(2R,3S)-"),
    ("chain-RS", "C[C@@H](C(=O)O)C[C@H](C)C(=O)O", "(2R,4S)-"),
    ("chain-RS", "N[C@@H](CCC[C@@H](N)C(=O)O)C(=O)O", "(2R,6S)-"),
    ("chain-RS", "COC(=O)[C@@H](O)[C@@H](O)C(=O)OC", "(2R,3S)-"),
    ("chain-RS", "CCOC(=O)[C@@H](O)[C@@H](O)C(=O)OCC", "(2R,3S)-"),
    ("chain-RS", "C[C@@H](O)[C@H](C)[C@@H](C)[C@H](C)O", "(2R,3R,4R,5S)-"),
    # rings
    ("ring-RS", "N[C@@H]1CCCC[C@@H]1N", "(1R,2S)-"),
    ("ring-RS", "O[C@@H]1CCCC[C@@H]1O", "(1R,2S)-"),
    ("ring-RS", "C[C@@H]1CCCC[C@@H]1C", "(1R,2S)-"),
    ("ring-RS", "Cl[C@@H]1CCCC[C@@H]1Cl", "(1R,2S)-"),
    ("ring-RS", "C[C@@H]1CCC[C@H](C)C1", "(1R,3S)-"),
    ("ring-RS", "O[C@@H]1CCC[C@H](O)C1", "(1R,3S)-"),
    ("ring-RS", "O[C@@H]1CC[C@H](O)C1", "(1R,3S)-"),
    ("ring-RS", "O[C@@H]1CCC[C@@H]1O", "(1R,2S)-"),
    ("ring-RS", "C[C@@H]1C[C@@H]1C", "(1R,2S)-"),
    ("ring-RS", "OC(=O)[C@@H]1CC[C@@H]1C(=O)O", "(1R,2S)-"),
    ("ring-RS", "OC(=O)[C@@H]1CCCC[C@@H]1C(=O)O", "(1R,2S)-"),
    ("ring-RS", "OC(=O)[C@@H]1CCC[C@H](C(=O)O)C1", "(1R,3S)-"),
    ("ring-RS", "C[C@@H]1CCC[C@H](C)N1", "(2R,6S)-"),
    ("ring-RS", "C[C@@H]1CC[C@H](C)N1", "(2R,5S)-"),
    ("ring-RS", "C[C@@H]1CNC[C@H](C)N1", "(2R,6S)-"),
    ("ring-RS", "C[C@@H]1CNC[C@H](C)O1", "(2R,6S)-"),
    ("ring-RS", "O[C@@H]1COC[C@@H]1O", "(3R,4S)-"),
    ("ring-RS", "C[C@@H]1CCCC[C@H](C)C1", "(1R,3S)-"),
    ("ring-RS", "N[C@@H]1CCCCCC[C@@H]1N", "(1R,2S)-"),
    ("ring-RS", "O[C@@H]1CCCC[C@@H]1O.O", None),
    ("ring-RS", "CC(=O)N[C@@H]1CCCC[C@@H]1NC(C)=O", None),
    # controls: like descriptors, one numbering reads the same either way
    ("ring-RR", "N[C@@H]1CCCC[C@H]1N", "(1R,2R)-"),
    ("ring-RR", "C[C@@H]1CCC[C@@H](C)C1", "(1R,3R)-"),
    ("chain-RR", "C[C@@H](O)[C@@H](C)O", "(2R,3R)-"),
    # double bonds
    ("chain-EZ", "C/C=C/C=C\\C", "(2Z,4E)-"),
    ("chain-EZ", "C/C=C/C/C=C\\C", "(2Z,5E)-"),
    ("chain-EZ", "C/C=C/CC/C=C\\C", "(2Z,6E)-"),
    ("chain-EZ", "OC(=O)/C=C/C=C\\C(=O)O", "(2Z,4E)-"),
    ("chain-EZ", "COC(=O)/C=C/C=C\\C(=O)OC", "(2Z,4E)-"),
    ("chain-EZ", "Cl/C=C/C=C\\Cl", "(1Z,3E)-"),
    ("chain-EZ", "OC/C=C/C=C\\CO", "(2Z,4E)-"),
    ("ring-EZ", "C1CC/C=C/CC/C=C\\CCC1", "(1Z,5E)-"),
    ("ring-EZ", "C1C/C=C/CCC/C=C\\C1", "(1Z,6E)-"),
    # both
    ("chain-RS-EZ", "C[C@@H](O)/C=C/[C@H](C)O", "(E)-(2R,5S)-"),
]

# Equal parent candidates: (family, SMILES); the tie lies in which of two or
# three equal parts becomes the parent.
PARENT_TIES = [
    ("diamide", "CC(C)CC(=O)NCC(C)NC(=O)CC(C)C"),
    ("diamide", "CC(=O)NCC(C)NC(C)=O"),
    ("diamide", "CCC(=O)NCC(C)NC(=O)CC"),
    ("diamide", "O=C(NCC(C)NC(=O)c1ccccc1)c1ccccc1"),
    ("diamide", "CC(=O)NCCC(C)NC(C)=O"),
    ("diamide", "CCCC(=O)NCC(CC)NC(=O)CCC"),
    ("diamide", "CC(=O)NC(C)C(C)(C)NC(C)=O"),
    ("diester", "CC(=O)OCC(C)OC(C)=O"),
    ("diester", "CCC(=O)OCC(C)OC(=O)CC"),
    ("diester", "CCCC(=O)OCCC(C)OC(=O)CCC"),
    ("diester", "O=C(OCC(C)OC(=O)c1ccccc1)c1ccccc1"),
    ("diester", "CC(=O)OCC(CC)OC(C)=O"),
    ("diester", "CC(C)C(=O)OCC(C)OC(=O)C(C)C"),
    ("triester", "CC(=O)OCC(COC(C)=O)OC(C)=O"),
    ("triester", "CCC(=O)OCC(COC(=O)CC)OC(=O)CC"),
    ("triester", "CCCC(=O)OCC(COC(=O)CCC)OC(=O)CCC"),
    ("triester", "CCCCCCCC(=O)OCC(COC(=O)CCCCCCC)OC(=O)CCCCCCC"),
    ("triester", "O=C(OCC(COC(=O)c1ccccc1)OC(=O)c1ccccc1)c1ccccc1"),
    ("triester", "CC(=O)OCC(C)(COC(C)=O)OC(C)=O"),
    ("triester", "CC(=O)OCC(OC(C)=O)C(C)OC(C)=O"),
    ("diester-ether", "CC(=O)OC(C)COCC(C)OC(C)=O"),
    ("diamide-ester", "CC(=O)NCC(C)OC(C)=O"),
    ("diamide", "CS(=O)(=O)NCC(C)NS(C)(=O)=O"),
    ("carbamate", "CCOC(=O)NCC(C)NC(=O)OCC"),
    ("urea", "CNC(=O)NCC(C)NC(=O)NC"),
    ("urea", "NC(=O)NCC(C)NC(N)=O"),
]


def drawings(smi, count, seed):
    """The structure in COUNT atom orders: as written, reversed, then random
    permutations (fixed seed)."""
    return order_smiles(smi, count, seed)


def rows(count):
    out = []
    k = 0
    for fam, smi, expect in STEREO_TIES:
        k += 1
        for j, d in enumerate(drawings(smi, count, k)):
            out.append(Row("o%03d_%d" % (k, j), d, fam, expect))
    for fam, smi in PARENT_TIES:
        k += 1
        for j, d in enumerate(drawings(smi, count, k)):
            out.append(Row("o%03d_%d" % (k, j), d, fam, None))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build", help="build directory with the host and the dictionary")
    ap.add_argument("--out", required=True, help="working directory for molfiles and results")
    ap.add_argument("--drawings", type=int, default=6, help="atom orders per structure (default 6)")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    rs = rows(max(2, args.drawings))
    names, rt = name_and_read_back(rs, args.out, args.build, "orders")
    def kind_of(r, name, rec):
        kind = read_back_kind(name, rec)
        if kind is None and r.expect and not re.sub(r"[#!]", "", name).startswith(r.expect):
            kind = "wrong-descriptors"
        return kind
    count_orders(rs, names, rt, args.out, args.drawings,
                 ["more-answers", "other-structure", "wrong-descriptors", "not-read", "error", "stereo-missing"],
                 14, 17, kind_of)


if __name__ == "__main__":
    sys.exit(main())

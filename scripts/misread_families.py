#!/usr/bin/python3
"""Families around names that read as another compound, each structure drawn
in several atom orders (as written, reversed, shuffled with fixed seeds).

  * substituent-descriptor: a ring or chain substituent with an R/S centre on
    a parent chain that has a centre of its own, specified or not, and the
    controls whose only centre is in the substituent;
  * monoester: monoesters of diacids whose chain only the ester end orients,
    in every stereoisomer (meso forms and their mirror images);
  * porphyrin: porphyrins with equal acid chains and other substituents;
  * ene-alcohol: three-carbon ene (and yne) alcohols, amines and thiols whose
    like groups also stand off the parent.

Every drawing is named with the host and both names are read back with
OPSIN.  Counted per family: more-answers (structures whose drawings got more
than one answer), other-structure (OPSIN reads another constitution or other
descriptors), stereo-missing (descriptors the read-back lacks or places on
other atoms), not-read and error.

  /usr/bin/python3 scripts/misread_families.py --build build --out /tmp/misread
"""
import argparse
import collections
import itertools
import os
import sys

from family_names import count_orders, name_and_read_back, order_smiles, read_back_kind
from rdkit import Chem
from rdkit import RDLogger
from rdkit.Chem.EnumerateStereoisomers import EnumerateStereoisomers

RDLogger.DisableLog("rdApp.*")

Row = collections.namedtuple("Row", "id smiles family")

# Substituents whose attachment atom is a centre ('*' marks the bond to the
# parent; '@' and '@@' fill the braces) and parents with a centre of their
# own ('$' takes the substituent).
CHILDREN = ["[C{}H]1CCCCN1", "[C{}H]1CCCN1", "[C{}H]1CCCO1", "[C{}H]1CCOC1", "[C{}H]1CCCCC1(C)C",
            "[C{}H](C)CC"]
PARENTS = ["CC(O){}", "OCC(O){}", "CCC(O){}", "CC(N){}", "OC(=O)C(C){}"]
# Parents without a centre: the substituent's is the only one.
CONTROL_PARENTS = ["CC(=O){}", "OCC{}", "OC(=O)C{}"]

DIACIDS = ["OC(=O)C(O)C(O)C(=O)O", "OC(=O)C(C)C(C)C(=O)O", "OC(=O)C(Cl)C(Cl)C(=O)O", "OC(=O)C(Br)C(Br)C(=O)O",
           "OC(=O)C(O)CC(O)C(=O)O", "OC(=O)C(C)CC(C)C(=O)O", "OC(=O)C(O)C(O)C(O)C(O)C(=O)O",
           "OC(=O)C(N)CCCC(N)C(=O)O"]
ALCOHOLS = ["C", "CC", "Cc1ccccc1"]

PORPHYRINS = [
    "CC1=C(CCC(=O)O)c2cc3nc(cc4[nH]c(cc5nc(cc1[nH]2)C(C)=C5C=C)c(C)c4C=C)C(C)=C3CCC(=O)O",
    "CC1=C(CCC(=O)O)c2cc3nc(cc4[nH]c(cc5nc(cc1[nH]2)C(C)=C5CC)c(C)c4CC)C(C)=C3CCC(=O)O",
    "CC1=C(CCC(=O)O)c2cc3nc(cc4[nH]c(cc5nc(cc1[nH]2)C(C)=C5)c(C)c4)C(C)=C3CCC(=O)O",
    "CC1=C(CC(=O)O)c2cc3nc(cc4[nH]c(cc5nc(cc1[nH]2)C(C)=C5C)c(C)c4C)C(C)=C3CC(=O)O",
    "CC1=C(CCC(=O)O)c2cc3nc(cc4[nH]c(cc5nc(cc1[nH]2)C(C)=C5C(C)O)c(C)c4C(C)O)C(C)=C3CCC(=O)O",
    "CC1=C(CCC(=O)OC)c2cc3nc(cc4[nH]c(cc5nc(cc1[nH]2)C(C)=C5C=C)c(C)c4C=C)C(C)=C3CCC(=O)OC",
    "CCC1=C(CC)c2cc3nc(cc4[nH]c(cc5nc(cc1[nH]2)C(CC)=C5CC)c(CC)c4CC)C(CC)=C3CC",
    "Cc1cc2cc3ccc(cc4ccc(cc5ccc(cc1n2)[nH]5)n4)[nH]3",
    "OC(=O)CCc1cc2cc3ccc(cc4ccc(cc5ccc(cc1n2)[nH]5)n4)[nH]3",
]

ENE_PARENTS = ["C=CC(O){}", "C#CC(O){}", "C=CC(N){}", "C=CC(S){}"]
ENE_SUBSTITUENTS = ["C1OC1C(C)O", "C1OC1C=CC1OC1C(C)O", "C1CC1CO", "CCCO", "c1ccc(O)cc1", "C1CCC(CO)CC1",
                    "C1OC1C=CC1OC1C(C)N", "CC(S)C"]


def drawings(smi, count, seed):
    return order_smiles(smi, count, seed)


def structures():
    out = []
    for child, parent in itertools.product(CHILDREN, PARENTS):
        for cs, ps in itertools.product(["@", "@@", ""], ["@", "@@", ""]):
            if not cs:
                continue
            p = parent.replace("C(O){}", "[C%sH](O){}" % ps if ps else "C(O){}").replace(
                "C(N){}", "[C%sH](N){}" % ps if ps else "C(N){}").replace(
                "C(C){}", "[C%sH](C){}" % ps if ps else "C(C){}")
            out.append(("substituent-descriptor", p.format(child.format(cs))))
    for child, parent in itertools.product(CHILDREN[:4], CONTROL_PARENTS):
        out.append(("substituent-descriptor", parent.format(child.format("@"))))
    for acid, alcohol in itertools.product(DIACIDS, ALCOHOLS):
        ester = acid.replace("OC(=O)", alcohol + "OC(=O)", 1)
        for iso in EnumerateStereoisomers(Chem.MolFromSmiles(ester)):
            out.append(("monoester", Chem.MolToSmiles(iso)))
    for p in PORPHYRINS:
        out.append(("porphyrin", p))
    for p, x in itertools.product(ENE_PARENTS, ENE_SUBSTITUENTS):
        out.append(("ene-alcohol", p.format(x)))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build", help="build directory with the host and the dictionary")
    ap.add_argument("--out", required=True, help="working directory for molfiles and results")
    ap.add_argument("--drawings", type=int, default=4, help="atom orders per structure (default 4)")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    rows = []
    for k, (fam, smi) in enumerate(structures(), 1):
        for j, d in enumerate(drawings(smi, max(2, args.drawings), k)):
            rows.append(Row("m%04d_%d" % (k, j), d, fam))
    names, rt = name_and_read_back(rows, args.out, args.build, "misread")
    def kind_of(r, name, rec):
        kind = read_back_kind(name, rec)
        return "stereo-missing" if kind and kind.startswith("stereo-") else kind
    count_orders(rows, names, rt, args.out, args.drawings,
                 ["more-answers", "other-structure", "stereo-missing", "not-read", "error"], 24, 15, kind_of)


if __name__ == "__main__":
    sys.exit(main())

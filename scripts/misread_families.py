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

from family_names import name_and_read_back, order_smiles, read_back_kind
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
    total = collections.Counter()
    per_family = collections.defaultdict(collections.Counter)
    report = open(os.path.join(args.out, "faults.tsv"), "w")
    report.write("id\tstyle\tfamily\tfault\tsmiles\tname\n")
    groups = collections.OrderedDict()
    for r in rows:
        groups.setdefault(r.id.split("_")[0], []).append(r)
    for key, group in groups.items():
        fam = group[0].family
        per_family[fam]["structures"] += 1
        total["structures"] += 1
        answers = set(names.get(r.id, ("ERR-none", "ERR-none")) for r in group)
        if len(answers) > 1:
            per_family[fam]["more-answers"] += 1
            total["more-answers"] += 1
            report.write("%s\t-\t%s\tmore-answers\t%s\t%s\n" % (key, fam, group[0].smiles,
                                                              " | ".join(sorted(a[0] for a in answers))))
        for r in group:
            for style, col in (("H", 0), ("C", 1)):
                name = names.get(r.id, ("ERR-none", "ERR-none"))[col]
                kind = read_back_kind(name, rt.get("%s~%s" % (r.id, style), {}))
                per_family[fam]["names"] += 1
                total["names"] += 1
                if kind and kind.startswith("stereo-"):
                    kind = "stereo-missing"
                if kind:
                    per_family[fam][kind] += 1
                    total[kind] += 1
                    report.write("%s\t%s\t%s\t%s\t%s\t%s\n" % (r.id, style, fam, kind, r.smiles, name))
    report.close()
    keys = ["more-answers", "other-structure", "stereo-missing", "not-read", "error"]
    print("structures %d, each drawn %d ways; names %d (both styles)" % (total["structures"], args.drawings,
                                                                        total["names"]))
    print("%-24s %10s %s" % ("family", "structures", " ".join("%15s" % k for k in keys)))
    for fam in sorted(per_family):
        c = per_family[fam]
        print("%-24s %10d %s" % (fam, c["structures"], " ".join("%15d" % c[k] for k in keys)))
    print("%-24s %10d %s" % ("total", total["structures"], " ".join("%15d" % total[k] for k in keys)))
    print("faults listed in", os.path.join(args.out, "faults.tsv"))


if __name__ == "__main__":
    sys.exit(main())

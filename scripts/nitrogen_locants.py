#!/usr/bin/python3
"""Do the prefixes on the two nitrogens of a diamine or diamide parent take
the lowest locants together?

TABLE is a TSV of `family<TAB>SMILES` lines (# starts a comment), such as
scripts/nitrogen_locants_family.tsv: chains and rings whose own atoms number them alike
both ways.  Every structure is drawn once with mkmol, named with
the build's host, and the N locants cited outside every bracket of the house
and the CAS name are counted: a name that cites more of them at N' than at N
("N-(2-Amino-ethyl)-N',N'-diethyl-") has the higher set, where swapping N
and N' would give the lower one.  Per family it prints the structures named,
those with the higher set in either name and those refused; every one with
the higher set is listed.

  /usr/bin/python3 scripts/nitrogen_locants.py --build build --out /tmp/nl scripts/nitrogen_locants_family.tsv
"""

import argparse
import collections
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from family_names import TOOLS, host_fields, outside_brackets  # noqa: E402

import subprocess  # noqa: E402


# An italic N locant of the parent, as the host writes it ("#N!", "#N!'"),
# in a locant list ("#N!,#N!'-") or before a prefix.
N_LOCANT = re.compile(r"#N!('*)(?=[,\-])")


def nitrogen_counts(name):
    counts = collections.Counter(len(p) for p in N_LOCANT.findall(outside_brackets(name)))
    return counts[0], counts[1]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("table")
    ap.add_argument("--build", default="build")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    rows = []
    for line in open(args.table):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        family, smiles = line.split("\t")[:2]
        rows.append((family, smiles, "%s_%d" % (family, len(rows) + 1)))
    smi = os.path.join(args.out, "table.smi")
    with open(smi, "w") as f:
        for _, smiles, ident in rows:
            f.write("%s\t%s\n" % (smiles, ident))
    mols = os.path.join(args.out, "mols")
    subprocess.run(["/usr/bin/python3", os.path.join(TOOLS, "mkmol.py"), "-o", mols, "--quiet", smi], check=True)
    fields = host_fields([os.path.join(mols, ident + ".mol") for _, _, ident in rows], args.build)
    per = collections.OrderedDict()
    higher = []
    for family, smiles, ident in rows:
        c = per.setdefault(family, collections.Counter())
        c["named"] += 1
        f = fields.get(ident)
        if not f or f[0] != "0":
            c["refused"] += 1
            continue
        house, cas = f[1], f[2]
        if any(n < p for n, p in (nitrogen_counts(house), nitrogen_counts(cas))):
            c["higher set"] += 1
            higher.append((ident, smiles, house))
    keys = ["named", "higher set", "refused"]
    width = max([len(k) for k in per] + [5])
    print("%-*s %s" % (width, "family", " ".join("%12s" % k for k in keys)))
    total = collections.Counter()
    for family, c in per.items():
        total.update(c)
        print("%-*s %s" % (width, family, " ".join("%12d" % c[k] for k in keys)))
    print("%-*s %s" % (width, "total", " ".join("%12d" % total[k] for k in keys)))
    for ident, smiles, house in higher:
        print("higher\t%s\t%s\t%s" % (ident, smiles, house))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Any table of structures, each drawn in several atom orders: one answer
(names and notes), read back right?

TABLE is a TSV of `family<TAB>SMILES` lines (# starts a comment).  Every
structure is drawn in DRAWINGS atom orders (as written, reversed, random
permutations from a fixed seed, as assembly_orders.py draws them), named
with the build's host, and every house and CAS name is read back with OPSIN.
Per family it counts:

  * more-answers: structures whose drawings got more than one answer, the
    notes included;
  * more-names: the same, on the two names alone;
  * other-structure, not-read, error, stereo-missing: read-back faults of
    the names in both styles.

Every structure with more than one answer is listed in OUT/faults.tsv with
its answers.

  /usr/bin/python3 scripts/order_table.py --build build --out /tmp/ot TABLE.tsv [--drawings 10] [--explicit-h]
"""
import argparse
import collections
import os
import subprocess
import sys

from family_names import TOOLS, host_answers, load_table, order_smiles, read_back, read_back_kind
from rdkit import RDLogger

RDLogger.DisableLog("rdApp.*")

Row = collections.namedtuple("Row", "id smiles family")
KEYS = ["more-answers", "more-names", "other-structure", "not-read", "error", "stereo-missing"]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("table")
    ap.add_argument("--build", default="build")
    ap.add_argument("--out", required=True)
    ap.add_argument("--drawings", type=int, default=10)
    ap.add_argument("--explicit-h", action="store_true")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    rows = []
    for k, (fam, smi, _) in enumerate(load_table(args.table), 1):
        for j, d in enumerate(order_smiles(smi, max(2, args.drawings), k)):
            rows.append(Row("ot%04d_%d" % (k, j), d, fam))
    smi_path = os.path.join(args.out, "orders.smi")
    with open(smi_path, "w") as f:
        for r in rows:
            f.write("%s\t%s\n" % (r.smiles, r.id))
    mols = os.path.join(args.out, "mols")
    subprocess.run(["/usr/bin/python3", os.path.join(TOOLS, "mkmol.py"), "-o", mols, "--quiet", smi_path] +
                   (["--explicit-h"] if args.explicit_h else []), check=True)
    answers = host_answers([os.path.join(mols, r.id + ".mol") for r in rows], args.build)
    names = {k: (v[1], v[2]) for k, v in answers.items()}
    rt = read_back(rows, names, args.out)
    total = collections.Counter()
    per = collections.defaultdict(collections.Counter)
    groups = collections.OrderedDict()
    for r in rows:
        groups.setdefault(r.id.split("_")[0], []).append(r)
    rep = open(os.path.join(args.out, "faults.tsv"), "w")
    for key, group in groups.items():
        fam = group[0].family
        for c in (total, per[fam]):
            c["structures"] += 1
        full = collections.Counter(answers.get(r.id, ("ERR-none",) * 4) for r in group)
        if len(full) > 1:
            for c in (total, per[fam]):
                c["more-answers"] += 1
            if len(set((a[1], a[2]) for a in full)) > 1:
                for c in (total, per[fam]):
                    c["more-names"] += 1
            rep.write("%s\t%s\tmore-answers\t%s\t%s\n" % (key, fam, group[0].smiles, " | ".join(
                "%dx %s [%s]" % (n, a[1], a[3]) for a, n in full.most_common())))
        seen = set()
        for r in group:
            for style, col in (("H", 0), ("C", 1)):
                name = names.get(r.id, ("ERR-none", "ERR-none"))[col]
                if (style, name) in seen:
                    continue
                seen.add((style, name))
                kind = read_back_kind(name, rt.get("%s~%s" % (r.id, style), {}))
                if kind:
                    for c in (total, per[fam]):
                        c[kind] += 1
                    rep.write("%s\t%s\t%s\t%s\t%s\t%s\n" % (r.id, style, fam, kind, r.smiles, name))
    rep.close()
    print("structures %d, each drawn %d ways%s; read-back faults count distinct names" % (
        total["structures"], args.drawings, " with H drawn" if args.explicit_h else ""))
    w = max([6] + [len(f) for f in per])
    print("%-*s %10s %s" % (w, "family", "structures", " ".join("%15s" % k for k in KEYS)))
    for fam in per:
        print("%-*s %10d %s" % (w, fam, per[fam]["structures"], " ".join("%15d" % per[fam][k] for k in KEYS)))
    print("%-*s %10d %s" % (w, "total", total["structures"], " ".join("%15d" % total[k] for k in KEYS)))
    print("listed in", os.path.join(args.out, "faults.tsv"))


if __name__ == "__main__":
    sys.exit(main())

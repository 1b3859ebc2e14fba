#!/usr/bin/python3
"""Same answer with drawn hydrogen atoms: every stored molfile of the tests
(tests/data/**/*.mol) is redrawn from its SMILES twice with the project's
molfile maker, once as it draws them and once with every hydrogen atom drawn
(--explicit-h), and both are named by one build.  Counts the structures whose
answers differ: the result and names (result, house name, CAS name, notes)
and, separately, the locant column once the entries of the drawn hydrogen
atoms are taken out of it (each must be a blank).  The drawing with hydrogen
atoms is compared with the plain redraw and with the stored molfile itself
(which may state valences the plain redraw leaves out, or be drawn with its
hydrogen atoms already).

The SMILES of a molfile: the input_smiles of the index.tsv beside it, else
the row of the end-to-end table of that id, else the molfile read by RDKit.

    /usr/bin/python3 scripts/explicit_h_check.py BUILD_DIR [--list] [--work DIR]
"""
import argparse
import csv
import glob
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MKMOL = os.path.join(ROOT, "..", "shared", "tools", "mkmol.py")
TABLE = os.path.join(ROOT, "tests/unit/names_end_to_end_test.cpp")


def table_smiles():
    text = open(TABLE, encoding="utf-8").read()
    block = text[text.index("const Row kRows[]"):]
    block = block[:block.index("\n};")]
    out = {}
    for m in re.finditer(r'\{"([^"]+)",\s*"((?:[^"\\]|\\.)*)"', block):
        out.setdefault(m.group(1), m.group(2).encode().decode("unicode_escape"))
    return out


def index_smiles(folder):
    path = os.path.join(folder, "index.tsv")
    out = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for row in csv.DictReader(f, delimiter="\t"):
                if row.get("input_smiles"):
                    out[row["id"]] = row["input_smiles"]
    return out


def rdkit_smiles(path):
    from rdkit import Chem
    mol = Chem.MolFromMolFile(path, sanitize=True, removeHs=True)
    return Chem.MolToSmiles(mol) if mol is not None else None


def name_all(build, files):
    """The answer of each file, keyed by its file name (the host prints
    one line per file, in order, under the id of the molfile's title)."""
    lexorin = os.path.join(build, "lexorin")
    out = {}
    for i in range(0, len(files), 300):
        part = files[i:i + 300]
        res = subprocess.run([lexorin, "-d", os.path.join(build, "dict")] + part,
                             capture_output=True, text=True, errors="replace", timeout=1200)
        lines = res.stdout.splitlines()
        if len(lines) != len(part):
            sys.exit(f"{len(part)} files, {len(lines)} answers")
        for path, line in zip(part, lines):
            cols = line.split("\t")
            out[os.path.splitext(os.path.basename(path))[0]] = cols + [""] * (6 - len(cols))
    return out


def hydrogen_atoms(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    n = int(lines[3][0:3])
    return [i for i in range(n) if lines[4 + i][31:34].strip() == "H"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--list", action="store_true", help="print each differing structure")
    ap.add_argument("--work", default="/tmp/explicit_h_check")
    ap.add_argument("--extra", action="append", default=[],
                    help="also the molfiles of this folder (e.g. the CIP suite's mol2d)")
    a = ap.parse_args()

    table = table_smiles()
    smiles = {}
    stored = {}
    paths = sorted(glob.glob(os.path.join(ROOT, "tests/data/**/*.mol"), recursive=True))
    for extra in a.extra:
        paths += sorted(glob.glob(os.path.join(os.path.abspath(extra), "*.mol")))
    for path in paths:
        folder = os.path.dirname(path)
        mid = os.path.splitext(os.path.basename(path))[0]
        key = os.path.relpath(folder, os.path.join(ROOT, "tests/data")).replace("../", "").replace("/", "__") + "__" + mid
        s = index_smiles(folder).get(mid) or table.get(mid) or rdkit_smiles(path)
        if s:
            smiles[key] = s
            stored[key] = path
    os.makedirs(a.work, exist_ok=True)
    smi = os.path.join(a.work, "all.smi")
    with open(smi, "w", encoding="utf-8") as f:
        for key, s in smiles.items():
            f.write(f"{s}\t{key}\n")
    for sub, extra in (("plain", []), ("explicit", ["--explicit-h"])):
        if not os.path.exists(os.path.join(a.work, sub, ".done")):
            subprocess.run(["/usr/bin/python3", MKMOL, "-o", os.path.join(a.work, sub), "--quiet"] + extra + [smi],
                           check=True)
            open(os.path.join(a.work, sub, ".done"), "w").close()
    keys = [k for k in smiles if os.path.exists(os.path.join(a.work, "plain", k + ".mol")) and
            os.path.exists(os.path.join(a.work, "explicit", k + ".mol"))]
    plain = name_all(a.build, [os.path.join(a.work, "plain", k + ".mol") for k in keys])
    explicit = name_all(a.build, [os.path.join(a.work, "explicit", k + ".mol") for k in keys])
    # The stored molfiles, copied under the keys of the redraws.
    os.makedirs(os.path.join(a.work, "stored"), exist_ok=True)
    for k in keys:
        shutil.copyfile(stored[k], os.path.join(a.work, "stored", k + ".mol"))
    kept_answers = name_all(a.build, [os.path.join(a.work, "stored", k + ".mol") for k in keys])

    def compare(label, without, same_order):
        names = locants = 0
        for k in keys:
            p, e = without.get(k), explicit.get(k)
            if p is None or e is None:
                names += 1
                if a.list:
                    print(f"{label}\tnames\t{k}\tno answer")
                continue
            if p[1:4] + p[5:6] != e[1:4] + e[5:6]:
                names += 1
                if a.list:
                    print(f"{label}\tnames\t{k}\t{smiles[k]}\t{p[2]}\t{e[2]}")
                continue
            # The redraws draw the other atoms in one order: their locants
            # must agree, and each hydrogen atom's must be blank.  (A stored
            # molfile may draw its atoms in another order.)
            if not same_order:
                continue
            hs = set(hydrogen_atoms(os.path.join(a.work, "explicit", k + ".mol")))
            ent = e[4].split("_") if e[4] else []
            kept = [x for i, x in enumerate(ent) if i not in hs]
            blank = all(ent[i] == " " for i in hs if i < len(ent))
            if "_".join(kept) != p[4] or not blank:
                locants += 1
                if a.list:
                    print(f"{label}\tlocants\t{k}\t{smiles[k]}\t{p[4]}\t{e[4]}")
        print(f"{label}: structures {len(keys)}  differing names {names}  differing locants {locants}")

    compare("plain redraw", plain, True)
    compare("stored molfile (names only)", kept_answers, False)


if __name__ == "__main__":
    sys.exit(main())

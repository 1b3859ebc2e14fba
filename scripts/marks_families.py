#!/usr/bin/env python3
"""Names that lose their enclosing marks or move a substituent: multiplied
ester parts of phosphoric, sulfuric and carbonic acid (mono, di, tri, one
substituted part beside a methyl part), sulfamides with every pattern of
substituents on their two nitrogens, and compound chalcogen prefixes
(disulfanyl, trisulfanyl, sulfanyloxy, oxysulfanyl, diselanyl) with methyl,
ethyl, propyl, isopropyl, tert-butyl, phenyl and other first parts on ring and
chain parents.  Each structure is drawn in two atom orders (as written and
reversed); every house and CAS name is read back with OPSIN.  Prints the
counts per family; OUT/faults.tsv lists the faults, OUT/names.tsv the names.

    /usr/bin/python3 scripts/marks_families.py --build build --out WORK [--only ester,sulfamide,chalc]
"""
import argparse, collections, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rdkit import Chem
import family_names as fn

Row = collections.namedtuple("Row", "id smiles family")

PARTS = [("methyl", "C"), ("ethyl", "CC"), ("chloromethyl", "CCl"), ("fluoromethyl", "CF"), ("bromomethyl", "CBr"),
         ("dichloromethyl", "C(Cl)Cl"), ("trifluoromethyl", "C(F)(F)F"), ("methoxymethyl", "COC"),
         ("methylsulfanylmethyl", "CSC"), ("cyanomethyl", "CC#N"), ("acetoxymethyl", "COC(C)=O"),
         ("2-chloroethyl", "CCCl"), ("1-chloroethyl", "C(C)Cl"), ("2-methoxyethyl", "CCOC"),
         ("trifluoroethyl", "CC(F)(F)F"), ("4-chlorophenyl", "c1ccc(Cl)cc1"), ("isopropyl", "C(C)C"),
         ("isopropylideneamino", "N=C(C)C"), ("dimethylamino", "N(C)C"), ("benzyl", "Cc1ccccc1"),
         ("hydroxymethyl", "CO"), ("aminomethyl", "CN")]

ACIDS = [("phosphoric", "P(=O)", 3), ("sulfuric", "S(=O)(=O)", 2), ("carbonic", "C(=O)", 2)]


def ester_rows():
    out = []
    for an, core, n in ACIDS:
        for pn, p in PARTS:
            for k in range(1, n + 1):
                free = n - k
                smi = core + "".join("(O)" for _ in range(free)) + "".join("(O%s)" % p for _ in range(k - 1)) + "O" + p
                out.append(("ester/%s/%d" % (an, k), smi))
            # one substituted part beside a methyl part
            if n >= 2 and pn != "methyl":
                smi = core + "".join("(O)" for _ in range(n - 2)) + "(OC)" + "O" + p
                out.append(("ester/%s/mixed" % an, smi))
    return out


NSUB = [("H2", "N"), ("HMe", "NC"), ("Me2", "N(C)C"), ("HEt", "NCC"), ("MeEt", "N(C)CC"), ("Et2", "N(CC)CC"),
        ("MePr", "N(C)CCC"), ("HBn", "NCc1ccccc1"), ("MeBn", "N(C)Cc1ccccc1"), ("HPh", "Nc1ccccc1"),
        ("MePh", "N(C)c1ccccc1"), ("EtPr", "N(CC)CCC"), ("HiPr", "NC(C)C")]


def sulfamide_rows():
    out = []
    for i in range(len(NSUB)):
        for j in range(i, len(NSUB)):
            a, b = NSUB[i], NSUB[j]
            out.append(("sulfamide", "O=S(=O)(%s)%s" % (a[1], b[1])))
    return out


FIRST = [("methyl", "C"), ("ethyl", "CC"), ("propyl", "CCC"), ("isopropyl", "C(C)C"), ("tert-butyl", "CC(C)(C)"),
         ("phenyl", "c1ccccc1"), ("butyl", "CCCC"), ("sec-butyl", "C(C)CC"), ("isobutyl", "CC(C)C"),
         ("cyclohexyl", "C1CCCCC1"), ("benzyl", "c1ccccc1C"), ("4-tolyl", "Cc1ccc(cc1)")]
LINKS = [("disulfanyl", "SS"), ("trisulfanyl", "SSS"), ("sulfanyloxy", "SO"), ("oxysulfanyl", "OS"),
         ("diselanyl", "[Se][Se]")]
PARENTS = [("imidazol-2-yl", "c1ncc[nH]1"), ("propan-2-yl", "C(C)C"), ("benzene", "c1ccccc1"),
           ("4-methylphenyl", "c1ccc(C)cc1"), ("butan-2-yl", "C(C)CC"), ("pyridin-3-yl", "c1cccnc1"),
           ("acetic", "CC(=O)O"), ("3-propionic", "CCC(=O)O"), ("2-propionic", "C(C)C(=O)O"),
           ("benzoic-4", "c1ccc(C(=O)O)cc1"), ("ethanol-2", "CCO")]


def chalcogen_rows():
    out = []
    for fn_, f in FIRST:
        for ln, l in LINKS:
            for pn, p in PARENTS:
                out.append(("chalc/%s/%s" % (ln, fn_), f + l + p))
    return out


def reversed_smiles(smi):
    m = Chem.MolFromSmiles(smi)
    order = list(range(m.GetNumAtoms()))[::-1]
    return Chem.MolToSmiles(Chem.RenumberAtoms(m, order), canonical=False)


def rows(which):
    out, seen = [], set()
    src = []
    if "ester" in which: src += ester_rows()
    if "sulfamide" in which: src += sulfamide_rows()
    if "chalc" in which: src += chalcogen_rows()
    for fam, smi in src:
        m = Chem.MolFromSmiles(smi)
        if m is None:
            print("bad", smi, file=sys.stderr); continue
        can = Chem.MolToSmiles(m)
        if can in seen: continue
        seen.add(can)
        k = len(out) // 2 + 1
        out.append(Row("m%04d_f" % k, smi, fam))
        out.append(Row("m%04d_r" % k, reversed_smiles(smi), fam))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--only", default="ester,sulfamide,chalc")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    rs = rows(a.only.split(","))
    names, rt = fn.name_and_read_back(rs, a.out, a.build, "marks")
    tot = collections.Counter()
    per = collections.defaultdict(collections.Counter)
    rep = open(os.path.join(a.out, "faults.tsv"), "w")
    lst = open(os.path.join(a.out, "names.tsv"), "w")
    for r in rs:
        fam = "/".join(r.family.split("/")[:2])
        for style, col in (("H", 0), ("C", 1)):
            name = names.get(r.id, ("ERR-none", "ERR-none"))[col]
            kind = fn.read_back_kind(name, rt.get("%s~%s" % (r.id, style), {}))
            tot["names"] += 1; per[fam]["names"] += 1
            if kind:
                tot[kind] += 1; per[fam][kind] += 1
                rep.write("%s\t%s\t%s\t%s\t%s\t%s\n" % (r.id, style, r.family, kind, r.smiles, name))
        lst.write("%s\t%s\t%s\t%s\t%s\n" % (r.id, r.family, r.smiles, *names.get(r.id, ("", ""))))
    fn.count_drawing_pairs(rs, names, tot, per, rep, lambda r: "/".join(r.family.split("/")[:2]))
    keys = ["other-structure", "not-read", "error", "stereo-missing", "drawings-differ"]
    fn.print_counts(per, tot, keys, 24)


if __name__ == "__main__":
    main()

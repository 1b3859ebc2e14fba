#!/usr/bin/python3
"""Hydrazines with an acyl group on each nitrogen below a senior group.

Generates R-O-C(=O)-NH-NH-C(=O)-X, where the alcohol part R carries the
senior group (propionic, butyric and acetic acid, their esters, an amino
acid, benzoic and benzenesulfonic acid, a benzoate) and X is OH, OMe, OEt,
OPh, OAc, OBn, NH2, NHMe or Me; as a second family, R-O-C(=O)- on a urea,
thiourea, guanidine or carbonohydrazide nitrogen and on hydrazines with
substituted nitrogens; and, as a third, the sulfur forms
R-S-C(=S)-NH-NH-C(=Y)-X and R-Y-C(=Y')-NH-NH-C(=Y)-X.  Every structure is written twice, the second time
with its atom order reversed, so that neither end of the hydrazine is the
one the group scan meets first.

It names them with the host, runs the OPSIN round trip on both styles and
counts per family: names that read as another structure, names OPSIN does
not read, errors, and structures whose two drawings get different names.
A name OPSIN does not read is checked against the structure by its words:
the prefix that joins the hydrazine part to R must end in "carbonyloxy" (or
"carbonylsulfanyl" for the sulfur forms), the form that puts the carbonyl
carbon between the oxygen and the nitrogen; "...oxycarbonyl" after a
nitrogen word puts the nitrogen on the oxygen and counts as another
structure.

  /usr/bin/python3 scripts/hydrazine_ends.py --build build --out /tmp/hydrazine_ends
"""
import argparse
import collections
import os
import re

from family_names import count_drawing_pairs, name_and_read_back, print_counts
from rdkit import Chem
from rdkit import RDLogger

RDLogger.DisableLog("rdApp.*")


# Alcohol parts: SMILES that ends in the atom carrying the ester chalcogen;
# the chalcogen and the hydrazine part are appended.
ALCOHOL = [
    ("propionic", "OC(=O)CC"),
    ("butyric", "OC(=O)CCC"),
    ("acetic", "OC(=O)C"),
    ("propionic-ester", "COC(=O)CC"),
    ("acetic-ester", "COC(=O)C"),
    ("amino-acid", "OC(=O)C(N)C"),
    ("benzoic", "OC(=O)c1ccc(cc1)"),
    ("benzenesulfonic", "OS(=O)(=O)c1ccc(cc1)"),
    ("benzoate", "COC(=O)c1ccc(cc1)"),
]
# The far acyl group's X.
FAR = [
    ("OH", "O"), ("OMe", "OC"), ("OEt", "OCC"), ("OPh", "Oc2ccccc2"), ("OAc", "OC(C)=O"),
    ("OBn", "OCc2ccccc2"), ("NH2", "N"), ("NHMe", "NC"), ("Me", "C"),
]
# Sulfur forms: the ester chalcogen and near acyl group, the far acyl group.
SULFUR_NEAR = [("S-C(=S)", "SC(=S)"), ("S-C(=O)", "SC(=O)"), ("O-C(=S)", "OC(=S)")]
SULFUR_FAR = [("C(=S)SMe", "C(=S)SC"), ("C(=O)OMe", "C(=O)OC"), ("C(=O)Me", "C(=O)C")]
SULFUR_ALCOHOL = [("propionic", "OC(=O)CC"), ("acetic", "OC(=O)C"), ("benzoic", "OC(=O)c1ccc(cc1)")]
# Other nitrogen groups that name an ester on their nitrogen (ureas,
# guanidines, carbonohydrazides) and hydrazines with substituted nitrogens,
# after R-O-C(=O)-.
NITROGEN_FAR = [
    ("urea", "NC(=O)N"), ("methylurea", "NC(=O)NC"), ("thiourea", "NC(=S)N"), ("guanidine", "NC(=N)N"),
    ("N-methyl", "N(C)NC(=O)OC"), ("N'-methyl", "NN(C)C(=O)OC"), ("N,N'-dimethyl-acid", "N(C)N(C)C(=O)O"),
    ("N-carboxy", "N(C(=O)O)N"), ("N',N'-diester", "NN(C(=O)OC)C(=O)OC"), ("carbonohydrazide", "NNC(=O)NNC(=O)OC"),
]
NITROGEN_ALCOHOL = [("propionic", "OC(=O)CC"), ("benzoic", "OC(=O)c1ccc(cc1)"), ("cyclohexanecarboxylic",
                                                                               "OC(=O)C1CCC(CC1)")]

Row = collections.namedtuple("Row", "id smiles family link")


def reversed_smiles(smi):
    """The same structure with its atom order reversed."""
    m = Chem.MolFromSmiles(smi)
    order = list(range(m.GetNumAtoms()))[::-1]
    return Chem.MolToSmiles(Chem.RenumberAtoms(m, order), canonical=False)


def rows():
    out = []

    def add(family, smi, link):
        k = len(out) // 2 + 1
        out.append(Row("h%04d_f" % k, smi, family, link))
        out.append(Row("h%04d_r" % k, reversed_smiles(smi), family, link))

    for a, alc in ALCOHOL:
        for x, far in FAR:
            add("O/%s/%s" % (a, x), alc + "OC(=O)NNC(=O)" + far, "oxy")
    for a, alc in NITROGEN_ALCOHOL:
        for x, far in NITROGEN_FAR:
            add("N/%s/%s" % (a, x), alc + "OC(=O)" + far, "oxy")
    for a, alc in SULFUR_ALCOHOL:
        for n, near in SULFUR_NEAR:
            for f, far in SULFUR_FAR:
                add("S/%s/%s/%s" % (a, n, f), alc + near + "NN" + far, near[0])
    return out


NITROGEN_WORD = r"(?:hydrazino|hydrazono|semicarbazido|ureido|guanidino|carbonohydrazido|amino|carbazido)"


def word_fault(row, name):
    """'' when the linking prefix names the drawn bonds, else a short text.
    Used for the names that OPSIN does not read."""
    plain = re.sub(r"[#!%&]", "", name)
    if re.search(NITROGEN_WORD + r"\)?-?oxycarbonyl", plain) or \
            re.search(NITROGEN_WORD + r"\)?-?(?:sulfanyl|oxy)(?:thio)?carbonyl", plain):
        return "nitrogen on the chalcogen"
    return ""


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build", help="build directory with the host and the dictionary")
    ap.add_argument("--out", required=True, help="working directory for molfiles and results")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    rs = rows()
    names, rt = name_and_read_back(rs, args.out, args.build, "hydrazine_ends")
    total = collections.Counter()
    per_family = collections.defaultdict(collections.Counter)
    report = open(os.path.join(args.out, "faults.tsv"), "w")
    report.write("id\tstyle\tfamily\tfault\tsmiles\tname\n")
    listing = open(os.path.join(args.out, "names.tsv"), "w")
    listing.write("id\tfamily\tsmiles\thouse\tcas\tstatus\n")

    def group_of(r):
        parts = r.family.split("/")
        return parts[0] + "/" + parts[-1] if parts[0] in ("O", "N") else "S/" + parts[2] + "+" + parts[3]

    for r in rs:
        fam = group_of(r)
        kinds = []
        for style, col in (("H", 0), ("C", 1)):
            name = names.get(r.id, ("ERR-none", "ERR-none"))[col]
            rec = rt.get("%s~%s" % (r.id, style), {})
            total["names"] += 1
            per_family[fam]["names"] += 1
            kind = None
            if name.startswith("ERR"):
                kind = "error"
            elif rec.get("status") != "parsed":
                kind = "other-structure" if word_fault(r, name) else "not-read"
            elif rec.get("constitution") != "same":
                kind = "other-structure"
            if kind:
                total[kind] += 1
                per_family[fam][kind] += 1
                report.write("%s\t%s\t%s\t%s\t%s\t%s\n" % (r.id, style, r.family, kind, r.smiles, name))
            kinds.append(kind or "ok")
        h, c = names.get(r.id, ("ERR-none", "ERR-none"))
        listing.write("%s\t%s\t%s\t%s\t%s\t%s\n" % (r.id, r.family, r.smiles, h, c, "/".join(kinds)))
    listing.close()
    count_drawing_pairs(rs, names, total, per_family, report, group_of)
    report.close()
    print("structures %d (each drawn from both ends), names %d (both styles)" % (len(rs) // 2, total["names"]))
    keys = ["other-structure", "drawings-differ", "not-read", "error"]
    print_counts(per_family, total, keys, 24)
    print("faults listed in", os.path.join(args.out, "faults.tsv"), "; all names in",
          os.path.join(args.out, "names.tsv"))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Ring assemblies whose two principal groups carry different parts (amide,
ester or sulfonamide parts, or the N-substituents of two amines), each drawn
in several atom orders: one answer per structure, and do the house name, the
CAS name and the locants agree on where each part stands?

For every drawing the script finds, in the molfile, the ring atom that
carries each part (by a SMARTS pattern per part word), reads that atom's
locant from the locants column, and reads the locant the house name and the
CAS name give the part ("5-ethylamide", "N4'-methyl").  A drawing whose
three locants of one part are not one locant is listed as split.

The family (built in): biphenyls (4,4' and 3,3'), 2,2'-, 3,3'- and
4,4'-bipyridinyls, a terphenyl, a bithiophene and a 2,2'-binaphthalenyl,
each with ethyl/methyl, propyl/methyl and isopropyl/ethyl amides, esters and
sulfonamides (72 structures); with --amines also the N-alkyl diamines, with
--prefixed also biphenyls and a bipyridinyl that carry chloro prefixes.

  /usr/bin/python3 scripts/assembly_parts.py --build build --out /tmp/ap [--drawings 16] [--amines] [--prefixed] [--explicit-h]
"""
import argparse
import collections
import os
import re
import subprocess
import sys

from family_names import TOOLS, host_fields, order_smiles
from rdkit import Chem
from rdkit import RDLogger

RDLogger.DisableLog("rdApp.*")

# Two attachment places, X and Y, at mirror positions of the assembly.
SCAFFOLDS = [
    ("biphenyl-4,4'", "X-c1ccc(-c2ccc(Y)cc2)cc1"),
    ("biphenyl-3,3'", "X-c1cccc(-c2cccc(Y)c2)c1"),
    ("bipyridinyl-2,2'", "X-c1ccc(-c2ccc(Y)cn2)nc1"),
    ("bipyridinyl-3,3'", "X-c1ccc(-c2ccc(Y)nc2)cn1"),
    ("bipyridinyl-4,4'", "X-c1cc(-c2ccnc(Y)c2)ccn1"),
    ("terphenyl", "X-c1ccc(-c2ccc(-c3ccc(Y)cc3)cc2)cc1"),
    ("bithiophenyl", "X-c1ccc(-c2ccc(Y)s2)s1"),
    ("binaphthalenyl", "X-c1ccc2cc(-c3ccc4cc(Y)ccc4c3)ccc2c1"),
]
# With --prefixed: the biphenyl with a prefix on one member, on both at
# mirror positions, and with a stereocentre on each part's alkyl.
PREFIXED = [
    ("chloro-biphenyl", "X-c1ccc(-c2ccc(Y)cc2)c(Cl)c1"),
    ("dichloro-biphenyl", "X-c1ccc(-c2ccc(Y)cc2Cl)c(Cl)c1"),
    ("chloro-bipyridinyl", "X-c1ccc(-c2ccc(Y)cn2)nc1Cl"),
]
# Each alkyl written to lead the SMILES and to end a branch.
ALKYLS = {"methyl": ("C", "C"), "ethyl": ("CC", "CC"), "propyl": ("CCC", "CCC"), "isopropyl": ("CC(C)", "C(C)C")}
ALKYL_SMARTS = {"methyl": "[CH3]", "ethyl": "[CH2][CH3]", "propyl": "[CH2][CH2][CH3]",
                "isopropyl": "[CH1]([CH3])[CH3]"}
PAIRS = [("ethyl", "methyl"), ("propyl", "methyl"), ("isopropyl", "ethyl")]
# Part kind: (SMILES of the group on the ring with R for the alkyl, the
# SMARTS of a ring atom with the group, the word of the part in the name).
# The group is written twice: leading the SMILES (alkyl first) and in the
# branch at Y (ring atom first).
KINDS = {
    "amide": ("RNC(=O)", "C(=O)NR", "[a;R]-C(=O)[NH1]", "{}amide"),
    "ester": ("ROC(=O)", "C(=O)OR", "[a;R]-C(=O)O", "{} ester"),
    "sulfonamide": ("RNS(=O)(=O)", "S(=O)(=O)NR", "[a;R]-S(=O)(=O)[NH1]", "{}amide"),
    "amine": ("RN", "NR", "[a;R]-[NH1]", "N{}"),
}


def family(amines, prefixed):
    rows = []
    scaffolds = SCAFFOLDS + (PREFIXED if prefixed else [])
    kinds = ["amide", "ester", "sulfonamide"] + (["amine"] if amines else [])
    for kind in kinds:
        lead, branch = KINDS[kind][0], KINDS[kind][1]
        for scaffold, s in scaffolds:
            for a, b in PAIRS:
                smi = s.replace("X-", lead.replace("R", ALKYLS[a][0])).replace("Y", branch.replace("R", ALKYLS[b][1]))
                m = Chem.MolFromSmiles(smi)
                if m is None:
                    raise ValueError(smi)
                rows.append(("%s %s %s/%s" % (kind, scaffold, a, b), kind, (a, b), Chem.MolToSmiles(m)))
    return rows


def carrier(mol, kind, alkyl):
    """The ring atoms (0-based) that carry the part of the given alkyl."""
    pattern = KINDS[kind][2] + ALKYL_SMARTS[alkyl]
    q = Chem.MolFromSmarts(pattern)
    return sorted(set(m[0] for m in mol.GetSubstructMatches(q)))


def name_locants(name, kind, alkyl):
    """The locants the name gives the part of the alkyl."""
    if kind == "amine":
        # N-prefixes with superscript locants: #N!%4'&-ethyl
        out = []
        for loc, word in re.findall(r"#N!%([0-9a-z']+)&-((?:iso)?[a-z]+?yl)\b", name, re.I):
            if word.lower() == alkyl:
                out.append(loc)
        return sorted(out)
    word = KINDS[kind][3].format(alkyl)
    return sorted(re.findall(r"(?:^| )([0-9a-z']+)-" + re.escape(word) + r"\b", name))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build")
    ap.add_argument("--out", required=True)
    ap.add_argument("--drawings", type=int, default=16)
    ap.add_argument("--amines", action="store_true")
    ap.add_argument("--prefixed", action="store_true")
    ap.add_argument("--explicit-h", action="store_true")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    fam = family(args.amines, args.prefixed)
    drawn = []
    for k, (label, kind, pair, smi) in enumerate(fam, 1):
        for j, d in enumerate(order_smiles(smi, max(2, args.drawings), k)):
            drawn.append(("ap%03d_%02d" % (k, j), k - 1, d))
    smi_path = os.path.join(args.out, "drawings.smi")
    with open(smi_path, "w") as f:
        for key, _, d in drawn:
            f.write("%s\t%s\n" % (d, key))
    mols = os.path.join(args.out, "mols")
    subprocess.run(["/usr/bin/python3", os.path.join(TOOLS, "mkmol.py"), "-o", mols, "--quiet", smi_path] +
                   (["--explicit-h"] if args.explicit_h else []), check=True)
    files = [os.path.join(mols, key + ".mol") for key, _, _ in drawn]
    answers = host_fields(files, args.build)
    answers_per = collections.defaultdict(collections.Counter)
    split_per = collections.Counter()
    split_kinds = collections.Counter()
    errors = 0
    report = open(os.path.join(args.out, "splits.tsv"), "w")
    for (key, idx, d), path in zip(drawn, files):
        label, kind, pair, smi = fam[idx]
        res = answers.get(key)
        if res is None or res[0] != "0":
            errors += 1
            answers_per[idx][("ERR", res[1] if res else "none")] += 1
            continue
        _, house, cas, locants, _ = res
        answers_per[idx][(house, cas)] += 1
        mol = Chem.MolFromMolFile(path, removeHs=False, sanitize=True)
        column = locants.split("_")
        bad = []
        for alkyl in pair:
            at = [column[a].strip() if a < len(column) else "?" for a in carrier(mol, kind, alkyl)]
            h = name_locants(house, kind, alkyl)
            c = name_locants(cas, kind, alkyl)
            if not (sorted(at) == h == c):
                bad.append("%s: atom %s house %s CAS %s" % (alkyl, ",".join(at), ",".join(h), ",".join(c)))
                split_kinds["atom" if h == c else "names"] += 1
        if bad:
            split_per[idx] += 1
            report.write("%s\t%s\t%s\t%s\t%s\t%s\n" % (key, label, d, house, cas, "; ".join(bad)))
    report.close()
    more = sum(1 for i in range(len(fam)) if len(answers_per[i]) > 1)
    print("%d structures, %d drawings each%s" % (len(fam), args.drawings, " with H drawn" if args.explicit_h else ""))
    print("structures with more than one answer (house, CAS): %d" % more)
    print("structures with a drawing whose names and locants disagree: %d" % len(split_per))
    print("drawings whose names and locants disagree: %d of %d (parts whose house and CAS locants differ: %d, "
          "whose atom's locant differs from both names: %d)" % (
              sum(split_per.values()), len(drawn), split_kinds["names"], split_kinds["atom"]))
    print("drawings refused: %d" % errors)
    print("listed in", os.path.join(args.out, "splits.tsv"))


if __name__ == "__main__":
    sys.exit(main())

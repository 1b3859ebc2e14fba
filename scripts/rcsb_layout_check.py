#!/usr/bin/env python3
"""Names every snapshot molfile as it is drawn and as other writers write the
same structure, with one build, and counts the answers that differ.  One
compound must get one answer whatever wrote its molfile.

  /usr/bin/python3 scripts/rcsb_layout_check.py [--list] [--limit N] BUILD_DIR WORK_DIR [MOLFILE_DIR]

MOLFILE_DIR defaults to build/snapshot/mols (made by scripts/snapshot.sh).
For each molfile the script writes into WORK_DIR:

- rcsb: the same atoms, bonds and property lines in the layout of the PDB's
  ligand files: each element symbol right-aligned in its three-column field
  ("  C", " Cl"), an alias line pair per atom naming it as the PDB names
  atoms (C1, C2, O1, ...), and SD data items after "M  END" (">  <MODEL_ID>"
  and others) closed by "$$$$".  Its answer (result, both names, locants,
  notes) must be the drawing's.
- rcsb_marks: the rcsb version with the other characters the PDB's atom
  names hold, in turn over the atoms: a plain name (C1), an underscore
  before the number or a letter (C_2, N_A), the old comma prime (C3,) and
  the older asterisk prime (C4*), each where it fits the four characters of
  a name.  Its answer must be the drawing's too.
- rcsb_shortcut: the rcsb version with one alias a group shortcut in mixed
  case beginning with its atom's symbol (OMe, OTs or OPh on the first
  oxygen atom, else NMe2 on a nitrogen, SPh on a sulfur, CMe3 on a carbon):
  the drawing leaves the group out, so the answer must be ERR-244.  Counted
  apart: named as the skeleton (the drawing's answer), named otherwise,
  refused with ERR-244, refused otherwise.
- 3d: RDKit's conformer of the drawn molecule (hydrogen atoms added,
  EmbedMolecule with a fixed seed, hydrogen atoms removed), written without
  wedges, hashes or "either" marks: the configurations come from the
  positions alone.  Its names must be the drawing's where the drawing
  settles every configuration (RDKit finds no stereo unit left open); a
  drawing that leaves a centre or double bond open is counted apart, as
  the conformer gives it one.
- stray: the drawing with z = 0.0001 on its first atom, and with z = 1.5 on
  its first atom (the other atoms at 0): still a drawing, whose answer must
  be the drawing's.

The files are written once per WORK_DIR (three processes make the
conformers) and kept: a second run with another build names the same
files, so that two builds are compared on one set.  The last lines give,
per version, the files written, the differing answers
and their kinds (refused, a descriptor more or less, other names); with
--list every differing structure is printed with both answers."""

import argparse
import glob
import json
import multiprocessing
import os
import subprocess
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import family_names  # noqa: E402

from rdkit import Chem
from rdkit.Chem import AllChem
from rdkit import RDLogger

RDLogger.DisableLog("rdApp.*")
SEED = 0xF00D
VERSIONS = ("rcsb", "rcsb_marks", "rcsb_shortcut", "3d", "stray0001", "stray15")
# Versions written from the drawing alone, cheap to write again.
DRAWN_VERSIONS = ("orig", "rcsb", "rcsb_marks", "rcsb_shortcut", "stray0001", "stray15")
# The shortcut of the rcsb_shortcut version, by the element of its atom,
# in this order of preference (an oxygen atom takes the three in turn).
SHORTCUTS = (("O", ("OMe", "OTs", "OPh")), ("N", ("NMe2",)), ("S", ("SPh",)), ("C", ("CMe3",)))
LONGEST_ATOM_NAME = 4


def split_molfile(text):
    """(header lines, counts line, atom lines, bond lines, property lines up
    to and without "M  END") of a V2000 molfile, or None."""
    lines = text.split("\n")
    if len(lines) < 4:
        return None
    try:
        n, b = int(lines[3][0:3]), int(lines[3][3:6])
    except ValueError:
        return None
    atoms, bonds = lines[4:4 + n], lines[4 + n:4 + n + b]
    props = []
    for line in lines[4 + n + b:]:
        if line.startswith("M  END"):
            return lines[:3], lines[3], atoms, bonds, props
        props.append(line)
    return None


def join(title, header, counts, atoms, bonds, props, tail=""):
    return "\n".join([title] + header[1:] + [counts] + atoms + bonds + props + ["M  END"]) + "\n" + tail


def plain_name(symbol, k, i):
    return "%s%d" % (symbol.upper(), k)


def marked_name(symbol, k, i):
    """The k-th atom name of the element, atom i of the molfile, with the
    PDB's other characters in turn where they fit."""
    s = symbol.upper()
    forms = (s + str(k), "%s_%d" % (s, k), "%s%d," % (s, k), "%s%d*" % (s, k),
             "%s_%s" % (s, chr(ord("A") + (k - 1) % 26)))
    name = forms[i % len(forms)]
    return name if len(name) <= LONGEST_ATOM_NAME else forms[0]


def shortcut_atom(atoms, index):
    """(atom number, shortcut) for the rcsb_shortcut version, or None."""
    symbols = [line[31:34].strip() for line in atoms]
    for element, texts in SHORTCUTS:
        if element in symbols:
            return symbols.index(element) + 1, texts[index % len(texts)]
    return None


def rcsb_layout(title, parts, name=plain_name, shortcut=None):
    """The molfile in the layout of the PDB's ligand files, its atoms named
    by name(symbol, k, i); shortcut (atom number, text) puts that text on
    that atom in place of its name."""
    header, counts, atoms, bonds, props = parts
    moved, aliases, seen = [], [], Counter()
    for i, line in enumerate(atoms, 1):
        symbol = line[31:34].strip()
        moved.append(line[:31] + symbol.rjust(3) + line[34:])
        seen[symbol] += 1
        text = shortcut[1] if shortcut and shortcut[0] == i else name(symbol, seen[symbol], i)
        aliases += ["A  %3d" % i, text]
    data = ("> <MODEL_ID>\n%s\n\n> <PDB_ID>\nLIG\n\n> <LIGAND_ID>\n%s\n\n> <DATA_SOURCE>\ncheck\n\n$$$$\n"
            % (title, title))
    return join(title, header, counts, moved, bonds, aliases + props, data)


def stray_height(title, parts, z):
    """The drawing with height z on its first atom."""
    header, counts, atoms, bonds, props = parts
    atoms = list(atoms)
    atoms[0] = atoms[0][:20] + "%10.4f" % z + atoms[0][30:]
    return join(title, header, counts, atoms, bonds, props)


def conformer(title, path):
    """(molfile of RDKit's conformer without hydrogen atoms and marks,
    whether the drawing settles every configuration), or (None, None)."""
    mol = Chem.MolFromMolFile(path)
    if mol is None:
        return None, None
    open_units = any(si.specified != Chem.StereoSpecified.Specified
                     for si in Chem.FindPotentialStereo(mol))
    withh = Chem.AddHs(mol)
    if AllChem.EmbedMolecule(withh, randomSeed=SEED) != 0:
        return None, None
    heavy = Chem.RemoveHs(withh)
    Chem.AssignStereochemistryFrom3D(heavy)
    heavy.SetProp("_Name", title)
    block = Chem.MolToMolBlock(heavy, includeStereo=False)
    parts = split_molfile(block)
    if parts is None:
        return None, None
    header, counts, atoms, bonds, props = parts
    bonds = [line[:9] + "  0" + line[12:] for line in bonds]  # no wedge, hash or either mark
    return join(title, header, counts, atoms, bonds, props), not open_units


def host_answers(files, build):
    """{title: (result, house, cas, locants, notes)} of the build's host."""
    return family_names.host_fields(files, build)


def descriptors(name):
    """The stereo descriptors of a name, as a multiset."""
    import re
    return Counter(re.findall(r"(?<![A-Za-z])(\d*[RSEZ])(?=[,)\-])", name))


def kind(before, after):
    if after is None:
        return "missing"
    if before[0] == "0" and after[0] != "0":
        return "refused " + after[1][:7]
    if before[0] != "0" and after[0] == "0":
        return "named, drawing refused"
    if before[0] != "0":
        return "other error"
    db, da = descriptors(before[1]), descriptors(after[1])
    if db != da:
        if not (da - db):
            return "descriptor lost"
        if not (db - da):
            return "descriptor more"
        return "other descriptor"
    if before[1:3] != after[1:3]:
        return "other name"
    if before[3] != after[3]:
        return "other locants"
    return "other notes"


def drawn_versions(key, parts, index):
    """{version: text} of the versions written from the drawing alone."""
    out = {"orig": join(key + "|orig", *parts),
           "rcsb": rcsb_layout(key + "|rcsb", parts),
           "rcsb_marks": rcsb_layout(key + "|rcsb_marks", parts, marked_name),
           "stray0001": stray_height(key + "|stray0001", parts, 0.0001),
           "stray15": stray_height(key + "|stray15", parts, 1.5)}
    shortcut = shortcut_atom(parts[2], index)
    if shortcut:
        out["rcsb_shortcut"] = rcsb_layout(key + "|rcsb_shortcut", parts, shortcut=shortcut)
    return out


def write_versions(job):
    """Writes the versions of one molfile into work: {version: path} and
    whether its drawing settles every configuration (None when the
    conformer is not made: only_drawn)."""
    path, work, index, only_drawn = job
    key = os.path.splitext(os.path.basename(path))[0]
    parts = split_molfile(open(path).read())
    if parts is None:
        return key, {}, None
    out = drawn_versions(key, parts, index)
    settled = None
    if not only_drawn:
        block, settled = conformer(key + "|3d", path)
        if block is not None:
            out["3d"] = block
    written = {}
    for v, t in out.items():
        target = os.path.join(work, "%s.%s.mol" % (key, v))
        with open(target, "w") as f:
            f.write(t)
        written[v] = target
    return key, written, settled


def shortcut_summary(files, answers, listing):
    """The line of the rcsb_shortcut version: how its files are answered,
    of those whose drawing is named."""
    kinds = Counter()
    for target in files:
        key = os.path.basename(target).rsplit(".", 2)[0]
        before = answers.get(key + "|orig")
        after = answers.get(key + "|rcsb_shortcut")
        if before is None or before[0] != "0":
            continue
        if after is None:
            k = "missing"
        elif after[0] == "0":
            k = "named as the skeleton" if after == before else "named otherwise"
        else:
            k = "ERR-244" if after[1].startswith("ERR-244") else "refused " + after[1][:7]
        kinds[k] += 1
        if listing and k != "ERR-244":
            print("rcsb_shortcut\t%s\t%s\t->\t%s" % (key, " | ".join(before[:3]),
                                                    " | ".join(after[:3]) if after else "missing"))
    return "rcsb_shortcut: molfiles %d  (%s; must be ERR-244)" % (
        sum(kinds.values()), ", ".join("%s %d" % kv for kv in kinds.most_common()) or "none")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("build")
    ap.add_argument("work")
    ap.add_argument("source", nargs="?", default="build/snapshot/mols")
    ap.add_argument("--list", action="store_true", help="print every differing structure")
    ap.add_argument("--limit", type=int, default=0, help="only the first N molfiles")
    args = ap.parse_args()
    os.makedirs(args.work, exist_ok=True)
    paths = sorted(glob.glob(os.path.join(args.source, "*.mol")))
    if args.limit:
        paths = paths[:args.limit]
    made = os.path.join(args.work, "written.json")
    if os.path.exists(made):
        with open(made) as f:
            files, settled = json.load(f)
    else:
        files = {v: [] for v in ("orig",) + VERSIONS}
        settled = {}
        with multiprocessing.Pool(3) as pool:
            for key, written, ok in pool.imap(write_versions, [(p, args.work, i, False) for i, p in enumerate(paths)],
                                              chunksize=20):
                settled[key] = ok
                for v, target in written.items():
                    files[v].append(target)
        with open(made, "w") as f:
            json.dump([files, settled], f)
    if any(v not in files for v in DRAWN_VERSIONS):
        # A WORK_DIR written before some versions were added: the versions
        # drawn alone are written again, the conformers kept.
        for v in DRAWN_VERSIONS:
            files[v] = []
        for i, p in enumerate(paths):
            _, written, _ = write_versions((p, args.work, i, True))
            for v, target in written.items():
                files[v].append(target)
        with open(made, "w") as f:
            json.dump([files, settled], f)
    answers = host_answers([f for v in files for f in files[v]], args.build)
    for v in VERSIONS:
        if v == "rcsb_shortcut":
            print(shortcut_summary(files[v], answers, args.list))
            continue
        kinds, open_kinds = Counter(), Counter()
        for target in files[v]:
            key = os.path.basename(target).rsplit(".", 2)[0]
            before = answers.get(key + "|orig")
            after = answers.get(key + "|" + v)
            if before is None:
                continue
            same = after is not None and (after == before if v != "3d" else after[:3] == before[:3])
            if same:
                continue
            k = kind(before, after)
            if v == "3d" and not settled.get(key):
                open_kinds[k] += 1
                continue
            kinds[k] += 1
            if args.list:
                print("%s\t%s\t%s\t->\t%s" % (v, key, " | ".join(before[:3]),
                                              " | ".join(after[:3]) if after else "missing"))
        summary = ", ".join("%s %d" % kv for kv in kinds.most_common()) or "none"
        extra = ("\n  drawings that leave a configuration open, given one in space: %d (%s)"
                 % (sum(open_kinds.values()), ", ".join("%s %d" % kv for kv in open_kinds.most_common()) or "none")
                 if v == "3d" else "")
        print("%s: molfiles %d  differing answers: %d  (%s)%s" % (v, len(files[v]), sum(kinds.values()),
                                                                 summary, extra))


if __name__ == "__main__":
    sys.exit(main())

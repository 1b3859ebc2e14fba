#!/usr/bin/env python3
"""Names 3D molfiles as Open Babel writes them and compares each answer with
the name of a 2D drawing of the same stereoisomer.

The structures are the stereo SMILES (with @, / or \\) of the snapshot
tables in ../shared/data/names and of the CIP suite.  Each is embedded in
3D by RDKit with every hydrogen atom (fixed seed), the stereo of that
conformer is taken from its coordinates, and the conformer is turned at
random (ORIENTATIONS turns each, fixed seed) and written by Open Babel's
molfile writer as it writes by default (wedge and hash marks on 3D files).
The expected answer is the name the same build gives a 2D drawing of the
conformer's stereoisomer, its atoms in the same order (RDKit's 2D layout and
wedges, the atom block written as ../shared/tools/mkmol.py writes it); a
structure whose 2D drawing does not read back as that stereoisomer is left
out.

Every 3D answer falls in one class:
  right    the same name as the 2D drawing
  error    an error text
  fewer    the same name but for descriptors left out (note 1 says so)
  more     the same name with descriptors the 2D drawing leaves out (centres
           Open Babel marks that the 2D drawing does not: a phosphine)
  wrong    any other name: another stereoisomer, or another name altogether

  /usr/bin/python3 scripts/stereo_3d_check.py BUILD_DIR WORK_DIR \\
      [--sample N] [--orientations 30] [--seed 1] [--list FILE]
      [--writer openbabel|rdkit] [--without-h] [--clear-marks] [--smiles FILE]

--writer rdkit writes each turned conformer with RDKit's molfile writer
instead, --without-h writes it without its hydrogen atoms (RDKit's writer
only), and --clear-marks sets the stereo field of every bond line to 0 (no
wedge, hash, wavy or "either" mark): the files other programs write from a
model without marks.  --smiles FILE adds the structures of FILE (lines of
id, a tab and a stereo SMILES) to those of the tables, after the sample is
drawn: a family of one kind of centre measured with the rest.

BUILD_DIR holds lexorin and dict/.  WORK_DIR receives the molfiles; the
embedded conformers are kept there (conformers.sdf) so that a second build
is measured on the same files.  --sample N takes N structures at random
(seeded); --list writes every answer that is not right."""

import argparse
import math
import os
import random
import re
import subprocess
import sys

from rdkit import Chem
from rdkit import RDLogger
from rdkit.Chem import AllChem
from rdkit.Geometry import Point3D

HERE = os.path.dirname(os.path.abspath(__file__))
SHARED = os.path.join(HERE, "..", "..", "shared")
sys.path.insert(0, os.path.join(SHARED, "tools"))
import mkmol  # noqa: E402  (the atom block as the snapshot's drawings have it)
from rdkit.Chem import rdDepictor  # noqa: E402

RDLogger.DisableLog("rdApp.*")
TABLES = [("names/pubchem_names.tsv", 1), ("names/opsin_names.tsv", 1), ("cip/cip_suite_smiles.tsv", 1)]
# The drawn atoms a molfile may hold for the naming (the reduction of
# plain hydrogen atoms takes it down to the model's 125).
MOST_ATOMS = 999
# A descriptor group of a name: "(S)", "(2R,3S)", "(E)", "(1'R,2Z)" ...
DESCRIPTORS = re.compile(r"\(((?:[0-9a-z']*[RSEZ],)*[0-9a-z']*[RSEZ])\)-?")


def stereo_smiles(shared):
    seen, out = set(), []
    for table, column in TABLES:
        with open(os.path.join(shared, "data", table)) as f:
            next(f)
            for line in f:
                cols = line.rstrip("\n").split("\t")
                if len(cols) <= column:
                    continue
                smi = cols[column]
                if not re.search(r"[@/\\]", smi) or smi in seen:
                    continue
                seen.add(smi)
                out.append((cols[0], smi))
    return out


def embed(smi, seed):
    """The molecule with every hydrogen atom and a 3D conformer whose stereo
    is read from its coordinates, or None."""
    mol = Chem.MolFromSmiles(smi)
    if mol is None or mol.GetNumAtoms() == 0:
        return None
    mol = Chem.AddHs(mol)
    if mol.GetNumAtoms() > MOST_ATOMS:
        return None
    params = AllChem.ETKDGv3()
    params.randomSeed = seed
    params.maxIterations = 200
    if AllChem.EmbedMolecule(mol, params) != 0:
        return None
    Chem.AssignStereochemistryFrom3D(mol)
    return mol


def rotation(rng):
    """A random rotation matrix (uniform unit quaternion)."""
    u1, u2, u3 = rng.random(), rng.random(), rng.random()
    a, b = math.sqrt(1 - u1), math.sqrt(u1)
    w, x, y, z = a * math.sin(2 * math.pi * u2), a * math.cos(2 * math.pi * u2), \
        b * math.sin(2 * math.pi * u3), b * math.cos(2 * math.pi * u3)
    return [[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
            [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
            [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]]


def turned_block(mol, m, without_h=False):
    work = Chem.Mol(mol)
    if without_h:
        work = Chem.RemoveHs(work)
    conf = work.GetConformer()
    for i in range(work.GetNumAtoms()):
        p = conf.GetAtomPosition(i)
        v = (p.x, p.y, p.z)
        conf.SetAtomPosition(i, Point3D(*(sum(m[r][c] * v[c] for c in range(3)) for r in range(3))))
    return Chem.MolToMolBlock(work)


def cleared_marks(text):
    """The molfile with the stereo field of every bond line set to 0."""
    lines = text.split("\n")
    if len(lines) < 4:
        return text
    counts = lines[3]
    try:
        atoms, bonds = int(counts[0:3]), int(counts[3:6])
    except ValueError:
        return text
    for i in range(4 + atoms, min(4 + atoms + bonds, len(lines))):
        line = lines[i].ljust(12)
        lines[i] = line[:9] + "  0" + line[12:]
    return "\n".join(lines)


def name_all(build, files):
    out = {}
    for k in range(0, len(files), 400):
        res = subprocess.run([os.path.join(build, "lexorin"), "-d", os.path.join(build, "dict")] + files[k:k + 400],
                             capture_output=True, text=True, errors="replace")
        for line in res.stdout.splitlines():
            f = line.split("\t")
            if len(f) >= 6:
                out[f[0]] = (f[1], f[2], f[5])
    return out


def descriptors(name):
    found = []
    for group in DESCRIPTORS.findall(name):
        found.extend(group.split(","))
    return sorted(found)


def classify(got, want):
    if got[1] == want[1]:
        return "right"
    if got[1].startswith("ERR-"):
        return "error"
    if DESCRIPTORS.sub("", got[1]) == DESCRIPTORS.sub("", want[1]):
        g, w = descriptors(got[1]), descriptors(want[1])
        if within(g, w):
            return "fewer"
        if within(w, g):
            return "more"
    return "wrong"


def within(a, b):
    """Every descriptor of a is one of b (each counted once)."""
    rest = list(b)
    for d in a:
        if d not in rest:
            return False
        rest.remove(d)
    return True


def drawing_2d(mol):
    """The 2D molfile of the conformer's stereoisomer, heavy atoms in the
    conformer's order, or None when it does not read back as that isomer."""
    flat = Chem.RemoveHs(mol)
    want = Chem.MolToSmiles(flat)
    flat = Chem.Mol(flat)
    flat.RemoveAllConformers()
    rdDepictor.Compute2DCoords(flat)
    block, _ = mkmol.fix_atom_block(Chem.MolToMolBlock(flat), flat)
    # The double bonds the conformer leaves open are drawn "either", as
    # Open Babel writes them from the conformer.
    block, _ = mkmol.mark_unspecified_double_bonds(block, flat)
    back = Chem.MolFromMolBlock(block)
    if back is None or Chem.MolToSmiles(back) != want:
        return None
    return block


def prepare(args):
    """Writes the conformers (once), the turned molfiles and the 2D
    drawings; the index of (file id, structure id, path)."""
    from openbabel import pybel
    pybel.ob.obErrorLog.SetOutputLevel(0)
    os.makedirs(args.work, exist_ok=True)
    sdf = os.path.join(args.work, "conformers.sdf")
    if not os.path.exists(sdf):
        structures = stereo_smiles(args.shared)
        if args.sample and args.sample < len(structures):
            structures = random.Random(args.seed).sample(structures, args.sample)
        if args.smiles:
            with open(args.smiles) as f:
                structures += [tuple(line.rstrip("\n").split("\t")[:2]) for line in f
                               if line.strip() and not line.startswith("#")]
        writer = Chem.SDWriter(sdf)
        skipped = flat = 0
        for sid, smi in structures:
            mol = embed(smi, args.seed)
            if mol is None:
                skipped += 1
                continue
            if drawing_2d(mol) is None:
                flat += 1
                continue
            mol.SetProp("_Name", sid)
            writer.write(mol)
        writer.close()
        print("structures: %d, not embedded: %d, no faithful 2D drawing: %d" % (len(structures), skipped, flat),
              file=sys.stderr)
    mols3d = os.path.join(args.work, "mols3d")
    mols2d = os.path.join(args.work, "mols2d")
    index = []
    rng = random.Random(args.seed)
    os.makedirs(mols3d, exist_ok=True)
    os.makedirs(mols2d, exist_ok=True)
    for mol in Chem.SDMolSupplier(sdf, removeHs=False):
        if mol is None:
            continue
        # A double bond that the SMILES leaves open is written "either";
        # the conformer gives it a configuration, which the files keep.
        for b in mol.GetBonds():
            if b.GetBondDir() == Chem.BondDir.EITHERDOUBLE or b.GetStereo() == Chem.BondStereo.STEREOANY:
                b.SetBondDir(Chem.BondDir.NONE)
                b.SetStereo(Chem.BondStereo.STEREONONE)
            if b.HasProp("_UnknownStereo"):
                b.ClearProp("_UnknownStereo")
        Chem.AssignStereochemistryFrom3D(mol)
        sid = mol.GetProp("_Name")
        path2d = os.path.join(mols2d, sid + ".mol")
        if not os.path.exists(path2d):
            block = drawing_2d(mol)
            if block is None:
                continue
            with open(path2d, "w") as f:
                f.write(block)
        for t in range(args.orientations):
            fid = "%s_t%02d" % (sid, t)
            path = os.path.join(mols3d, fid + ".mol")
            block = turned_block(mol, rotation(rng), args.without_h)
            if not os.path.exists(path):
                text = block if args.writer == "rdkit" else pybel.readstring("mol", block).write("mol")
                if args.clear_marks:
                    text = cleared_marks(text)
                lines = text.split("\n")
                lines[0] = fid
                with open(path, "w") as f:
                    f.write("\n".join(lines))
            index.append((fid, sid, path))
    return index, mols2d


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("build")
    ap.add_argument("work")
    ap.add_argument("--sample", type=int, default=0)
    ap.add_argument("--orientations", type=int, default=30)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--shared", default=SHARED)
    ap.add_argument("--list")
    ap.add_argument("--writer", choices=("openbabel", "rdkit"), default="openbabel")
    ap.add_argument("--without-h", action="store_true")
    ap.add_argument("--clear-marks", action="store_true")
    ap.add_argument("--smiles")
    args = ap.parse_args()

    index, mols2d = prepare(args)
    names3d = name_all(args.build, [p for _, _, p in index])
    files2d = sorted(os.path.join(mols2d, f) for f in os.listdir(mols2d) if f.endswith(".mol"))
    names2d = name_all(args.build, files2d)

    counts = {"right": 0, "error": 0, "fewer": 0, "more": 0, "wrong": 0}
    noted = 0
    per_structure = {}
    listing = []
    for fid, sid, _ in index:
        want = names2d.get(sid)
        got = names3d.get(fid)
        if want is None or got is None or want[1].startswith("ERR-"):
            continue  # no 2D answer to compare with
        c = classify(got, want)
        counts[c] += 1
        if "1: Please note" in got[2]:
            noted += 1
        per_structure.setdefault(sid, set()).add(c)
        if c != "right":
            listing.append("%s\t%s\t%s\t%s" % (fid, c, got[1], want[1]))
    total = sum(counts.values())
    print("files compared: %d (structures %d, %d orientations each)" % (total, len(per_structure), args.orientations))
    for c in ("right", "wrong", "error", "fewer", "more"):
        print("  %-6s %6d  %5.2f%%" % (c, counts[c], 100.0 * counts[c] / max(total, 1)))
    print("  with note 1: %d" % noted)
    print("structures with any wrong answer: %d, with any error: %d" %
          (sum(1 for s in per_structure.values() if "wrong" in s),
           sum(1 for s in per_structure.values() if "error" in s)))
    if args.list:
        with open(args.list, "w") as f:
            f.write("\n".join(listing) + "\n")


if __name__ == "__main__":
    main()

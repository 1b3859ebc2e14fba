#!/usr/bin/python3
"""Measures the naming of structures whose ring systems are fused systems and
monocycles, on the PubChem name table of ../shared/data/names.

    /usr/bin/python3 scripts/measure_fused.py [BUILD_DIR]

A row is in scope when it has at least one fused ring system (rings sharing
bonds only: no spiro atom, no bridge) and every other ring system is a
monocycle or such a fused system.  Rows that end with error 250 (no
dictionary record for a ring system) are counted apart, and their fused ring
systems listed by frequency.  Every other row in scope is named and both its
names are read back with OPSIN (../shared/tools/roundtrip.py).  Prints the
counts, the ten most frequent missing ring systems and the failing rows.
"""
import collections
import os
import subprocess
import sys

from rdkit import Chem
from rdkit import RDLogger

RDLogger.DisableLog("rdApp.*")
here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)
build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build")
shared = os.path.join(root, "..", "shared")
table = os.path.join(shared, "data", "names", "pubchem_names.tsv")
work = os.path.join(build, "measure_fused")
os.makedirs(work, exist_ok=True)


def ring_systems(mol):
    rings = [set(r) for r in mol.GetRingInfo().AtomRings()]
    systems = []
    for r in rings:
        merged = [s for s in systems if s[0] & r]
        atoms, members = set(r), [r]
        for s in merged:
            atoms |= s[0]
            members += s[1]
            systems.remove(s)
        systems.append((atoms, members))
    return systems


def is_fused(members):
    for i in range(len(members)):
        for j in range(i + 1, len(members)):
            shared_atoms = len(members[i] & members[j])
            if shared_atoms not in (0, 2):
                return False
    return True


def scaffold(mol, atoms):
    """The ring system alone, as a SMILES of its ring atoms and ring bonds."""
    em = Chem.RWMol()
    index = {}
    for a in sorted(atoms):
        at = mol.GetAtomWithIdx(a)
        index[a] = em.AddAtom(Chem.Atom(at.GetAtomicNum()))
    for b in mol.GetBonds():
        i, j = b.GetBeginAtomIdx(), b.GetEndAtomIdx()
        if i in index and j in index and b.IsInRing():
            em.AddBond(index[i], index[j], Chem.BondType.SINGLE)
    return Chem.MolToSmiles(em.GetMol())


rows = []
with open(table) as f:
    next(f)
    for line in f:
        cid, smiles, _ = line.rstrip("\n").split("\t")[:3]
        mol = Chem.MolFromSmiles(smiles)
        if mol is None:
            continue
        systems = ring_systems(mol)
        fused = [s for s in systems if len(s[1]) > 1]
        if not fused or not all(is_fused(s[1]) for s in fused):
            continue
        rows.append((cid, smiles, [scaffold(mol, s[0]) for s in fused]))

smi = os.path.join(work, "scope.smi")
with open(smi, "w") as f:
    for cid, smiles, _ in rows:
        f.write(f"{smiles}\t{cid}\n")
mols = os.path.join(work, "mols")
subprocess.run(["/usr/bin/python3", os.path.join(shared, "tools", "mkmol.py"), "-o", mols, "--quiet", smi],
               check=True)
names = {}
ids = [cid for cid, _, _ in rows if os.path.exists(os.path.join(mols, cid + ".mol"))]
for k in range(0, len(ids), 200):
    batch = [os.path.join(mols, cid + ".mol") for cid in ids[k:k + 200]]
    out = subprocess.run(["timeout", "600", os.path.join(build, "lexorin"), "-d", os.path.join(build, "dict")] + batch,
                         capture_output=True, text=True).stdout
    for line in out.splitlines():
        parts = line.split("\t")
        if len(parts) >= 4:
            names[os.path.basename(parts[0])[:-4] if parts[0].endswith(".mol") else parts[0]] = (parts[2], parts[3])

missing = collections.Counter()
check = []
other_stage = []
for cid, smiles, scaffolds in rows:
    house, cas = names.get(cid, ("(no output)", ""))
    if house.startswith("ERR-250"):
        for s in set(scaffolds):
            missing[s] += 1
        continue
    if house.startswith("ERR-349"):
        other_stage.append(cid)
        continue
    check.append((cid, smiles, house, cas))

rt_in = os.path.join(work, "roundtrip_in.tsv")
with open(rt_in, "w") as f:
    for cid, smiles, house, cas in check:
        f.write(f"{cid}\th\t{smiles}\t{house}\n{cid}\tc\t{smiles}\t{cas}\n")
rt_out = os.path.join(work, "roundtrip_out.tsv")
subprocess.run(["/usr/bin/python3", os.path.join(shared, "tools", "roundtrip.py"), "--cols", "1,3,4", "--no-header",
                "-o", rt_out, rt_in], check=True, capture_output=True)
good = collections.defaultdict(int)
constitution = collections.defaultdict(int)
with open(rt_out) as f:
    for line in f:
        p = line.rstrip("\n").split("\t")
        if len(p) > 3 and p[1] == "parsed" and p[2] == "same":
            constitution[p[0]] += 1
            if p[3] == "same":
                good[p[0]] += 1
right = [c for c in check if good[c[0]] >= 2]
named = [c for c in check if not c[2].startswith("ERR-")]
errors = collections.Counter(c[2][:7] for c in check if c[2].startswith("ERR-"))
stereo_only = [c for c in named if good[c[0]] < 2 and constitution[c[0]] >= 2]
print(f"rows with fused ring systems (and monocycles): {len(rows)}")
print(f"  ending in 250 (a ring system without a dictionary record): {sum(1 for c, _, _ in rows if names.get(c, ('',))[0].startswith('ERR-250'))}")
print(f"  ending in 349 (a naming stage of another issue): {len(other_stage)}")
print(f"  measured: {len(check)}, both names read back as the same structure: {len(right)}"
      f" ({100.0 * len(right) / max(1, len(check)):.1f}%)")
print(f"  of these named without an error: {len(named)}; both names right: {len(right)}"
      f" ({100.0 * len(right) / max(1, len(named)):.1f}%); same constitution, other stereo: {len(stereo_only)};"
      f" constitution wrong or unreadable: {len(named) - len(right) - len(stereo_only)}")
print("  errors of the measured rows: " + ", ".join(f"{e} {n}" for e, n in errors.most_common()))
print("most frequent ring systems without a record:")
for s, n in missing.most_common(10):
    print(f"  {n:4d}  {s}")
print("failing rows:")
for cid, smiles, house, cas in named:
    if constitution[cid] < 2:
        print(f"  {cid}\t{smiles}\t{house}\t{cas}")
print("rows right but for stereo:")
for cid, smiles, house, cas in stereo_only:
    print(f"  {cid}\t{smiles}\t{house}")

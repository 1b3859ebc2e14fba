"""Rows of a structure table (id, SMILES, ...) whose ring systems are all
monocycles, bridged (von Baeyer) bicycles and tricycles or spiro systems,
with at least one that is not a monocycle.

    /usr/bin/python3 scripts/ring_kinds.py TABLE.tsv > selected.tsv

Kinds, by ring system: a system of one ring is a monocycle; of two rings,
spiro when one atom has four ring bonds, bridged when the two smallest rings
share three atoms or more (or two, with three atoms or fewer outside them in
the smaller ring, as bicyclo[4.1.0]heptane), fused otherwise; of three rings,
dispiro when two atoms have four ring bonds and none three, bridged when no
atom has four and two of the smallest rings share three atoms or more, fused
or mixed otherwise.  Output: id, SMILES, the kinds met.
"""
import sys

from rdkit import Chem, RDLogger

RDLogger.DisableLog('rdApp.*')


def ring_systems(mol):
    systems = []
    for ring in (set(r) for r in mol.GetRingInfo().AtomRings()):
        joined = [s for s in systems if any(ring & r for r in s)]
        merged = [ring]
        for s in joined:
            merged += s
            systems.remove(s)
        systems.append(merged)
    return systems


def kind(mol, rings):
    atoms = set().union(*rings)
    bonds = sum(1 for b in mol.GetBonds() if b.GetBeginAtomIdx() in atoms and b.GetEndAtomIdx() in atoms)
    rank = bonds - len(atoms) + 1
    if rank == 1:
        return 'mono'
    degree = [sum(1 for n in mol.GetAtomWithIdx(a).GetNeighbors() if n.GetIdx() in atoms) for a in atoms]
    if rank == 2:
        if 4 in degree:
            return 'spiro'
        shared = len(rings[0] & rings[1])
        outside = min(len(rings[0]), len(rings[1])) - shared
        return 'bridged' if shared >= 3 or outside < 3 else 'fused'
    if rank == 3:
        fours, threes = degree.count(4), degree.count(3)
        if fours == 2 and threes == 0:
            return 'spiro'
        if fours == 0:
            if any(len(a & b) >= 3 for i, a in enumerate(rings) for b in rings[i + 1:]):
                return 'bridged'
            return 'fused'
        return 'mixed'
    return 'larger'


def main():
    for line in open(sys.argv[1]):
        fields = line.rstrip('\n').split('\t')
        if len(fields) < 2 or fields[0] == 'id':
            continue
        mol = Chem.MolFromSmiles(fields[1])
        if mol is None:
            continue
        kinds = [kind(mol, rs) for rs in ring_systems(mol)]
        if kinds and all(k in ('mono', 'bridged', 'spiro') for k in kinds) and any(k != 'mono' for k in kinds):
            print(f"{fields[0]}\t{fields[1]}\t{'+'.join(sorted(set(kinds)))}")


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""group_valence_family.py DICT OUT.tsv : one structure per group record that holds P, As,
Sb, Bi, S, Se, Te or a halogen atom: the record's atoms, a phenyl group on
the attachment atom (when the record has one), methyl groups on the required
links, optional atoms and links left out; then per such atom of the record a
variant with two more hydrogen atoms on it (the drawn valence raised by 2).
Lines: SMILES <TAB> id <TAB> kind (plain | raised)."""
import re, sys
from rdkit import Chem
from rdkit import RDLogger
RDLogger.DisableLog('rdApp.*')
s = open(sys.argv[1]).read()
recs = re.findall(r'group code=(\d+) name=(\w+) text="([^"]*)"\n(.*?)\nend', s, re.S)
lam = {'P', 'As', 'Sb', 'Bi', 'S', 'Se', 'Te', 'Cl', 'Br', 'I'}
out = open(sys.argv[2], 'w')
seen = set()
for k, (code, name, text, body) in enumerate(recs):
    atoms, links, attach, bonds = {}, {}, None, []
    for line in body.split('\n'):
        w = line.split()
        if not w: continue
        if w[0] == 'atom':
            if 'optional' in w: continue
            atoms[w[1]] = w[2]
        elif w[0] == 'attach':
            if 'optional' not in w: attach = w[1]
            else: attach = w[1]  # an optional attachment: use it too
        elif w[0] == 'link':
            if 'optional' in w or 'test' in w: continue
            links[w[1]] = 'C'
        elif w[0] == 'bond':
            bonds += w[1:]
    if not any(e in lam for e in atoms.values()): continue
    m = Chem.RWMol()
    idx = {}
    for n, e in atoms.items():
        a = Chem.Atom(Chem.GetPeriodicTable().GetAtomicNumber(e)); a.SetNoImplicit(False)
        idx[n] = m.AddAtom(a)
    for n in links: idx[n] = m.AddAtom(Chem.Atom(6))
    ring = None
    if attach:
        ph = Chem.MolFromSmiles('c1ccccc1')
        base = m.GetNumAtoms()
        m.InsertMol(ph)
        idx[attach] = base
    ok = True
    for b in bonds:
        mm = re.match(r'(\w+)([-=#])(\w+)$', b)
        if not mm: ok = False; break
        x, o, y = mm.groups()
        if x not in idx or y not in idx: continue
        m.AddBond(idx[x], idx[y], {'-': Chem.BondType.SINGLE, '=': Chem.BondType.DOUBLE, '#': Chem.BondType.TRIPLE}[o])
    if not ok: continue
    try:
        mol = m.GetMol(); Chem.SanitizeMol(mol)
        smi = Chem.MolToSmiles(mol)
    except Exception:
        continue
    if '.' in smi or smi in seen: continue
    seen.add(smi)
    out.write(f'{smi}\trec{k}\tplain\n')
    for n, e in atoms.items():
        if e not in lam: continue
        mol2 = Chem.RWMol(mol)
        a = mol2.GetAtomWithIdx(idx[n])
        a.SetNumExplicitHs(a.GetTotalNumHs() + 2); a.SetNoImplicit(True)
        try:
            Chem.SanitizeMol(mol2)
            smi2 = Chem.MolToSmiles(mol2)
        except Exception:
            continue
        if smi2 in seen: continue
        seen.add(smi2)
        out.write(f'{smi2}\trec{k}_{n}_h2\traised\n')

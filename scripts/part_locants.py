#!/usr/bin/python3
"""Diamines, diamides, diesters and disulfonamides whose numbering their
parts or the prefixes on their nitrogens decide, each drawn in several atom
orders: one answer, one locants column, and do the name and the locants
column place every descriptor, N prefix and part at the same atom?

TABLE is a TSV of `family<TAB>SMILES[<TAB>expected house name]` lines (#
starts a comment; the expected name without markup, "N4-ethyl" for a
superscript locant).  `n_substituent_family.tsv` and `class_part_family.tsv`
hold the two families.  Every structure is drawn in DRAWINGS atom orders
(those of order_table.py; the permutation from each drawing's atoms to the
structure's is kept and checked against the molfile), named with the build's
host, and every house and CAS name is read back with OPSIN.

The principal groups are the open-chain amine nitrogens, the amide and
sulfonamide nitrogens and the ester oxygens.  A group's parent atom is the
first atom with a locant on the shortest path from its nitrogen or oxygen to
another group's (the ring atom that carries a carboxamide, the chain carbon
of a chain amide, the CH2 next to a succinate's carboxy carbon).  Per
structure it counts:

  * more-answers, more-names: more than one answer (notes included), or more
    than one pair of names, over the drawings;
  * more-columns: more than one locants column once each drawing's column is
    mapped back to the structure's atoms (columns that an automorphism of the
    structure turns into each other count as one);
  * other-structure, not-read, error, stereo-missing: read-back faults of the
    distinct names of either style;
  * descriptor: a drawing whose leading "(1R,2S)-" descriptor stands, by the
    locants column, on a parent atom that RDKit's CIP labeler labels
    otherwise (a descriptor without a locant: the one stereocentre), or
    whose leading "(2Z,4E)-" descriptor at locant k stands on a double bond
    (between the atoms of locants k and k+1, or for a ring's closing bond
    of k and another locant) that it labels otherwise;
  * n-prefix: a drawing whose house name cites at N, N' or N-superscript-x
    prefixes that the nitrogen of that group (N at the lowest suffix locant,
    N' the next; Nx at parent locant x) does not carry;
  * part-order: every group carries a part (ester, amide or sulfonamide
    substituents) and the part whose word comes first alphabetically
    ("dimethylamide" before "ethylamide", "ethyl ester" before "methyl
    ester") stands at the higher locant in a drawing's column;
  * wrong-name: a drawing's house name is not the expected one.

Every fault is listed in OUT/faults.tsv (structure, fault, drawing, detail).

The guards that hold are those of tests/unit/name_locants.h
(`ParentStereoFaults`, `NitrogenPrefixFaults`): the end-to-end and
atom-order tests fail on them, with the stereo library's labels.  This
script checks the same things on families, with RDKit's, as a measurement
to compare builds; a fault it finds belongs in those tables once mended.

  /usr/bin/python3 scripts/part_locants.py --build build --out /tmp/pl scripts/n_substituent_family.tsv [--drawings 10]
"""
import argparse
import collections
import itertools
import os
import re
import subprocess
import sys

from family_names import TOOLS, atom_orders, host_fields, outside_brackets, read_back, read_back_kind
from rdkit import Chem
from rdkit import RDLogger
from rdkit.Chem import rdCIPLabeler

RDLogger.DisableLog("rdApp.*")

Row = collections.namedtuple("Row", "id smiles family")
KEYS = ["more-answers", "more-names", "more-columns", "other-structure", "not-read", "error", "stereo-missing",
        "descriptor", "n-prefix", "part-order", "wrong-name"]
# The heteroatom of each principal group kind and the atom it hangs on.
GROUPS = [
    ("amine", Chem.MolFromSmarts("[NX3;!R;!$(N[#6,#16]=[O,S]);!$(N[!#6;!#1])]")),
    ("amide", Chem.MolFromSmarts("[NX3;!R][CX3;!R](=O)")),
    ("sulfonamide", Chem.MolFromSmarts("[NX3;!R][SX4](=O)(=O)")),
    ("ester", Chem.MolFromSmarts("[OX2;!R]([#6])[CX3;!R](=O)")),
]
MULTIPLIERS = {1: "", 2: "di", 3: "tri", 4: "tetra"}
# An N locant of the parent as the host writes it: #N!, #N!', #N!%4&.
N_LOC = r"#N!(?:'+|%[0-9a-z']+&)?"
N_PREFIX = re.compile(r"((?:%s,)*%s)-(di|tri|tetra)?([a-z]+?)(?=-|$)" % (N_LOC, N_LOC), re.I)


def load(path):
    out = []
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cols = line.split("\t")
            if Chem.MolFromSmiles(cols[1]) is None:
                raise ValueError("bad SMILES %s" % cols[1])
            out.append((cols[0], cols[1], cols[2] if len(cols) > 2 else ""))
    return out


def drawings(smi, count, seed):
    """The structure in COUNT atom orders (those of order_smiles), each with
    perm: drawing atom -> structure atom."""
    m = Chem.MolFromSmiles(smi)
    out = []
    for o in atom_orders(m.GetNumAtoms(), count, seed)[:count]:
        rm = Chem.RenumberAtoms(m, o)
        d = Chem.MolToSmiles(rm, canonical=False)
        written = [int(x) for x in rm.GetProp("_smilesAtomOutputOrder").strip("[],").split(",")]
        out.append((d, [o[w] for w in written]))
    return out


def same_graph(drawn, struct, perm):
    """Does perm carry every atom and bond of the drawn molfile onto the
    structure?"""
    if drawn is None or drawn.GetNumAtoms() != struct.GetNumAtoms() or len(set(perm)) != len(perm):
        return False
    for a in drawn.GetAtoms():
        if a.GetAtomicNum() != struct.GetAtomWithIdx(perm[a.GetIdx()]).GetAtomicNum():
            return False
    for b in drawn.GetBonds():
        if struct.GetBondBetweenAtoms(perm[b.GetBeginAtomIdx()], perm[b.GetEndAtomIdx()]) is None:
            return False
    return drawn.GetNumBonds() == struct.GetNumBonds()


def cip(mol):
    """The R/S labels of RDKit's CIP labeler, {atom: label}; the E/Z labels
    of the double bonds stay on the bonds (see bond_labels)."""
    rdCIPLabeler.AssignCIPLabels(mol)
    return {a.GetIdx(): a.GetProp("_CIPCode") for a in mol.GetAtoms() if a.HasProp("_CIPCode")}


def bond_labels(mol):
    """{(atom, atom): "E" or "Z"} of the double bonds that cip() labelled."""
    return {(b.GetBeginAtomIdx(), b.GetEndAtomIdx()): b.GetProp("_CIPCode").upper() for b in mol.GetBonds()
            if b.HasProp("_CIPCode") and b.GetProp("_CIPCode").upper() in ("E", "Z")}


def branch(mol, root, block):
    seen, todo = {root}, [root]
    while todo:
        for n in mol.GetAtomWithIdx(todo.pop()).GetNeighbors():
            if n.GetIdx() not in seen and n.GetIdx() != block:
                seen.add(n.GetIdx())
                todo.append(n.GetIdx())
    return seen


def alkyl_name(mol, root, block):
    """The prefix name of the substituent at ROOT (away from BLOCK)."""
    atoms = branch(mol, root, block)
    r = mol.GetAtomWithIdx(root)
    carbons = [i for i in atoms if mol.GetAtomWithIdx(i).GetAtomicNum() == 6]
    arom = [i for i in atoms if mol.GetAtomWithIdx(i).GetIsAromatic()]
    side = len([n for n in r.GetNeighbors() if n.GetIdx() in atoms])
    if len(carbons) != len(atoms):
        return "C%dX" % len(carbons)
    if r.GetIsAromatic() and len(atoms) == 6:
        return "phenyl"
    if len(arom) == 6 and len(atoms) == 7:
        return "benzyl"
    if arom:
        return "C%dar" % len(atoms)
    if len(atoms) == 3 and side == 2:
        return "isopropyl"
    if len(atoms) == 4 and side == 3:
        return "tert-butyl"
    plain = {1: "methyl", 2: "ethyl", 3: "propyl", 4: "butyl", 5: "pentyl"}
    if len(atoms) in plain and all(mol.GetAtomWithIdx(i).GetDegree() <= 2 for i in atoms if i != root):
        return plain[len(atoms)]
    return "C%d" % len(atoms)


def principal_groups(mol):
    """[(kind, heteroatom, central atom, [part names])]: the central atom is
    the carbonyl carbon or sulfur, or for an amine the neighbour towards the
    other groups (filled in by group_paths)."""
    found = {}
    for kind, q in GROUPS:
        for m in mol.GetSubstructMatches(q):
            if m[0] not in found:
                found[m[0]] = (kind, m[0], m[-2] if kind == "ester" else (m[1] if kind != "amine" else None))
    return [found[k] for k in sorted(found)]


def group_paths(mol, groups):
    """For each group: its path from its heteroatom to the nearest other
    group's heteroatom, its central atom and its parts."""
    out = []
    for kind, het, central in groups:
        paths = [Chem.GetShortestPath(mol, het, g[1]) for g in groups if g[1] != het]
        if not paths:
            continue
        path = min(paths, key=len)
        if central is None:
            central = path[1]
        parts = sorted(alkyl_name(mol, n.GetIdx(), het) for n in mol.GetAtomWithIdx(het).GetNeighbors()
                       if n.GetIdx() != central and n.GetAtomicNum() > 1)
        out.append((kind, het, central, parts, path))
    return out


def parent_atoms(mol, groups):
    """The atoms of the parent: those on the paths between the groups (their
    heteroatoms left out) and every ring system they touch."""
    atoms = set()
    for a, b in itertools.combinations([g[1] for g in groups], 2):
        atoms.update(Chem.GetShortestPath(mol, a, b)[1:-1])
    ri = mol.GetRingInfo()
    grow = True
    while grow:
        grow = False
        for ring in ri.AtomRings():
            if atoms & set(ring) and not set(ring) <= atoms:
                atoms.update(ring)
                grow = True
    return atoms - set(g[1] for g in groups)


def locant_key(loc):
    m = re.match(r"(\d+)(.*)", loc)
    return (int(m.group(1)), m.group(2)) if m else (10 ** 6, loc)


def part_word(kind, parts):
    if kind == "ester":
        return " ".join(parts) + " ester"
    if len(set(parts)) == 1:
        return MULTIPLIERS.get(len(parts), "%d-" % len(parts)) + parts[0] + "amide"
    return "".join(parts) + "amide"


def n_prefixes(name):
    """{N designator: sorted prefix names} of the prefixes cited at the
    parent's nitrogens, outside every bracket."""
    cited = collections.defaultdict(list)
    text = outside_brackets(re.sub(r"^\([^)]*\)-", "", name), gap="~")
    for m in N_PREFIX.finditer(text):
        locs = re.findall(N_LOC, m.group(1))
        for loc in locs:
            cited[loc].append(m.group(3).lower())
    return {k: sorted(v) for k, v in cited.items()}


def check_n_prefixes(name, groups, column):
    """Why the N prefixes of the name do not stand on the nitrogens the
    column gives them, or None."""
    cited = n_prefixes(name)
    if not cited:
        return None
    at = {}
    for kind, het, central, parts, path in groups:
        loc = next((column[a] for a in path[1:] if column[a].strip()), "?")
        at.setdefault(loc, []).append(parts)
    order = sorted(at, key=locant_key)
    fixed, free = {}, []
    for d, parts in cited.items():
        sup = re.match(r"#N!%(.+)&$", d)
        if sup:
            fixed[d] = at.get(sup.group(1), [])
            continue
        rank = d.count("'")
        # N, N', N'' are the groups in the order of their locants; groups on
        # one atom (a methanediamine) may take either designator.
        flat = [(loc, p) for loc in order for p in at[loc]]
        if rank >= len(flat):
            return "%s: no such group" % d
        same = [p for loc, p in flat if loc == flat[rank][0]]
        if len(same) == 1:
            fixed[d] = [flat[rank][1]]
        else:
            free.append(d)
    for d, cands in fixed.items():
        if cited[d] not in cands:
            return "%s-%s on a group with %s" % (d, ",".join(cited[d]), "/".join(",".join(c) or "-" for c in cands)
                                               or "no group")
    if free:
        pool = [p for loc in order for p in at[loc] if len(at[loc]) > 1]
        if not any(all(cited[d] == p for d, p in zip(free, perm)) for perm in itertools.permutations(pool, len(free))):
            return "%s on groups %s" % (" ".join("%s-%s" % (d, ",".join(cited[d])) for d in free),
                                        " / ".join(",".join(p) or "-" for p in pool))
    # a group with prefixes that the name cites at no nitrogen
    cited_parts = sorted(x for v in cited.values() for x in v)
    carried = sorted(x for g in groups for x in g[3])
    if cited_parts != carried:
        return "name cites %s at N, the nitrogens carry %s" % (",".join(cited_parts), ",".join(carried))
    return None


def head_descriptors(name):
    """The descriptors of the groups that open a name: "(2Z,4E)-(2R,3S)-..."
    gives 2Z, 4E, 2R, 3S.  A bracket whose entries are not all descriptors
    is a prefix and ends the head."""
    items = []
    while True:
        m = re.match(r"^\(([^)]*)\)-", name)
        if not m or not all(re.match(r"^[0-9a-z']*[RSEZrs]$", i) for i in m.group(1).split(",")):
            return items
        items += m.group(1).split(",")
        name = name[m.end():]


def next_locant(loc):
    """The locant after LOC: "3" after "2", "3'" after "2'"; None after "4a"."""
    m = re.match(r"^(\d+)('*)$", loc)
    return "%d%s" % (int(m.group(1)) + 1, m.group(2)) if m else None


def check_double_bond(item, loc, label, bonds, parent, column):
    """Why the E/Z descriptor LABEL at LOC does not stand, by the column, on
    a double bond that RDKit labels so, or None.  The bond is the one
    between the atoms of locants k and k+1; where RDKit labels none such, a
    labelled double bond from an atom of locant k to an atom of another
    locant (a ring's bond that closes at k).  Bonds within the parent are
    taken first; a prefix's own atoms carry locants 1, 2, ... too."""
    at = lambda a: column[a].strip()
    nxt = next_locant(loc)
    found = [(ab, v) for ab, v in bonds.items() if sorted((at(ab[0]), at(ab[1]))) == sorted((loc, nxt))]
    if not found:
        found = [(ab, v) for ab, v in bonds.items()
                 if loc in (at(ab[0]), at(ab[1])) and at(ab[0]) and at(ab[1]) and at(ab[0]) != at(ab[1])]
    inside = [(ab, v) for ab, v in found if ab[0] in parent and ab[1] in parent]
    found = inside or found
    if not found:
        return "%s: no labelled double bond at locant %s" % (item, loc)
    if label not in [v for ab, v in found]:
        return "%s: %s" % (item, ", ".join("bond %d-%d is %s" % (ab[0] + 1, ab[1] + 1, v) for ab, v in found))
    return None


def check_descriptors(name, drawn_labels, parent, column, bonds=None):
    bad = []
    for item in head_descriptors(name):
        e = re.match(r"^([0-9a-z']+)([EZ])$", item)
        if e:
            why = check_double_bond(item, e.group(1), e.group(2), bonds or {}, parent, column)
            if why:
                bad.append(why)
            continue
        d = re.match(r"^([0-9a-z']*)([RS])$", item)
        if not d:
            continue
        loc, label = d.groups()
        if loc:
            atoms = [a for a in parent if column[a].strip() == loc]
        else:
            atoms = sorted(drawn_labels) if len(drawn_labels) == 1 else []
        if len(atoms) != 1:
            bad.append("%s: %d parent atoms" % (item, len(atoms)))
        elif drawn_labels.get(atoms[0], "").upper() != label:
            bad.append("%s: atom %d is %s" % (item, atoms[0] + 1, drawn_labels.get(atoms[0], "unlabelled")))
    return "; ".join(bad) or None


def strip_markup(name):
    return re.sub(r"[#!%&]|\$[abl]", "", name)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("tables", nargs="+")
    ap.add_argument("--build", default="build")
    ap.add_argument("--out", required=True)
    ap.add_argument("--drawings", type=int, default=10)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    structures, rows, perms = [], [], {}
    for table in args.tables:
        for fam, smi, expected in load(table):
            k = len(structures) + 1
            structures.append(("pl%04d" % k, fam, smi, expected))
            for j, (d, perm) in enumerate(drawings(smi, max(2, args.drawings), k)):
                rows.append(Row("pl%04d_%d" % (k, j), d, fam))
                perms[rows[-1].id] = perm
    smi_path = os.path.join(args.out, "drawings.smi")
    with open(smi_path, "w") as f:
        for r in rows:
            f.write("%s\t%s\n" % (r.smiles, r.id))
    mols = os.path.join(args.out, "mols")
    subprocess.run(["/usr/bin/python3", os.path.join(TOOLS, "mkmol.py"), "-o", mols, "--quiet", smi_path], check=True)
    answers = host_fields([os.path.join(mols, r.id + ".mol") for r in rows], args.build)
    names = {k: (v[1], v[2]) for k, v in answers.items()}
    rt = read_back(rows, names, args.out)
    by_key = collections.defaultdict(list)
    for r in rows:
        by_key[r.id.split("_")[0]].append(r)
    total = collections.Counter()
    per = collections.OrderedDict()
    drawn_faults = collections.Counter()
    read_kinds = collections.Counter()  # drawings whose house name opens with R/S, E/Z descriptors
    rep = open(os.path.join(args.out, "faults.tsv"), "w")
    rep.write("structure\tfamily\tsmiles\tfault\tdrawing\tdetail\n")
    for key, fam, smi, expected in structures:
        struct = Chem.MolFromSmiles(smi)
        autos = struct.GetSubstructMatches(struct, uniquify=False, useChirality=True, maxMatches=100000)
        struct_labels = cip(Chem.Mol(struct))
        faults = collections.defaultdict(list)
        full = collections.Counter()
        columns = collections.Counter()
        seen = set()
        for r in by_key[key]:
            res = answers.get(r.id, ("ERR-none",) * 5)
            full[(res[1], res[2], res[4])] += 1
            for style, col in (("H", 0), ("C", 1)):
                name = names.get(r.id, ("ERR-none", "ERR-none"))[col]
                if (style, name) not in seen:
                    seen.add((style, name))
                    kind = read_back_kind(name, rt.get("%s~%s" % (r.id, style), {}))
                    if kind:
                        faults[kind if kind in KEYS else "stereo-missing"].append((r.id, style + ": " + name))
            if res[0] != "0":
                continue
            house, column = res[1], res[3].split("_")
            drawn = Chem.MolFromMolFile(os.path.join(mols, r.id + ".mol"))
            perm = perms[r.id]
            if not same_graph(drawn, struct, perm) or len(column) != len(perm):
                faults["mapping"].append((r.id, "the drawing's atoms do not map onto the structure"))
                continue
            drawn_labels = cip(drawn)
            if {perm[a]: v for a, v in drawn_labels.items()} != struct_labels:
                faults["mapping"].append((r.id, "the molfile's CIP labels are not the structure's"))
            back = [""] * len(perm)
            for a, s in enumerate(perm):
                back[s] = column[a].strip()
            columns[min(tuple(back[m[i]] for i in range(len(back))) for m in autos)] += 1
            groups = group_paths(drawn, principal_groups(drawn))
            items = head_descriptors(house)
            read_kinds["R/S"] += any(re.match(r"^[0-9a-z']*[RS]$", i) for i in items)
            read_kinds["E/Z"] += any(re.match(r"^[0-9a-z']+[EZ]$", i) for i in items)
            why = check_descriptors(house, drawn_labels, parent_atoms(drawn, groups), column, bond_labels(drawn))
            if why:
                faults["descriptor"].append((r.id, "%s: %s" % (house, why)))
            why = check_n_prefixes(house, groups, column)
            if why:
                faults["n-prefix"].append((r.id, "%s: %s" % (house, why)))
            if len(groups) == 2 and all(g[3] for g in groups):
                words = sorted((part_word(g[0], g[3]), next((column[a] for a in g[4][1:] if column[a].strip()), "?"))
                               for g in groups)
                if words[0][0] != words[1][0] and locant_key(words[0][1]) > locant_key(words[1][1]):
                    faults["part-order"].append((r.id, "%s: %s at %s, %s at %s" % (
                        house, words[0][0], words[0][1], words[1][0], words[1][1])))
            if expected and strip_markup(house) != expected:
                faults["wrong-name"].append((r.id, "%s, expected %s" % (strip_markup(house), expected)))
        if len(full) > 1:
            faults["more-answers"].append(("-", " | ".join("%dx %s [%s]" % (n, a[0], a[2])
                                                           for a, n in full.most_common())))
        if len(set((a[0], a[1]) for a in full)) > 1:
            faults["more-names"].append(("-", ""))
        if len(columns) > 1:
            faults["more-columns"].append(("-", " | ".join("%dx %s" % (n, "_".join(c or " " for c in col))
                                                           for col, n in columns.most_common())))
        c = per.setdefault(fam, collections.Counter())
        for counter in (c, total):
            counter["structures"] += 1
            for kind, items in faults.items():
                counter[kind] += 1
        for kind, items in faults.items():
            drawn_faults[kind] += len(items)
            for ident, detail in items:
                rep.write("%s\t%s\t%s\t%s\t%s\t%s\n" % (key, fam, smi, kind, ident, detail))
    rep.close()
    print("structures %d, each drawn %d ways; counts are structures with the fault" % (
        total["structures"], args.drawings))
    w = max([6] + [len(f) for f in per])
    print("%-*s %10s %s" % (w, "family", "structures", " ".join("%*s" % (len(k), k) for k in KEYS)))
    for fam, c in list(per.items()) + [("total", total)]:
        print("%-*s %10d %s" % (w, fam, c["structures"], " ".join("%*d" % (len(k), c[k]) for k in KEYS)))
    print("drawings with a descriptor, n-prefix, part-order or wrong-name fault: %s" % ", ".join(
        "%d %s" % (drawn_faults[k], k) for k in ("descriptor", "n-prefix", "part-order", "wrong-name")))
    print("drawings whose house name opens with descriptors checked: %d R/S, %d E/Z" % (
        read_kinds["R/S"], read_kinds["E/Z"]))
    print("drawings whose atoms or stereo did not map onto the structure: %d" % drawn_faults["mapping"])
    print("listed in", os.path.join(args.out, "faults.tsv"))


if __name__ == "__main__":
    sys.exit(main())

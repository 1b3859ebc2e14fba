#!/usr/bin/python3
"""Diamines, diamides, diesters and disulfonamides whose numbering their
parts or the prefixes on their nitrogens decide, each drawn in several atom
orders: one answer, one locants column, and do the name and the locants
column place every descriptor, N prefix and part at the same atom?

TABLE is a TSV of `family<TAB>SMILES[<TAB>expected house name]` lines (#
starts a comment; the expected name without markup, "N4-ethyl" for a
superscript locant): `n_substituent_family.tsv`, `class_part_family.tsv`,
`ez_part_family.tsv`, `bracketed_part_family.tsv`,
`fused_n_substituent_family.tsv` and `bonded_first_family.tsv`.  Every
structure is drawn in DRAWINGS atom orders (those of order_table.py; the
permutation from each drawing's atoms to the structure's is kept and checked
against the molfile), named with the build's host, and every house and CAS
name is read back with OPSIN.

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
    structure turns into each other count as one; for a structure that is
    its own mirror image also one that turns every stereocentre, so a cis-
    or trans-1,4-disubstituted cyclohexane's ring may run either way round);
  * other-structure, not-read, error, stereo-missing: read-back faults of the
    distinct names of either style;
  * descriptor: a drawing whose leading "(1R,2S)-" descriptor stands, by the
    locants column, on a parent atom that RDKit's CIP labeler labels
    otherwise (a descriptor without a locant: the one stereocentre), or
    whose leading "(2Z,4E)-" descriptor at locant k stands on a double bond
    (between the atoms of locants k and k+1, or for a ring's closing bond
    of k and another locant) that it labels otherwise;
  * n-prefix: a drawing whose house name cites at N, N' or N-superscript-x
    prefixes that the nitrogen of that group (N at the lowest group locant,
    N' the next, groups on one atom taking either; Nx at parent locant x)
    does not carry, or whose nitrogens carry more prefixes than the name
    cites.  A prefix is read by its shape, as the tests' guard reads it: a
    plain alkyl, cycloalkyl, phenyl, benzyl or phenethyl by its whole
    branch ("#sec!-butyl" one word), a substituted one ("(2-amino-ethyl)")
    by its stem's first carbon on the nitrogen, a ring named with its free
    valence's locant ("[1,3,4]thiadiazol-2-yl", "adamantan-1-yl") by a ring
    atom on the nitrogen; each on a branch of its own, each citation on a
    nitrogen of its own;
  * part-order: the class-name parts after the house name's "acid" (ester,
    amide or sulfonamide parts, read by their words as the N prefixes are;
    "amide" alone: nothing on the nitrogen) do not stand where the name
    puts them: where it cites their locants ("6-ethyl ester 1-methyl
    ester") each part must stand, by the column, on the group at its locant
    (a chain acid's carboxy carbon, which the column leaves out, on the
    atom next to it); where it cites none, the part cited first must stand
    on the group of the lower locant ("Pentanedioic acid methylamide
    [1,3,4]thiadiazol-2-ylamide": the methylamide's carbon 2).  Groups on
    atoms of one locant (a malonate's) are not told apart;
  * wrong-name: a drawing's house name is not the expected one.

Every fault is listed in OUT/faults.tsv (structure, fault, drawing, detail).
A drawing whose N prefixes or parts hold a word this reader has no shape
for is not checked there: it is counted as declined (n-declined,
part-declined; the last two columns of the table, no fault) and listed in
OUT/declined.tsv, so that a check left out shows.

The guards that hold are those of tests/unit/name_locants.h
(`ParentStereoFaults`, `NitrogenPrefixFaults`): the end-to-end and
atom-order tests fail on them, with the stereo library's labels.  This
script checks the same things on families, with RDKit's, as a measurement
to compare builds; a fault it finds belongs in those tables once mended.

  /usr/bin/python3 scripts/part_locants.py --build build --out /tmp/pl scripts/n_substituent_family.tsv [--drawings 10]

Run one table at a time to compare builds: the atom orders follow a
structure's place in the run.
"""
import argparse
import collections
import itertools
import os
import re
import subprocess
import sys

from family_names import TOOLS, atom_orders, host_fields, load_table, outside_brackets, read_back, read_back_kind
from rdkit import Chem
from rdkit import RDLogger
from rdkit.Chem import rdCIPLabeler

RDLogger.DisableLog("rdApp.*")

Row = collections.namedtuple("Row", "id smiles family")
KEYS = ["more-answers", "more-names", "more-columns", "other-structure", "not-read", "error", "stereo-missing",
        "descriptor", "n-prefix", "part-order", "wrong-name"]
# What a drawing's check left out, counted apart from the faults.
DECLINED = ["n-declined", "part-declined"]
# The heteroatom of each principal group kind and the atom it hangs on.
GROUPS = [
    ("amine", Chem.MolFromSmarts("[NX3;!R;!$(N[#6,#16]=[O,S]);!$(N[!#6;!#1])]")),
    ("amide", Chem.MolFromSmarts("[NX3;!R][CX3;!R](=O)")),
    ("sulfonamide", Chem.MolFromSmarts("[NX3;!R][SX4](=O)(=O)")),
    ("ester", Chem.MolFromSmarts("[OX2;!R]([#6])[CX3;!R](=O)")),
]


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


def symmetries(mol):
    """The atom maps that carry the structure onto itself: those that keep
    every stereocentre, and, for a structure that is its own mirror image,
    those that turn every one (the mirror plane of a cis- or
    trans-1,4-disubstituted cyclohexane, whose ring may be numbered either
    way round).  Columns that one of them turns into each other are one
    numbering; where they give the descriptors other atoms, the descriptor
    check tells."""
    out = list(mol.GetSubstructMatches(mol, uniquify=False, useChirality=True, maxMatches=100000))
    mirror = Chem.Mol(mol)
    for a in mirror.GetAtoms():
        tag = a.GetChiralTag()
        if tag == Chem.ChiralType.CHI_TETRAHEDRAL_CW:
            a.SetChiralTag(Chem.ChiralType.CHI_TETRAHEDRAL_CCW)
        elif tag == Chem.ChiralType.CHI_TETRAHEDRAL_CCW:
            a.SetChiralTag(Chem.ChiralType.CHI_TETRAHEDRAL_CW)
    if any(a.GetChiralTag() != Chem.ChiralType.CHI_UNSPECIFIED for a in mol.GetAtoms()):
        out += [m for m in mol.GetSubstructMatches(mirror, uniquify=False, useChirality=True, maxMatches=100000)
                if m not in out]
    return out


def cip(mol):
    """The R/S labels of RDKit's CIP labeler, {atom: label}; the E/Z labels
    of the double bonds stay on the bonds (see bond_labels)."""
    rdCIPLabeler.AssignCIPLabels(mol)
    return {a.GetIdx(): a.GetProp("_CIPCode") for a in mol.GetAtoms() if a.HasProp("_CIPCode")}


def bond_labels(mol):
    """{(atom, atom): "E" or "Z"} of the double bonds that cip() labelled."""
    return {(b.GetBeginAtomIdx(), b.GetEndAtomIdx()): b.GetProp("_CIPCode").upper() for b in mol.GetBonds()
            if b.HasProp("_CIPCode") and b.GetProp("_CIPCode").upper() in ("E", "Z")}


def branch_atoms(mol, frm, root):
    """The heavy atoms of the branch at ROOT away from FRM, and whether the
    branch bonds back to FRM (a ring through it)."""
    seen, todo, loops = {root}, [root], False
    while todo:
        a = todo.pop()
        for n in mol.GetAtomWithIdx(a).GetNeighbors():
            i = n.GetIdx()
            if i == frm:
                loops = loops or a != root
            elif i not in seen and n.GetAtomicNum() > 1:
                seen.add(i)
                todo.append(i)
    return seen, loops


Branch = collections.namedtuple("Branch", "shape carbon_root root_in_ring carbons hetero")


def read_branch(mol, frm, root):
    """What a branch on a nitrogen or oxygen shows.  Its shape, a text that
    does not depend on the atom order: for a branch of carbon atoms without
    rings a tree of "C(...)" with its children sorted ("=" before a child on
    a multiple bond); for one of carbon atoms that holds a ring
    "ring:<carbons>:<bonds from the first atom to the ring>:<u when it holds
    a double or aromatic bond, else s>"; "" for a branch that holds another
    element or closes a ring through FRM.  Also whether its first atom is a
    carbon and lies in a ring of the branch, its carbons and whether it
    holds another element."""
    atoms, loops = branch_atoms(mol, frm, root)
    carbons = sum(1 for a in atoms if mol.GetAtomWithIdx(a).GetAtomicNum() == 6)
    hetero = carbons != len(atoms)
    in_ring = set()
    for ring in mol.GetRingInfo().AtomRings():
        if set(ring) <= atoms:
            in_ring.update(ring)
    out = dict(carbon_root=mol.GetAtomWithIdx(root).GetAtomicNum() == 6, root_in_ring=root in in_ring,
               carbons=carbons, hetero=hetero)
    if loops or hetero:
        return Branch(shape="", **out)
    if in_ring:
        dist = min(len(Chem.GetShortestPath(mol, root, a)) - 1 if a != root else 0 for a in in_ring)
        unsat = any(b.GetBondType() != Chem.BondType.SINGLE for b in mol.GetBonds()
                    if b.GetBeginAtomIdx() in atoms and b.GetEndAtomIdx() in atoms)
        return Branch(shape="ring:%d:%d:%s" % (len(atoms), dist, "u" if unsat else "s"), **out)

    def tree(a, parent):
        kids = []
        for b in mol.GetAtomWithIdx(a).GetBonds():
            c = b.GetOtherAtomIdx(a)
            if c != parent and c != frm and c in atoms:
                kids.append(("" if b.GetBondType() == Chem.BondType.SINGLE else "=") + tree(c, a))
        return "C(" + "".join(sorted(kids)) + ")"

    return Branch(shape=tree(root, frm), **out)


# The shapes of the plain prefix words, as read_branch writes them.
WORD_SHAPES = {
    "methyl": "C()", "ethyl": "C(C())", "propyl": "C(C(C()))", "isopropyl": "C(C()C())",
    "butyl": "C(C(C(C())))", "isobutyl": "C(C(C()C()))", "#sec!-butyl": "C(C()C(C()))",
    "#tert!-butyl": "C(C()C()C())", "pentyl": "C(C(C(C(C()))))", "hexyl": "C(C(C(C(C(C())))))",
    "vinyl": "C(=C())", "allyl": "C(C(=C()))",
    "cyclopropyl": "ring:3:0:s", "cyclobutyl": "ring:4:0:s", "cyclopentyl": "ring:5:0:s",
    "cyclohexyl": "ring:6:0:s", "phenyl": "ring:6:0:u", "benzyl": "ring:7:1:u", "phenethyl": "ring:8:2:u",
}
# The stems that end a substituted alkyl, cycloalkyl or phenyl word, the
# longer first ("methyl" before "ethyl"): carbons and c (chain) or r (ring).
SUB_STEMS = [("cyclohexyl", 6, "r"), ("phenyl", 6, "r"), ("methyl", 1, "c"), ("ethyl", 2, "c"), ("propyl", 3, "c"),
             ("butyl", 4, "c"), ("pentyl", 5, "c"), ("hexyl", 6, "c")]
LOCANT = r"[0-9]+[a-z]?'*"


def word_shape(word):
    """The shape a prefix word asks of the branch it names: a plain word's
    shape (WORD_SHAPES); "sub:<stem carbons>:<c|r>" for a substituted
    alkyl, cycloalkyl or phenyl ("(2-amino-ethyl)", "methylaminomethyl",
    "(4-chloro-phenyl)"), whose stem hangs on the nitrogen; "yl:ring" for a
    ring named with the locant of its free valence ("[1,3,4]thiadiazol-2-yl",
    "adamantan-1-yl", "(2H-[1,2,4]triazol-3-yl)"), whose first atom is a
    ring atom; "" for a word of none of these forms."""
    w = word.lower()
    if w in WORD_SHAPES:
        return WORD_SHAPES[w]
    pairs = {"(": ")", "[": "]", "{": "}"}
    inner = w[1:-1] if w[:1] in pairs and w[-1:] == pairs[w[:1]] and len(w) > 2 else w
    if re.search(r"-%s-yl$" % LOCANT, inner) and not re.match(r"^(meth|eth|prop|but|pent|hex)an-", inner):
        return "yl:ring"
    for stem, carbons, kind in SUB_STEMS:
        # a substituent must stand before the stem ("2-amino-",
        # "methylamino"), not a part of a plain word ("iso", "neo")
        head = inner[:-len(stem)]
        if inner.endswith(stem) and re.search(r"(-|o|yl|\))$", head) and head not in ("iso", "neo", "cyclo"):
            return "sub:%d:%s" % (carbons, kind)
    return ""


def branch_fits(wanted, b):
    """Whether branch B is what a word's shape asks for: the same plain
    shape; for a substituted word a carbon first atom (in a ring for a ring
    stem, outside one for a chain stem) on a branch of at least the stem's
    carbons that is not the bare stem; for a ring-yl word a first atom that
    lies in a ring of the branch."""
    if wanted == "yl:ring":
        return b.root_in_ring
    if wanted.startswith("sub:"):
        _, stem, kind = wanted.split(":")
        if not b.carbon_root or b.root_in_ring != (kind == "r") or b.carbons < int(stem):
            return False
        return b.hetero or b.carbons > int(stem)
    return b.shape == wanted


def fit_all(wanted, branches):
    """Whether every shape of WANTED fits a branch of its own and no branch
    is left over."""
    if len(wanted) != len(branches):
        return False
    return any(all(branch_fits(w, b) for w, b in zip(wanted, perm)) for perm in itertools.permutations(branches))


def top_level_pieces(name):
    """The pieces of a name between the hyphens outside brackets; an italic
    designator stays with its word ("#sec!-butyl" is one piece)."""
    pieces, depth = [""], 0
    for ch in name:
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        last = pieces[-1]
        designator = re.match(r"^#[a-z]+!$", last) is not None
        if ch == "-" and depth == 0 and not designator:
            pieces.append("")
        else:
            pieces[-1] += ch
    return pieces


N_CITATION = re.compile(r"^#N!('*)$|^#N!%(" + LOCANT + ")&$")
MULT = {2: "di", 3: "tri", 4: "tetra"}
BRACKET_MULT = {2: "bis", 3: "tris", 4: "tetrakis"}


def cited_nitrogens(name):
    """{citation ("#N!", "#N!'", "#N!%4&"): [words]} of the prefixes that a
    name cites at nitrogens outside brackets; a word cited at k nitrogens
    loses its multiplier ("di", or "bis" as a piece of its own).  A word of
    a ring named with its free valence's locant is joined again
    ("[1,3,4]thiadiazol-2-yl")."""
    pieces = top_level_pieces(name)
    out = collections.defaultdict(list)
    for i in range(len(pieces) - 1):
        entries = pieces[i].split(",")
        if not all(N_CITATION.match(e) for e in entries):
            continue
        j = i + 1
        word = pieces[j]
        k = len(entries)
        if k >= 2:
            if word.lower() == BRACKET_MULT.get(k) and j + 1 < len(pieces):
                j += 1
                word = pieces[j]
            elif word.lower().startswith(MULT.get(k, "?")):
                word = word[len(MULT[k]):]
            else:
                word = "?" + word
        if j + 2 < len(pieces) and re.match("^%s$" % LOCANT, pieces[j + 1]) and pieces[j + 2] == "yl":
            word = "-".join(pieces[j:j + 3])
        for e in entries:
            out[e].append(word)
    return dict(out)


def group_locant(g, column):
    """The locant of a group by the column: that of the first atom with a
    locant on its way to the nearest other group."""
    return next((column[a].strip() for a in g.path[1:] if column[a].strip()), "?")


def assign(needs, used=()):
    """An assignment of each need (a list of candidate group indexes) to a
    group of its own, or None."""
    if not needs:
        return []
    for c in needs[0]:
        if c not in used:
            rest = assign(needs[1:], used + (c,))
            if rest is not None:
                return [c] + rest
    return None


def check_n_prefixes(name, groups, column):
    """(why the N prefixes of the name do not stand on the nitrogens the
    column gives them or None, why a citation was not checked or None).  A
    citation N, N', N'' stands on the groups in the order of their
    locants (groups on one atom, a methanediamine's, may take either), N
    with a superscript x on a group at locant x; each cited word must hang,
    by its attachment atom, on that group's nitrogen, every citation on a
    nitrogen of its own; where every word is read, the nitrogens carry no
    prefix more than the name cites."""
    cited = cited_nitrogens(name)
    if not cited:
        return None, None
    nit = [g for g in groups if g.kind != "ester"]
    loc = [group_locant(g, column) for g in nit]
    flat = sorted(range(len(nit)), key=lambda i: locant_key(loc[i]))
    declined, keys = [], []
    for key, words in sorted(cited.items()):
        shapes = [word_shape(w) for w in words]
        unread = [w for w, s in zip(words, shapes) if not s]
        if unread:
            declined.append("%s-%s: a prefix of no shape read" % (key, ",".join(unread)))
            continue
        sup = re.match(r"^#N!%(.+)&$", key)
        if sup:
            cands = [i for i in range(len(nit)) if loc[i] == sup.group(1)]
        else:
            rank = key.count("'")
            if rank >= len(flat):
                return "%s: no such group" % key, None
            cands = [i for i in range(len(nit)) if loc[i] == loc[flat[rank]]]
        keys.append((key, shapes, words, cands))
    # Each citation on a nitrogen of its own that carries its words, every
    # word on a branch of its own.
    def carries(shapes, g):
        return any(all(branch_fits(s, b) for s, b in zip(shapes, perm))
                   for perm in itertools.permutations(g.branches, len(shapes)))

    needs = [[i for i in cands if carries(shapes, nit[i])] for key, shapes, words, cands in keys]
    if keys and assign(needs) is None:
        at = ["%s at %s" % ("/".join(b.shape or "?" for b in g.branches) or "-", l) for g, l in zip(nit, loc)]
        return ("%s on groups %s" % (" ".join("%s-%s" % (k, ",".join(w)) for k, s, w, c in keys), "; ".join(at)),
                "; ".join(declined) or None)
    if not declined:
        cited_count = sum(len(w) for w in cited.values())
        carried = sum(len(g.branches) for g in nit)
        if cited_count != carried:
            return "name cites %d prefixes at N, the nitrogens carry %d" % (cited_count, carried), None
    return None, "; ".join(declined) or None


PART = re.compile(r"^(?:(%s)-)?(.*?)(?: (ester)|(amide))$" % LOCANT)


def class_parts(name):
    """[(locant or None, kind "ester" or "amide", shapes or None for a word
    not read, text)] of the class-name parts after a house name's "acid", in
    the order the name cites them ("6-ethyl ester", "methylamide",
    "4'-[1,3,4]thiadiazol-2-ylamide"); [] for a name without them."""
    text = outside_brackets(name, gap="~")
    if " acid " not in text:
        return []
    # the parts begin after the last top-level " acid "
    depth, cut = 0, -1
    for i, ch in enumerate(name):
        depth += ch in "([{"
        depth -= ch in ")]}"
        if depth == 0 and name.startswith(" acid ", i):
            cut = i + len(" acid ")
    words, depth = [""], 0
    for ch in name[cut:]:
        depth += ch in "([{"
        depth -= ch in ")]}"
        if ch == " " and depth == 0:
            words.append("")
        else:
            words[-1] += ch
    tokens = []
    for w in words:
        if w == "ester" and tokens:
            tokens[-1] += " ester"
        else:
            tokens.append(w)
    matches = [PART.match(t) for t in tokens]
    if not all(matches):
        return []
    # A part's locant leads every part ("6-ethyl ester 1-methyl ester"), or
    # the leading locant belongs to the word ("2-hydroxy-ethyl ester").
    cited = all(m.group(1) for m in matches)
    out = []
    for t, m in zip(tokens, matches):
        locant, word = (m.group(1), m.group(2)) if cited else (None, t[:-len(" ester")] if m.group(3) else t[:-len("amide")])
        if m.group(3):
            kind = "ester"
            w = word[4:] if word.lower().startswith("mono") else word
            s = word_shape(w)
            shapes = [s] if s else None
        else:
            kind = "amide"
            w = word[:-1] if word.endswith("-") else word
            plain = "|".join(re.escape(x) for x in WORD_SHAPES)
            two = re.match(r"^(%s)(%s)$" % (plain, plain), w.lower())
            if not w:
                shapes = []
            elif w.lower() in WORD_SHAPES:
                shapes = [WORD_SHAPES[w.lower()]]
            elif w.lower().startswith("di") and w.lower()[2:] in WORD_SHAPES:
                shapes = [WORD_SHAPES[w.lower()[2:]]] * 2
            elif two:
                shapes = [WORD_SHAPES[two.group(1)], WORD_SHAPES[two.group(2)]]
            else:
                shapes = [word_shape(w)] if word_shape(w) else None
        out.append((locant, kind, shapes, t))
    return out


def part_at(part_locant, g, groups, column):
    """Whether group G stands, by the column, at the locant a part cites:
    its first atom with a locant has the part's locant, or, where no group
    does (a chain acid's carboxy carbon, which the column leaves out), the
    unlabelled carbonyl carbon is bonded to the atom of the next or the
    previous locant."""
    here = [x for x in groups if group_locant(x, column) == part_locant]
    if here:
        return g in here
    m = re.match(r"^(\d+)('*)$", part_locant)
    if not m or column[g.central].strip():
        return False
    near = {"%d%s" % (int(m.group(1)) + d, m.group(2)) for d in (-1, 1)}
    return group_locant(g, column) in near


def check_parts(name, groups, column):
    """(why the class-name parts of a house name do not stand where it puts
    them or None, why they were not checked or None).  Where the name cites
    the parts' locants each part must stand, by the column, on the group at
    its locant; where it cites none, the part cited first must stand on the
    group of the lower locant.  A part's word must be what the group's
    oxygen or nitrogen carries besides the parent (an amide part without
    a word: nothing)."""
    parts = class_parts(name)
    if len(parts) < 2:
        return None, None
    unread = [p[3] for p in parts if p[2] is None]
    if unread:
        return None, "parts of no shape read: %s" % ", ".join(unread)
    if len(set(p[3] for p in parts)) < len(parts):
        return None, None
    kinds = {"ester": ("ester",), "amide": ("amide", "sulfonamide")}
    fits = [[i for i, g in enumerate(groups) if g.kind in kinds[p[1]] and fit_all(p[2], g.branches)] for p in parts]
    if assign(fits) is None:
        return "no assignment of the parts %s to the groups (%s)" % (
            ", ".join(p[3] for p in parts),
            "; ".join("%s %s at %s" % (g.kind, "/".join(b.shape or "?" for b in g.branches) or "-",
                                       group_locant(g, column)) for g in groups)), None
    if any(p[0] for p in parts):
        placed = [[i for i in f if parts[k][0] and part_at(parts[k][0], groups[i], groups, column)] if parts[k][0]
                  else f for k, f in enumerate(fits)]
        if assign(placed) is None:
            return "%s: the groups by the column are %s" % (
                ", ".join(p[3] for p in parts), "; ".join(
                    "%s at %s" % ("/".join(b.shape or "?" for b in g.branches) or "-", group_locant(g, column))
                    for g in groups)), None
        return None, None
    # No part locants: the part cited first at the lower locant.
    def ordered(sel):
        locs = [locant_key(group_locant(groups[i], column)) for i in sel]
        return all(a < b for a, b in zip(locs, locs[1:]))

    def assignments(needs, used=()):
        if not needs:
            yield []
            return
        for c in needs[0]:
            if c not in used:
                for rest in assignments(needs[1:], used + (c,)):
                    yield [c] + rest

    found = list(assignments(fits))
    if any(ordered(a) for a in found):
        return None, None
    if all(len(set(group_locant(groups[i], column) for i in a)) < len(a) for a in found):
        return None, None  # the groups stand on atoms of one locant
    a = found[0]
    return "%s" % ", ".join("%s at %s" % (parts[k][3], group_locant(groups[i], column)) for k, i in enumerate(a)), None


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


Group = collections.namedtuple("Group", "kind het central branches path")


def group_paths(mol, groups):
    """For each group (a Group): its kind, heteroatom and central atom, the
    branches on its heteroatom besides the central atom (read_branch), and
    its path from its heteroatom to the nearest other group's heteroatom."""
    out = []
    for kind, het, central in groups:
        paths = [Chem.GetShortestPath(mol, het, g[1]) for g in groups if g[1] != het]
        if not paths:
            continue
        path = min(paths, key=len)
        if central is None:
            central = path[1]
        branches = [read_branch(mol, het, n.GetIdx()) for n in mol.GetAtomWithIdx(het).GetNeighbors()
                    if n.GetIdx() != central and n.GetAtomicNum() > 1]
        out.append(Group(kind, het, central, branches, path))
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
        for fam, smi, expected in load_table(table):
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
    dec = open(os.path.join(args.out, "declined.tsv"), "w")
    dec.write("structure\tfamily\tsmiles\tcheck\tdrawing\tdetail\n")
    for key, fam, smi, expected in structures:
        struct = Chem.MolFromSmiles(smi)
        autos = symmetries(struct)
        struct_labels = cip(Chem.Mol(struct))
        faults = collections.defaultdict(list)
        unchecked = collections.defaultdict(list)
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
            why, declined = check_n_prefixes(house, groups, column)
            if why:
                faults["n-prefix"].append((r.id, "%s: %s" % (house, why)))
            if declined:
                unchecked["n-declined"].append((r.id, "%s: %s" % (house, declined)))
            elif cited_nitrogens(house):
                read_kinds["N"] += 1
            why, declined = check_parts(house, groups, column)
            if why:
                faults["part-order"].append((r.id, "%s: %s" % (house, why)))
            if declined:
                unchecked["part-declined"].append((r.id, "%s: %s" % (house, declined)))
            elif len(class_parts(house)) >= 2:
                read_kinds["parts"] += 1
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
            for kind in list(faults) + list(unchecked):
                counter[kind] += 1
        for kind, items in faults.items():
            drawn_faults[kind] += len(items)
            for ident, detail in items:
                rep.write("%s\t%s\t%s\t%s\t%s\t%s\n" % (key, fam, smi, kind, ident, detail))
        for kind, items in unchecked.items():
            drawn_faults[kind] += len(items)
            for ident, detail in items:
                dec.write("%s\t%s\t%s\t%s\t%s\t%s\n" % (key, fam, smi, kind, ident, detail))
    rep.close()
    dec.close()
    print("structures %d, each drawn %d ways; counts are structures with the fault (the last two columns: "
          "structures with a drawing whose N-prefix or part check was declined, no fault)" % (
              total["structures"], args.drawings))
    w = max([6] + [len(f) for f in per])
    print("%-*s %10s %s" % (w, "family", "structures", " ".join("%*s" % (len(k), k) for k in KEYS + DECLINED)))
    for fam, c in list(per.items()) + [("total", total)]:
        print("%-*s %10d %s" % (w, fam, c["structures"], " ".join("%*d" % (len(k), c[k]) for k in KEYS + DECLINED)))
    print("drawings with a descriptor, n-prefix, part-order or wrong-name fault: %s" % ", ".join(
        "%d %s" % (drawn_faults[k], k) for k in ("descriptor", "n-prefix", "part-order", "wrong-name")))
    print("drawings whose house name opens with descriptors checked: %d R/S, %d E/Z" % (
        read_kinds["R/S"], read_kinds["E/Z"]))
    print("drawings whose N prefixes were checked: %d; declined: %d" % (read_kinds["N"], drawn_faults["n-declined"]))
    print("drawings whose class-name parts were checked: %d; declined: %d" % (
        read_kinds["parts"], drawn_faults["part-declined"]))
    print("drawings whose atoms or stereo did not map onto the structure: %d" % drawn_faults["mapping"])
    print("faults listed in %s, declined checks in %s" % (os.path.join(args.out, "faults.tsv"),
                                                         os.path.join(args.out, "declined.tsv")))


if __name__ == "__main__":
    sys.exit(main())

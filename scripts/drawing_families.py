#!/usr/bin/python3
"""One compound, one answer, whatever the drawing.

Draws every structure of the name tables of ../shared/data/names (the
snapshot's PubChem and OPSIN structures), of the tie families of
tie_families.py and a family of cationic N-H and P-H stereocentres in
several ways and names every drawing with one build:

  plain      the molfile as ../shared/tools/mkmol.py draws it
  reversed   the atom order reversed (drawn afresh)
  h-drawn    every hydrogen atom drawn (mkmol's --explicit-h)
  kekule-N   up to three other Kekule forms of the aromatic bonds, on the
             plain drawing's coordinates and wedges (only the bond orders
             of the aromatic bonds change)

An answer is the result code, the house name and the CAS name (the locant
column follows the atom order and is left out).  A compound with more than
one answer is listed in OUT/differ.tsv, with each answer and the drawings
that gave it, the drawings that differ from the plain one and a guess at the
cause from the texts:

  error        one drawing ends in an error, another is named
  stereo-lost  the names agree once the stereo descriptors are taken out,
               and one carries fewer descriptors
  descriptors  the names agree once the descriptors are taken out, with as
               many descriptors (a numbering that the atom order decides)
  enes         the names agree once digits are taken out and cite a von
               Baeyer or spiro system (the enes of the Kekule form drawn)
  locants      the names agree once digits are taken out
  other        the names differ in words (a parent or a prefix chosen by
               the drawing)

The drawings do not depend on the build: they are made once under
OUT/mols (four processes, about ten minutes for the whole set) and reused,
so a second build is named against the same molfiles.

With --orders N the ways are atom orders instead: the structure as given,
reversed and N-2 random permutations (a fixed seed per compound), each drawn
afresh; the CIP suite's structures are drawn as well.  An answer that
differs is put in one kind: refused (named in one order, an error in
another), descriptors, locants or words.

  /usr/bin/python3 scripts/drawing_families.py --build build --out /tmp/drawings
  [--sample N --seed S]  draw N structures of the name tables chosen with seed S
  [--only-ties]          the tie families only
  [--orders 5]           five seeded atom orders in place of the drawings
"""
import argparse
import collections
import csv
import multiprocessing
import os
import random
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
TOOLS = os.path.join(ROOT, "..", "shared", "tools")
NAMES = os.path.join(ROOT, "..", "shared", "data", "names")
CIP = os.path.join(ROOT, "..", "shared", "data", "cip", "cip_suite_smiles.tsv")
sys.path.insert(0, TOOLS)

import mkmol  # noqa: E402
from rdkit import Chem, RDLogger  # noqa: E402

import tie_families  # noqa: E402
from family_names import atom_orders, read_back_kind  # noqa: E402

RDLogger.DisableLog("rdApp.*")
# The Open Babel cross-check of mkmol reads every drawing twice more; the
# drawings here are compared with one another, so it is left out.
mkmol._pybel = None

WAYS = ["plain", "reversed", "h-drawn", "kekule-1", "kekule-2", "kekule-3"]
MAX_KEKULE = 3
MATCHING_STEPS = 20000
ORDERS = 0  # --orders: atom orders drawn in place of WAYS


def compounds(sample, seed, only_ties, with_cip=False):
    """(key, set, source id, smiles) of every structure to draw."""
    out = []
    if with_cip and not only_ties:
        with open(CIP, encoding="utf-8") as f:
            for k, rec in enumerate(csv.DictReader(f, delimiter="\t")):
                out.append(("c%05d" % k, "cip", rec["id"], rec["smiles"]))
    if not only_ties:
        table = []
        for fname, tag in (("pubchem_names.tsv", "pubchem"), ("opsin_names.tsv", "opsin")):
            with open(os.path.join(NAMES, fname), encoding="utf-8") as f:
                for rec in csv.DictReader(f, delimiter="\t"):
                    table.append((tag, rec["id"], rec["smiles"]))
        if sample and sample < len(table):
            table = sorted(random.Random(seed).sample(table, sample), key=lambda t: table.index(t))
        for k, (tag, ident, smi) in enumerate(table):
            out.append(("n%05d" % k, tag, ident, smi))
    for k, r in enumerate(r for r in tie_families.rows() if r.id.endswith("_f")):
        out.append(("t%05d" % k, "ties", r.id[:-2] + ":" + r.family, r.smiles))
    for k, smi in enumerate(onium_centres()):
        out.append(("o%05d" % k, "onium", "onium:%d" % k, smi))
    return out


# Ligands of the cationic N-H and P-H stereocentres.
ONIUM_LIGANDS = ["C", "CC", "CCC", "C(C)C", "CCCC", "c1ccccc1", "Cc1ccccc1", "CCCl", "C1CC1", "C=C", "CC=C",
                 "CCBr", "C(C)(C)C", "c1ccncc1", "CC(C)C"]


def onium_centres():
    """Cationic N-H and P-H stereocentres of three different ligands, both
    configurations (a fixed choice of 300)."""
    rng = random.Random(7)
    out, seen = [], set()
    while len(out) < 300:
        a, b, c = rng.sample(ONIUM_LIGANDS, 3)
        smi = "%s[%s%sH+](%s)%s" % (a, rng.choice(["N", "P"]), rng.choice(["@", "@@"]), b, c)
        mol = Chem.MolFromSmiles(smi)
        if mol is None:  # a ring ligand written first does not close as a SMILES prefix
            continue
        can = Chem.MolToSmiles(mol)
        if can not in seen:
            seen.add(can)
            out.append(smi)
    return out


def draw(mol, given, title):
    """mkmol's drawing of a molecule (its layout, wedges, charges, code 3 on
    open double bonds, the CoordGen layout when the first one loses stereo):
    (molecule with coordinates, block)."""
    if title:
        mol.SetProp("_Name", title)
    reference = Chem.Mol(mol)
    best = None
    for coordgen in (False, True):
        work = Chem.Mol(mol)
        block = mkmol._draw(work, coordgen)
        block, _ = mkmol.fix_atom_block(block, work, False)
        block, _ = mkmol.mark_unspecified_double_bonds(block, work, given)
        if not block.endswith("\n"):
            block += "\n"
        problem = mkmol.stereo_check(block, reference)
        if best is None or not problem:
            best = (work, block)
        if not problem:
            break
    return best


def kekule_matchings(mol, seed):
    """Other Kekule forms of the aromatic bonds: a list of sets of bond
    indices that carry the double bonds, the first one RDKit's own form."""
    aromatic = [b.GetIdx() for b in mol.GetBonds() if b.GetIsAromatic()]
    if not aromatic:
        return []
    kek = Chem.Mol(mol)
    Chem.Kekulize(kek, clearAromaticFlags=True)
    default = frozenset(k for k in aromatic if kek.GetBondWithIdx(k).GetBondType() == Chem.BondType.DOUBLE)
    atoms = set()
    for k in default:
        b = mol.GetBondWithIdx(k)
        atoms.update((b.GetBeginAtomIdx(), b.GetEndAtomIdx()))
    adj = collections.defaultdict(list)
    for k in aromatic:
        b = mol.GetBondWithIdx(k)
        a, c = b.GetBeginAtomIdx(), b.GetEndAtomIdx()
        if a in atoms and c in atoms:
            adj[a].append((c, k))
            adj[c].append((a, k))
    rng = random.Random(seed)
    for a in adj:
        rng.shuffle(adj[a])
    order = sorted(atoms)
    found = [default]
    steps = [0]
    matched = {}

    def search(pos, chosen):
        if len(found) > MAX_KEKULE or steps[0] > MATCHING_STEPS:
            return
        steps[0] += 1
        while pos < len(order) and order[pos] in matched:
            pos += 1
        if pos == len(order):
            form = frozenset(chosen)
            if form not in found:
                found.append(form)
            return
        a = order[pos]
        for c, k in adj[a]:
            if c in matched:
                continue
            matched[a] = matched[c] = True
            chosen.append(k)
            search(pos + 1, chosen)
            chosen.pop()
            del matched[a]
            del matched[c]

    search(0, [])
    return found


def with_bond_orders(block, natoms, aromatic, doubles):
    """The block with the orders of the aromatic bonds set to those of one
    Kekule form (code 3, "either", kept only on a double bond)."""
    lines = block.split("\n")
    for k in aromatic:
        i = 4 + natoms + k
        ln = lines[i].ljust(12)
        order = 2 if k in doubles else 1
        stereo = ln[9:12]
        if order == 1 and stereo.strip() == "3":
            stereo = "  0"
        lines[i] = (ln[:6] + "%3d" % order + stereo + ln[12:]).rstrip()
    return "\n".join(lines)


def order_ways(count):
    return ["plain", "reversed"] + ["order-%d" % k for k in range(1, count - 1)]


def renumbered(mol, given, order):
    """mol in another atom order (order[new] = old), with the directional
    double bonds given under their new numbers."""
    where = {old: new for new, old in enumerate(order)}
    return Chem.RenumberAtoms(mol, order), {frozenset(where[i] for i in pair) for pair in given}


def order_drawings(item, count):
    """{way: block} of one compound in COUNT atom orders: as given, reversed,
    then random permutations seeded by the compound's key."""
    key, _, _, smi = item
    out = {}
    try:
        mol = Chem.MolFromSmiles(smi)
        if mol is None:
            return key, out
        given = mkmol.directional_double_bonds(smi)
        n = mol.GetNumAtoms()
        orders = atom_orders(n, count, key)
        for way, o in zip(order_ways(count), orders):
            block = draw(*renumbered(mol, given, o), key)[1]
            if "V2000" in block.split("\n")[3]:
                out[way] = block
    except (ValueError, RuntimeError):
        pass
    return key, out


def drawings(item):
    """{way: block} of one compound, or {} when RDKit cannot draw it."""
    key, _, _, smi = item
    if ORDERS:
        return order_drawings(item, ORDERS)
    out = {}
    try:
        mol = Chem.MolFromSmiles(smi)
        if mol is None:
            return key, out
        given = mkmol.directional_double_bonds(smi)
        work, block = draw(Chem.Mol(mol), given, key)
        if "V2000" not in block.split("\n")[3]:
            return key, out
        out["plain"] = block
        n = mol.GetNumAtoms()
        rev, rgiven = renumbered(mol, given, list(range(n))[::-1])
        if Chem.MolToSmiles(rev) == Chem.MolToSmiles(mol):
            out["reversed"] = draw(rev, rgiven, key)[1]
        out["h-drawn"] = draw(Chem.AddHs(mol), given, key)[1]
        aromatic = [b.GetIdx() for b in work.GetBonds() if b.GetIsAromatic()]
        forms = kekule_matchings(work, key)
        for j, doubles in enumerate(forms[1:MAX_KEKULE + 1], 1):
            out["kekule-%d" % j] = with_bond_orders(block, work.GetNumAtoms(), aromatic, doubles)
    except (ValueError, RuntimeError):
        pass
    return key, out


def make_drawings(items, mols, jobs):
    # .done holds the keys and SMILES drawn, so that another sample is drawn afresh
    done = os.path.join(mols, ".done")
    stamp = "orders %d\n" % ORDERS + "".join("%s\t%s\n" % (it[0], it[3]) for it in items)
    if os.path.exists(done) and open(done, encoding="utf-8").read() == stamp:
        return
    for w in WAYS:
        os.makedirs(os.path.join(mols, w), exist_ok=True)
    with multiprocessing.Pool(jobs) as pool:
        for key, out in pool.imap_unordered(drawings, items, chunksize=8):
            for w, block in out.items():
                with open(os.path.join(mols, w, key + ".mol"), "w", encoding="ascii", newline="\n") as f:
                    f.write(block)
    with open(done, "w", encoding="utf-8") as f:
        f.write(stamp)


def name_all(build, files):
    """(result, house, CAS) of each file, keyed by its path."""
    host = os.path.join(build, "lexorin")
    out = {}
    for k in range(0, len(files), 300):
        part = files[k:k + 300]
        res = subprocess.run([host, "-d", os.path.join(build, "dict")] + part, capture_output=True,
                             text=True, errors="replace", timeout=1800)
        lines = res.stdout.splitlines()
        if len(lines) != len(part):
            # name one by one to find the file that gives no line
            for p in part:
                r = subprocess.run([host, "-d", os.path.join(build, "dict"), p], capture_output=True,
                                   text=True, errors="replace", timeout=600)
                f = (r.stdout.splitlines() or ["\tno answer (exit %d)\t\t" % r.returncode])[0].split("\t")
                out[p] = tuple((f + ["", "", ""])[1:4])
            continue
        for p, line in zip(part, lines):
            f = line.split("\t") + ["", "", ""]
            out[p] = tuple(f[1:4])
    return out


DESCRIPTOR = re.compile(r"\((?:[0-9]+[a-z]?'*)?[RSEZrs*](?:,(?:[0-9]+[a-z]?'*)?[RSEZrs*])*\)-?")


def descriptor_count(name):
    return sum(m.group(0).count(",") + 1 for m in DESCRIPTOR.finditer(name))


def words(name):
    return re.sub(r"[0-9,'()\[\]%&#!$.\-]", "", name)


def cause(answers):
    """A guess at why the answers differ, from their texts."""
    codes = {a[0] for a in answers}
    houses = [a[1] for a in answers]
    if any(h.startswith("ERR") for h in houses) and not all(h.startswith("ERR") for h in houses) or len(codes) > 1:
        return "error"
    for col in (1, 2):
        texts = {a[col] for a in answers}
        if len(texts) == 1:
            continue
        stripped = {DESCRIPTOR.sub("", t) for t in texts}
        if len(stripped) == 1:
            counts = {descriptor_count(t) for t in texts}
            return "stereo-lost" if len(counts) > 1 else "descriptors"
    texts = {a[1] for a in answers} | {a[2] for a in answers}
    if len({words(t) for t in texts}) == 1:
        if any(re.search(r"cyclo\[|spiro\[", t) for t in texts):
            return "enes"
        return "locants"
    return "other"


def order_kind(answers):
    """The kind of difference between the answers of several atom orders:
    refused (an error in one, a name in another), descriptors (the names
    agree once the stereo descriptors are taken out), locants (once digits
    are taken out) or words."""
    houses = [a[1] for a in answers]
    if any(h.startswith("ERR") for h in houses) and not all(h.startswith("ERR") for h in houses):
        return "refused"
    texts = {a[1] for a in answers} | {a[2] for a in answers}
    if len({DESCRIPTOR.sub("", t) for t in texts}) == 1:
        return "descriptors"
    if len({words(DESCRIPTOR.sub("", t)) for t in texts}) == 1:
        return "locants"
    return "words"


def read_back(out, rows):
    """OPSIN's reading of each answer's names: {(key, answer index, style):
    short verdict}, 'ok' when a name reads as the drawn structure."""
    rt_in = os.path.join(out, "rt_in.tsv")
    with open(rt_in, "w", encoding="utf-8") as f:
        for key, smi, k, style, name in rows:
            f.write("%s~%d~%s\t%s\t%s\n" % (key, k, style, smi, name))
    rt_out = os.path.join(out, "rt_out.tsv")
    subprocess.run(["/usr/bin/python3", os.path.join(TOOLS, "roundtrip.py"), "--no-header", "-o", rt_out, rt_in],
                   check=True, capture_output=True)
    verdict = {}
    with open(rt_out, encoding="utf-8") as f:
        for rec in csv.DictReader(f, delimiter="\t"):
            key, k, style = rec["id"].split("~")
            verdict[(key, int(k), style)] = read_back_kind(rec.get("name", ""), rec) or "ok"
    return verdict


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build", help="build directory with the host and the dictionary")
    ap.add_argument("--out", required=True, help="working directory (drawings, answers, lists)")
    ap.add_argument("--sample", type=int, default=0, help="structures of the name tables to draw (0: all)")
    ap.add_argument("--seed", type=int, default=48, help="seed of the sample")
    ap.add_argument("--only-ties", action="store_true", help="the tie families only")
    ap.add_argument("--no-roundtrip", action="store_true", help="do not read the differing answers back with OPSIN")
    ap.add_argument("-j", "--jobs", type=int, default=4, help="drawing processes")
    ap.add_argument("--orders", type=int, default=0,
                    help="draw each compound in this many atom orders (as given, reversed, seeded shuffles) "
                         "in place of the other drawings; the CIP suite is drawn too")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    global ORDERS, WAYS
    if args.orders:
        ORDERS = max(2, args.orders)
        WAYS = order_ways(ORDERS)
    items = compounds(args.sample, args.seed, args.only_ties, with_cip=bool(args.orders))
    mols = os.path.join(args.out, "mols")
    make_drawings(items, mols, args.jobs)
    with open(os.path.join(args.out, "compounds.tsv"), "w", encoding="utf-8") as f:
        f.write("key\tset\tid\tsmiles\n")
        for it in items:
            f.write("%s\t%s\t%s\t%s\n" % it)
    files = {}
    for key, _, _, _ in items:
        for w in WAYS:
            p = os.path.join(mols, w, key + ".mol")
            if os.path.exists(p):
                files[(key, w)] = p
    answers = name_all(args.build, sorted(files.values()))
    per_set = collections.defaultdict(collections.Counter)
    per_way = collections.defaultdict(collections.Counter)
    per_cause = collections.defaultdict(collections.Counter)
    listed = []
    for key, cset, ident, smi in items:
        got = {w: answers[files[(key, w)]] for w in WAYS if (key, w) in files}
        if "plain" not in got:
            per_set[cset]["not drawn"] += 1
            continue
        per_set[cset]["compounds"] += 1
        per_set[cset]["drawings"] += len(got)
        for w in got:
            per_way[w]["drawn"] += 1
            if got[w] != got["plain"]:
                per_way[w]["differ"] += 1
        distinct = collections.OrderedDict()
        for w, a in got.items():
            distinct.setdefault(a, []).append(w)
        if len(distinct) == 1:
            continue
        c = order_kind(list(distinct)) if ORDERS else cause(list(distinct))
        per_set[cset]["more than one answer"] += 1
        per_cause[c][cset] += 1
        differing = ",".join(w for w in got if got[w] != got["plain"])
        listed.append((key, cset, ident, smi, c, differing, list(distinct.items())))
    verdict = {}
    if not args.no_roundtrip and listed:
        verdict = read_back(args.out, [(key, smi, k, style, a[col]) for key, _, _, smi, _, _, ans in listed
                                       for k, (a, _) in enumerate(ans) for style, col in (("H", 1), ("C", 2))
                                       if not a[col].startswith("ERR")])
    with open(os.path.join(args.out, "differ.tsv"), "w", encoding="utf-8") as rep:
        rep.write("key\tset\tid\tsmiles\tcause\tdiffering drawings\t"
                  "answers (drawings [OPSIN read-back of house, CAS]: result | house | CAS)\n")
        for key, cset, ident, smi, c, differing, ans in listed:
            rep.write("%s\t%s\t%s\t%s\t%s\t%s\t%s\n" % (
                key, cset, ident, smi, c, differing,
                " || ".join("%s [%s %s]: %s | %s | %s" % (
                    "+".join(ws), verdict.get((key, k, "H"), "-"), verdict.get((key, k, "C"), "-"),
                    a[0], a[1], a[2]) for k, (a, ws) in enumerate(ans))))
    sets = [s for s in ("pubchem", "opsin", "cip", "ties", "onium") if s in per_set]
    print("%-10s %9s %9s %9s %20s" % ("set", "compounds", "drawings", "not drawn", "more than one answer"))
    for s in sets:
        c = per_set[s]
        print("%-10s %9d %9d %9d %20d" % (s, c["compounds"], c["drawings"], c["not drawn"], c["more than one answer"]))
    print("%-10s %9d %9d %9d %20d" % ("total", sum(per_set[s]["compounds"] for s in sets),
                                       sum(per_set[s]["drawings"] for s in sets),
                                       sum(per_set[s]["not drawn"] for s in sets),
                                       sum(per_set[s]["more than one answer"] for s in sets)))
    print()
    print("%-10s %9s %20s" % ("drawing", "drawn", "answer not plain's"))
    for w in WAYS:
        print("%-10s %9d %20d" % (w, per_way[w]["drawn"], per_way[w]["differ"]))
    print()
    print("%-12s %s %9s" % ("cause", " ".join("%9s" % s for s in sets), "total"))
    for c in ("error", "refused", "stereo-lost", "descriptors", "enes", "locants", "words", "other"):
        if c in per_cause:
            print("%-12s %s %9d" % (c, " ".join("%9d" % per_cause[c][s] for s in sets),
                                    sum(per_cause[c].values())))
    print()
    print("compounds with more than one answer listed in", os.path.join(args.out, "differ.tsv"))


if __name__ == "__main__":
    sys.exit(main())

"""Names a family of generated structures with one build and reads every
house and CAS name back with OPSIN; shared by the family scripts.

name_and_read_back(rows, out, build, stem) writes OUT/STEM.smi, makes the
molfiles with mkmol.py (extra_mkmol: its further flags), names them with the
build's host and runs roundtrip.py on every name (readable: the text that
OPSIN is given for a name).  It returns names, {id: (house, cas)}, and rt,
{"ID~H" or "ID~C": roundtrip record}.  Its two halves serve scripts that
write their own molfiles: name_molfiles(files, build) names them, and
read_back(rows, names, out, readable) runs the round trip."""

import csv
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.join(HERE, "..", "..", "shared", "tools")


def name_and_read_back(rows, out, build, stem, extra_mkmol=(), readable=lambda name: name):
    smi_path = os.path.join(out, stem + ".smi")
    with open(smi_path, "w") as f:
        for r in rows:
            f.write("%s\t%s\n" % (r.smiles, r.id))
    mols = os.path.join(out, "mols")
    subprocess.run(["/usr/bin/python3", os.path.join(TOOLS, "mkmol.py"), "-o", mols, "--quiet", smi_path] +
                   list(extra_mkmol), check=True)
    files = [os.path.join(mols, r.id + ".mol") for r in rows]
    names = name_molfiles(files, build)
    return names, read_back(rows, names, out, readable)


def host_fields(files, build):
    """Names molfiles with the build's host: {id: (result, house, cas,
    locants, notes)}, the id being what the host prints for the file (its
    title line, or else its path)."""
    host = os.path.join(build, "lexorin")
    answers = {}
    for k in range(0, len(files), 400):
        res = subprocess.run([host, "-d", os.path.join(build, "dict")] + files[k:k + 400],
                             capture_output=True, text=True, errors="replace")
        for line in res.stdout.splitlines():
            f = line.split("\t")
            if len(f) >= 6:
                answers[f[0]] = tuple(f[1:6])
    return answers


def host_answers(files, build):
    """Names molfiles with the build's host: {id: (result, house, cas,
    notes)}."""
    return {k: (v[0], v[1], v[2], v[4]) for k, v in host_fields(files, build).items()}


def read_back_kind(name, rec):
    """What a name's read-back says of it: "error", "not-read",
    "other-structure", "stereo-..." (OPSIN's word on the stereo), or None
    when it reads back as the structure."""
    if name.startswith("ERR"):
        return "error"
    if rec.get("status") != "parsed":
        return "not-read"
    if rec.get("constitution") != "same" or "conflict" in rec.get("stereo", ""):
        return "other-structure"
    if rec.get("stereo") not in ("same", "", None):
        return "stereo-" + rec.get("stereo")
    return None


def name_molfiles(files, build):
    """Names molfiles with the build's host: {id: (house, cas)}."""
    return {key: (house, cas) for key, (_, house, cas, _) in host_answers(files, build).items()}


def read_back(rows, names, out, readable=lambda name: name):
    """Reads the house and CAS name of every row (id, smiles) back with OPSIN:
    {"ID~H" or "ID~C": roundtrip record}."""
    rt_in = os.path.join(out, "rt_in.tsv")
    with open(rt_in, "w") as f:
        for r in rows:
            h, c = names.get(r.id, ("ERR-none", "ERR-none"))
            f.write("%s~H\t%s\t%s\n" % (r.id, r.smiles, readable(h)))
            f.write("%s~C\t%s\t%s\n" % (r.id, r.smiles, readable(c)))
    rt_out = os.path.join(out, "rt_out.tsv")
    subprocess.run(["/usr/bin/python3", os.path.join(TOOLS, "roundtrip.py"), "--no-header", "-o", rt_out, rt_in],
                   check=True, capture_output=True)
    rt = {}
    with open(rt_out) as f:
        for rec in csv.DictReader(f, delimiter="\t"):
            rt[rec["id"]] = rec
    return rt


def count_drawing_pairs(rows, names, total, per_family, report, family_of):
    """Counts the structures whose two drawings (ids ending _f and _r) got
    different names, and lists them in the report."""
    for r in rows:
        if not r.id.endswith("_f"):
            continue
        other = r.id[:-2] + "_r"
        if names.get(r.id) != names.get(other):
            total["drawings-differ"] += 1
            per_family[family_of(r)]["drawings-differ"] += 1
            report.write("%s\t-\t%s\tdrawings-differ\t%s\t%s | %s\n" % (
                r.id[:-2], r.family, r.smiles, names.get(r.id, ("",))[0], names.get(other, ("",))[0]))


def count_orders(rows, names, rt, out, drawings, keys, width, column, kind_of=None):
    """Counts, per family and in total, the structures whose drawings (ids
    KEY_n, one per atom order) got more than one answer and the read-back
    faults of every name in both styles; lists them in OUT/faults.tsv and
    prints the table.  KIND_OF(row, name, record) says what a read-back
    shows (None when it reads right); without it, read_back_kind of the
    name and its record."""
    import collections
    if kind_of is None:
        kind_of = lambda r, name, rec: read_back_kind(name, rec)
    total = collections.Counter()
    per_family = collections.defaultdict(collections.Counter)
    report = open(os.path.join(out, "faults.tsv"), "w")
    report.write("id\tstyle\tfamily\tfault\tsmiles\tname\n")
    by_structure = collections.OrderedDict()
    for r in rows:
        by_structure.setdefault(r.id.split("_")[0], []).append(r)
    for key, group in by_structure.items():
        fam = group[0].family
        total["structures"] += 1
        per_family[fam]["structures"] += 1
        answers = set(names.get(r.id, ("ERR-none", "ERR-none")) for r in group)
        if len(answers) > 1:
            total["more-answers"] += 1
            per_family[fam]["more-answers"] += 1
            report.write("%s\t-\t%s\tmore-answers\t%s\t%s\n" % (key, fam, group[0].smiles,
                                                              " | ".join(sorted(a[0] for a in answers))))
        for r in group:
            for style, col in (("H", 0), ("C", 1)):
                name = names.get(r.id, ("ERR-none", "ERR-none"))[col]
                total["names"] += 1
                per_family[fam]["names"] += 1
                kind = kind_of(r, name, rt.get("%s~%s" % (r.id, style), {}))
                if kind:
                    total[kind] += 1
                    per_family[fam][kind] += 1
                    report.write("%s\t%s\t%s\t%s\t%s\t%s\n" % (r.id, style, fam, kind, r.smiles, name))
    report.close()
    print("structures %d, each drawn %d ways; names %d (both styles)" % (total["structures"], drawings,
                                                                        total["names"]))
    print("%-*s %10s %s" % (width, "family", "structures", " ".join("%*s" % (column, k) for k in keys)))
    for fam in sorted(per_family):
        c = per_family[fam]
        print("%-*s %10d %s" % (width, fam, c["structures"], " ".join("%*d" % (column, c[k]) for k in keys)))
    print("%-*s %10d %s" % (width, "total", total["structures"], " ".join("%*d" % (column, total[k]) for k in keys)))
    print("faults listed in", os.path.join(out, "faults.tsv"))


def print_counts(per_family, total, keys, width):
    """The table of counts per family and in total."""
    print("%-*s %6s %s" % (width, "family", "names", " ".join("%15s" % k for k in keys)))
    for fam in sorted(per_family):
        c = per_family[fam]
        print("%-*s %6d %s" % (width, fam, c["names"], " ".join("%15d" % c[k] for k in keys)))
    print("%-*s %6d %s" % (width, "total", total["names"], " ".join("%15d" % total[k] for k in keys)))


def load_table(path):
    """The rows of a family table, `family<TAB>SMILES[<TAB>expected house
    name]` (# starts a comment): (family, smiles, expected), expected "" where
    the line gives none.  A SMILES RDKit cannot read stops the run."""
    from rdkit import Chem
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


def atom_orders(n, count, seed):
    """COUNT orders of n atoms: as given, reversed, then random permutations
    (fixed seed)."""
    import random
    rng = random.Random(seed)
    orders = [list(range(n)), list(range(n))[::-1]]
    while len(orders) < count:
        o = list(range(n))
        rng.shuffle(o)
        orders.append(o)
    return orders[:max(count, 2)]


def order_smiles(smi, count, seed):
    """The structure in COUNT atom orders (atom_orders), as SMILES that keep
    the order."""
    from rdkit import Chem
    m = Chem.MolFromSmiles(smi)
    return [Chem.MolToSmiles(Chem.RenumberAtoms(m, o), canonical=False)
            for o in atom_orders(m.GetNumAtoms(), count, seed)[:count]]


def outside_brackets(name, gap=""):
    """The characters of a name outside every bracket; each bracketed run
    leaves GAP in its place (nothing by default)."""
    out, depth = [], 0
    for ch in name:
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif depth == 0:
            out.append(ch)
        elif gap and (not out or out[-1] != gap):
            out.append(gap)
    return "".join(out)

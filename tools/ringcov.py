#!/usr/bin/python3
"""Coverage of polycyclic ring systems by the ring dictionary.

    ringcov.py [--dict SOURCE ...] [--top N] [--min-rows K] [--tsv OUT] INPUT ...

INPUT is a file of SMILES (one per line, or a TSV whose header names a
"smiles" column; other lines take the first field that RDKit reads), a
molfile (.mol) or an SD file (.sdf), or a directory of molfiles.

A ring system here is a set of rings that share bonds: fused (ortho- and
peri-fused) or bridged.  Rings joined through a single spiro atom are counted
as separate systems, and a single ring is not counted.  Each system is keyed
by its skeleton: the ring atoms' elements and the bonds between them, bond
orders, charges and hydrogen left out, the way a dictionary record matches a
ring system.  Each occurrence in a structure is counted (two naphthalene
units in one structure count twice).

For every system the tool prints its occurrences, the structures holding it,
and how it is named:
  record      a ring record of the dictionary sources matches it;
  von-baeyer  no record, but the system is named without one: a bicycle or
              tricycle that is bridged, or that fusion nomenclature leaves to
              von Baeyer names (fewer than two rings of five or more atoms).
              Such systems need no record: a record fixes the skeleton's name
              whatever its double bonds, so none is written for them;
  replacement no record of its own, but the record of its all-carbon
              skeleton names it with replacement prefixes (1-aza..., 2-oxa...);
  generated   a fused bicycle or tricycle without either: a bicycle's name
              is generated (benzocyclododecene, 1-thia-7-aza-indene), a
              tricycle gets a von Baeyer name with a note;
  none        none of these: error 250.
The closing lines give the share of occurrences covered by a record, and by a
record or an algorithmic namer (von Baeyer names; the generated names of fused
bicycles, which round-trip through OPSIN to the structure).

Runs with /usr/bin/python3 (Debian's python3-rdkit).
"""
import argparse
import os
import re
import sys
from collections import Counter, defaultdict

try:
    from rdkit import Chem, RDLogger
except ImportError:  # an environment without the system's RDKit
    sys.exit("RDKit not found: install python3-rdkit (scripts/deps.sh) and run with /usr/bin/python3")

RDLogger.DisableLog("rdApp.*")

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DICT_DIR = os.path.join(os.path.dirname(HERE), "dict")

# The record kind of a von Baeyer record that offers one numbering only.
VON_BAEYER_SINGLE_KIND = 3

_ELEMENT_RE = re.compile(r"^([A-Z][a-z]?)(\d+)('?)([a-z]?)$")


# ------------------------------------------------------------ the skeleton key

def skeleton_key(elements, bonds):
    """Canonical text of a ring skeleton: elements and single bonds only."""
    m = Chem.RWMol()
    for e in elements:
        a = Chem.Atom(e)
        a.SetNoImplicit(True)
        m.AddAtom(a)
    for i, j in bonds:
        m.AddBond(int(i), int(j), Chem.BondType.SINGLE)
    mol = m.GetMol()
    mol.UpdatePropertyCache(strict=False)
    Chem.FastFindRings(mol)
    return Chem.MolToSmiles(mol, canonical=True)


def ring_blocks(mol):
    """The ring systems of a molecule whose rings share bonds, each as
    (atom indices, bond list of atom index pairs, SSSR ring atom lists)."""
    info = mol.GetRingInfo()
    if not info.NumRings():
        return []
    bond_rings = [set(r) for r in info.BondRings()]
    atom_rings = [list(r) for r in info.AtomRings()]
    parent = list(range(len(bond_rings)))

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    owner = {}
    for k, r in enumerate(bond_rings):
        for b in r:
            if b in owner:
                parent[find(k)] = find(owner[b])
            else:
                owner[b] = k
    groups = defaultdict(list)
    for k in range(len(bond_rings)):
        groups[find(k)].append(k)
    blocks = []
    for ks in groups.values():
        if len(ks) < 2:
            continue
        bonds = set()
        for k in ks:
            bonds |= bond_rings[k]
        pairs = []
        atoms = set()
        for b in sorted(bonds):
            bd = mol.GetBondWithIdx(b)
            i, j = bd.GetBeginAtomIdx(), bd.GetEndAtomIdx()
            pairs.append((i, j))
            atoms.update((i, j))
        blocks.append((sorted(atoms), pairs, [atom_rings[k] for k in ks]))
    return blocks


def block_key(mol, atoms, pairs):
    index = {a: n for n, a in enumerate(atoms)}
    elements = [mol.GetAtomWithIdx(a).GetSymbol() for a in atoms]
    return skeleton_key(elements, [(index[i], index[j]) for i, j in pairs])


def classify(atoms, pairs, rings):
    """'fused' for ortho- and peri-fused systems of at least two rings of
    five or more atoms, 'von-baeyer' for bridged bicycles and tricycles and
    for small-ring bicycles and tricycles that fusion nomenclature leaves to
    von Baeyer names, 'bridged' for larger bridged systems."""
    count = len(pairs) - len(atoms) + 1
    ring_sets = [set(r) for r in rings]
    bridged = any(len(ring_sets[i] & ring_sets[j]) > 2
                  for i in range(len(ring_sets)) for j in range(i + 1, len(ring_sets)))
    large = sum(1 for r in rings if len(r) >= 5)
    if not bridged and large >= 2:
        return "fused"
    return "von-baeyer" if count <= 3 else "bridged"


# ------------------------------------------------------------ the dictionary

def parse_label(label):
    m = _ELEMENT_RE.match(label)
    if not m:
        raise ValueError("bad ring atom label " + label)
    return m.group(1), m.group(2) + m.group(3) + m.group(4)


def _text(value):
    if len(value) >= 2 and value[0] == '"' and value[-1] == '"':
        return value[1:-1]
    return value


def _tokens(line):
    out, cur, quoted, any_ = [], "", False, False
    i = 0
    while i < len(line):
        c = line[i]
        if quoted:
            cur += c
            if c == "\\" and i + 1 < len(line):
                cur += line[i + 1]
                i += 1
            elif c == '"':
                quoted = False
        elif c == "#" and not any_:
            break
        elif c in " \t\r":
            if any_:
                out.append(cur)
            cur, any_ = "", False
        else:
            if c == '"':
                quoted = True
            cur += c
            any_ = True
        i += 1
    if any_:
        out.append(cur)
    return out


def read_ring_records(paths):
    """Ring records of the dictionary sources: dicts with where, name, cas,
    kind, hydro, template, labels, elements, locants, bonds (index pairs),
    marks and comment (the comment lines right above the record)."""
    records = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        rec = None
        comment = []
        for number, raw in enumerate(lines, 1):
            tokens = _tokens(raw)
            if not tokens:
                if raw.strip().startswith("#") and rec is None:
                    comment.append(raw.strip()[1:].strip())
                elif not raw.strip():
                    comment = []
                continue
            word = tokens[0]
            if rec is None:
                if word != "ring":
                    if word in ("group", "component"):
                        rec = {"skip": True}
                    comment = []
                    continue
                opts = dict(t.split("=", 1) for t in tokens[1:] if "=" in t)
                rec = {"where": "%s:%d" % (path, number), "name": _text(opts.get("name", "")),
                       "cas": _text(opts["cas"]) if "cas" in opts else None,
                       "kind": int(opts.get("kind", "0")), "hydro": int(opts.get("hydro", "0")),
                       "template": "template" in tokens[1:], "labels": [], "elements": [],
                       "locants": [], "bonds": [], "marks": [], "comment": comment}
                comment = []
                continue
            if word == "end":
                if not rec.get("skip"):
                    records.append(rec)
                rec = None
                continue
            if rec.get("skip"):
                continue
            index = {l: n for n, l in enumerate(rec["labels"])}
            if word == "atoms":
                for l in tokens[1:]:
                    e, loc = parse_label(l)
                    rec["labels"].append(l)
                    rec["elements"].append(e)
                    rec["locants"].append(loc)
            elif word == "bond":
                for t in tokens[1:]:
                    a, b = t.split("-")
                    rec["bonds"].append((index[a], index[b]))
            elif word == "cycle":
                ring = tokens[1:]
                for k in range(len(ring)):
                    pair = (index[ring[k]], index[ring[(k + 1) % len(ring)]])
                    if pair not in rec["bonds"] and pair[::-1] not in rec["bonds"]:
                        rec["bonds"].append(pair)
            elif word == "mark":
                opts = dict(t.split("=", 1) for t in tokens[1:] if "=" in t)
                rec["marks"].append((int(opts["code"]), opts["on"]))
    return records


def dict_sources(paths=None):
    if paths:
        return paths
    return sorted(os.path.join(DEFAULT_DICT_DIR, f) for f in os.listdir(DEFAULT_DICT_DIR)
                  if f.startswith("rings") and f.endswith(".dict"))


def record_keys(records):
    """Skeleton key -> record name, for the records that are not templates."""
    keys = {}
    for r in records:
        if r["template"]:
            continue
        keys.setdefault(skeleton_key(r["elements"], r["bonds"]), r["name"])
    return keys


def carbon_keys(records):
    """All-carbon skeleton key -> record name, for the all-carbon records that
    can carry replacement prefixes (no marked positions, not templates; a
    von Baeyer record gets them from the von Baeyer namer)."""
    keys = {}
    for r in records:
        if r["template"] or r["marks"] or any(e != "C" for e in r["elements"]):
            continue
        # A von Baeyer record of a cage offers its own numbering alone, so
        # the heteroatoms of another system cannot be placed on it.
        if r["kind"] == VON_BAEYER_SINGLE_KIND:
            continue
        keys.setdefault(skeleton_key(r["elements"], r["bonds"]), r["name"])
    return keys


# ------------------------------------------------------------ the input

def read_structures(inputs):
    """Yields (id, mol, line fields) for every structure of the inputs."""
    for path in inputs:
        if os.path.isdir(path):
            for f in sorted(os.listdir(path)):
                if f.endswith(".mol"):
                    mol = Chem.MolFromMolFile(os.path.join(path, f), sanitize=False)
                    if mol is not None:
                        yield f, _prepare(mol), {}
            continue
        if path.endswith(".mol"):
            mol = Chem.MolFromMolFile(path, sanitize=False)
            if mol is not None:
                yield os.path.basename(path), _prepare(mol), {}
            continue
        if path.endswith(".sdf"):
            for n, mol in enumerate(Chem.SDMolSupplier(path, sanitize=False), 1):
                if mol is not None:
                    yield mol.GetProp("_Name") or "%s:%d" % (path, n), _prepare(mol), {}
            continue
        with open(path, encoding="utf-8") as f:
            header = None
            for n, line in enumerate(f, 1):
                fields = line.rstrip("\n").split("\t")
                if n == 1 and "smiles" in [x.lower() for x in fields]:
                    header = [x.lower() for x in fields]
                    continue
                if not line.strip() or line.startswith("#"):
                    continue
                if header:
                    row = dict(zip(header, fields))
                    smiles = row.get("smiles", "")
                    ident = fields[0] if header[0] != "smiles" else "%s:%d" % (path, n)
                else:
                    row = {}
                    parts = line.split()
                    smiles = parts[0]
                    ident = parts[1] if len(parts) > 1 else "%s:%d" % (path, n)
                mol = Chem.MolFromSmiles(smiles, sanitize=False)
                if mol is None:
                    continue
                yield ident, _prepare(mol), row


def _prepare(mol):
    mol.UpdatePropertyCache(strict=False)
    Chem.GetSymmSSSR(mol)  # the ring information: the smallest rings
    return mol


def survey(inputs):
    """Per skeleton key: occurrences, ids of the structures, the class and
    an example (atom count, ring count)."""
    systems = {}
    for ident, mol, row in read_structures(inputs):
        for atoms, pairs, rings in ring_blocks(mol):
            key = block_key(mol, atoms, pairs)
            s = systems.get(key)
            if s is None:
                carbon = skeleton_key(["C"] * len(atoms), [(atoms.index(i), atoms.index(j)) for i, j in pairs])
                s = systems[key] = {"key": key, "carbon": carbon, "count": 0, "ids": [], "rows": [],
                                    "class": classify(atoms, pairs, rings),
                                    "atoms": len(atoms), "rings": len(pairs) - len(atoms) + 1}
            s["count"] += 1
            if not s["ids"] or s["ids"][-1] != ident:
                s["ids"].append(ident)
                s["rows"].append(row)
    return systems


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("inputs", nargs="+")
    ap.add_argument("--dict", nargs="*", help="ring dictionary sources (default dict/rings*.dict)")
    ap.add_argument("--top", type=int, default=0, help="print only the N most frequent systems")
    ap.add_argument("--uncovered", action="store_true", help="print only the systems without a record")
    ap.add_argument("--min-rows", type=int, default=1, help="print only systems in at least K structures")
    ap.add_argument("--tsv", help="write every system as a TSV row to this file")
    ap.add_argument("--fail-under", type=float, default=None,
                    help="exit 1 when the share covered by a record is below this percentage")
    ap.add_argument("--require-all", action="store_true",
                    help="exit 1 when a system has neither a record nor an algorithmic name "
                         "(von Baeyer systems, fused bicycles)")
    ap.add_argument("--name-with", metavar="LEXORIN",
                    help="also name every structure with this host (the real compiled dictionary) "
                         "and exit 1 when one ends in error 250 (no dictionary record for a system)")
    ap.add_argument("--dict-dir", help="the directory of RQDIX41.VKT for --name-with")
    args = ap.parse_args(argv)
    status = 0
    if args.name_with:
        status = name_with_host(args.inputs, args.name_with, args.dict_dir)

    records = read_ring_records(dict_sources(args.dict))
    keys = record_keys(records)
    analogues = carbon_keys(records)
    systems = survey(args.inputs)
    rows = sorted(systems.values(), key=lambda s: (-s["count"], s["key"]))
    total = sum(s["count"] for s in rows)

    def how(s):
        if s["key"] in keys:
            return "record " + keys[s["key"]]
        if s["class"] == "von-baeyer":
            return "von-baeyer"
        if s["carbon"] in analogues:
            return "replacement " + analogues[s["carbon"]]
        if s["class"] == "fused" and s["rings"] <= 3:
            return "generated"
        return "none"

    by_record = sum(s["count"] for s in rows if s["key"] in keys)
    # Named algorithmically without a record: von Baeyer systems, and fused
    # bicycles, whose generated names (benzo..., replacement prefixes on the
    # generated carbocycle) are checked as right by the round trip.
    def algorithmic(s):
        return s["class"] == "von-baeyer" or (s["class"] == "fused" and s["rings"] == 2)

    by_any = sum(s["count"] for s in rows if s["key"] in keys or algorithmic(s))
    by_dictionary = sum(s["count"] for s in rows if how(s).split()[0] in ("record", "replacement"))
    by_all = sum(s["count"] for s in rows if how(s) != "none")
    shown = 0
    out = sys.stdout
    print("count\tstructures\tnamed by\tclass\trings\tatoms\tskeleton\texample", file=out)
    table = []
    for s in rows:
        named = how(s)
        table.append((s, named))
        if args.uncovered and s["key"] in keys:
            continue
        if len(s["ids"]) < args.min_rows:
            continue
        if args.top and shown >= args.top:
            continue
        shown += 1
        print("%d\t%d\t%s\t%s\t%d\t%d\t%s\t%s" % (s["count"], len(s["ids"]), named, s["class"], s["rings"],
                                                 s["atoms"], s["key"], s["ids"][0]), file=out)
    if args.tsv:
        with open(args.tsv, "w", encoding="utf-8") as f:
            f.write("count\tstructures\tnamed_by\tclass\trings\tatoms\tskeleton\tids\n")
            for s, named in table:
                f.write("%d\t%d\t%s\t%s\t%d\t%d\t%s\t%s\n" % (s["count"], len(s["ids"]), named, s["class"],
                                                             s["rings"], s["atoms"], s["key"],
                                                             ",".join(s["ids"][:20])))
    share = 100.0 * by_record / total if total else 100.0
    share_any = 100.0 * by_any / total if total else 100.0
    print("systems: %d distinct, %d occurrences" % (len(rows), total), file=out)
    print("covered by a record: %d of %d occurrences (%.1f%%)" % (by_record, total, share), file=out)
    print("covered by a record or named algorithmically (the von Baeyer namer, generated fused bicycles): "
          "%d of %d occurrences (%.1f%%)"
          % (by_any, total, share_any), file=out)
    print("named from the dictionary (a record, or replacement prefixes on the record of the carbon "
          "skeleton): %d of %d occurrences (%.1f%%)" % (by_dictionary, total, 100.0 * by_dictionary / max(total, 1)),
          file=out)
    print("named without error 250 (the above, von Baeyer names, generated names of fused bicycles and tricycles): "
          "%d of %d occurrences (%.1f%%)" % (by_all, total, 100.0 * by_all / max(total, 1)), file=out)
    print("(bridged bicycles and tricycles get no records: the von Baeyer namer names them from their "
          "double bonds, which a record would fix)", file=out)
    if args.require_all and by_any < total:
        for s, named in table:
            if named.split()[0] not in ("record", "von-baeyer") and not algorithmic(s):
                print("no record: %s (%s)" % (s["key"], s["ids"][0]), file=sys.stderr)
        return 1
    if args.fail_under is not None and share < args.fail_under:
        print("coverage %.1f%% below %.1f%%" % (share, args.fail_under), file=sys.stderr)
        return 1
    return status


def name_with_host(inputs, host, dict_dir):
    """Names the structures with the host through one SD file; returns 1
    when a structure ends in error 250."""
    import subprocess
    import tempfile
    from rdkit.Chem import AllChem
    with tempfile.TemporaryDirectory() as tmp:
        sdf = os.path.join(tmp, "structures.sdf")
        writer = Chem.SDWriter(sdf)
        count = 0
        for ident, mol, row in read_structures(inputs):
            m = Chem.Mol(mol)
            try:
                Chem.SanitizeMol(m)
            except Exception:
                continue
            AllChem.Compute2DCoords(m)
            m.SetProp("_Name", ident)
            writer.write(m)
            count += 1
        writer.close()
        cmd = [host, "-f", "sdf"] + (["-d", dict_dir] if dict_dir else []) + [sdf]
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=600).stdout
    lines = [l.split("\t") for l in out.splitlines() if l.strip()]
    failed = [l for l in lines if len(l) > 2 and l[2].startswith("ERR-250")]
    for l in failed:
        print("error 250 (no dictionary record): %s" % l[0])
    print("named with %s: %d structures, %d lines, %d ending in error 250" % (host, count, len(lines), len(failed)))
    if len(lines) != count:
        print("the host answered %d lines for %d structures" % (len(lines), count))
        return 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

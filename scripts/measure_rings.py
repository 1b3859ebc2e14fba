#!/usr/bin/python3
"""Measures the names of structures by the kinds of their ring systems, on
the PubChem name table and the CIP suite of ../shared/data.

    /usr/bin/python3 scripts/measure_rings.py [--build DIR] [--work DIR]
                                              [--scopes bridged,fused,assembly]
                                              [--misses FILE]

Scopes (a structure may fall in more than one):
  bridged   every ring system a von Baeyer bicycle or tricycle, a spiro
            system or a monocycle, at least one not a monocycle; also the 2D
            molfiles of the CIP suite that fall in this scope ("bridged-cip")
  fused     at least one fused ring system (rings sharing bonds only), every
            other ring system a monocycle or a fused system
  assembly  two ring systems of the same composition joined directly by a
            bond, every ring system of a kind the namers cover; the rows
            whose ring systems are all monocycles are counted apart too
            ("assembly-mono")

Every structure is named from its molfile (made with ../shared/tools/mkmol.py;
the snapshot's cache under BUILD/snapshot/mols is used when present).  The
reference structure is the molfile as drawn: RDKit reads it (chirality from
the wedges, E/Z from the 2D coordinates) and writes the SMILES that OPSIN's
readings of the house and the CAS name are compared with
(../shared/tools/roundtrip.py).  A row counts as
  named          the house name is not an error
  constitution   both names read back as the drawn constitution
  stereo         both names read back as the drawn structure with its stereo
A second figure reads the double bonds that the molfile marks "either"
(stereo code 3, which mkmol.py gives a double bond the SMILES leaves open)
from the coordinates: a row right only then is one whose names give E/Z to
such a bond.  A row whose host run crashes or exceeds the time limit is reported as such.
Prints one line per scope, the rows that are not right sorted by their
likely cause (an error number, a form OPSIN does not read, a stereo
difference), and, with --misses, writes every row that is not
right with stereo (scope, id, reference SMILES, result, house and CAS name,
the round-trip verdict of each style).  Rows of the fused scope that end in
error 250 (a ring system without a dictionary record) are counted apart and
their most frequent ring systems listed.
"""
import argparse
import collections
import os
import re
import subprocess
import sys

from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
import ring_kinds  # noqa: E402

root = os.path.dirname(here)
shared = os.path.normpath(os.path.join(root, "..", "shared"))
table = os.path.join(shared, "data", "names", "pubchem_names.tsv")
cip_dir = os.path.join(shared, "data", "cip", "mol2d")
tools = os.path.join(shared, "tools")


def system_kind(mol, rings):
    """mono, bridged, spiro, fused, mixed or larger for one ring system."""
    k = ring_kinds.kind(mol, rings)
    if k != "larger":
        return k
    if all(len(a & b) in (0, 2) for i, a in enumerate(rings) for b in rings[i + 1:]):
        return "fused"
    return "larger"


def composition(mol, atoms):
    return sorted((mol.GetAtomWithIdx(a).GetSymbol(), mol.GetAtomWithIdx(a).GetIsAromatic()) for a in atoms)


def scaffold(mol, atoms):
    """The ring system alone, as a SMILES of its ring atoms and ring bonds."""
    em = Chem.RWMol()
    index = {}
    for a in sorted(atoms):
        index[a] = em.AddAtom(Chem.Atom(mol.GetAtomWithIdx(a).GetAtomicNum()))
    for b in mol.GetBonds():
        i, j = b.GetBeginAtomIdx(), b.GetEndAtomIdx()
        if i in index and j in index and b.IsInRing():
            em.AddBond(index[i], index[j], Chem.BondType.SINGLE)
    return Chem.MolToSmiles(em.GetMol())


def scopes_of(mol):
    """The scopes a structure falls in, and the scaffolds of its fused systems."""
    systems = ring_kinds.ring_systems(mol)
    if not systems:
        return set(), []
    kinds = [system_kind(mol, rs) for rs in systems]
    out = set()
    if all(k in ("mono", "bridged", "spiro") for k in kinds) and any(k != "mono" for k in kinds):
        out.add("bridged")
    if "fused" in kinds and all(k in ("mono", "fused") for k in kinds):
        out.add("fused")
    if all(k in ("mono", "bridged", "spiro", "fused") for k in kinds):
        atoms = [set().union(*rs) for rs in systems]
        of = {a: i for i, s in enumerate(atoms) for a in s}
        for b in mol.GetBonds():
            i, j = b.GetBeginAtomIdx(), b.GetEndAtomIdx()
            if i in of and j in of and of[i] != of[j] and not b.IsInRing() \
                    and composition(mol, atoms[of[i]]) == composition(mol, atoms[of[j]]):
                out.add("assembly")
                if all(k == "mono" for k in kinds):
                    out.add("assembly-mono")
                break
    fused = [scaffold(mol, set().union(*rs)) for rs, k in zip(systems, kinds) if k == "fused"]
    return out, fused


def drawn_smiles(path):
    """The SMILES of a molfile as drawn ('' when RDKit cannot read it)."""
    try:
        mol = Chem.MolFromMolFile(path)
    except Exception:  # noqa: BLE001 - RDKit raises several kinds
        mol = None
    return Chem.MolToSmiles(mol) if mol is not None else ""


def coordinate_smiles(path):
    """The SMILES of a molfile with its "either" double bonds (stereo code 3)
    read from the coordinates instead: the configuration a name would give
    them if it ignored the mark ('' when it is the drawn SMILES)."""
    try:
        lines = open(path).read().split("\n")
        counts = lines[3]
        atoms, bonds = int(counts[0:3]), int(counts[3:6])
        changed = False
        for k in range(4 + atoms, 4 + atoms + bonds):
            b = lines[k]
            if b[6:9].strip() == "2" and b[9:12].strip() == "3":
                lines[k] = b[:9] + "  0" + b[12:]
                changed = True
        if not changed:
            return ""
        mol = Chem.MolFromMolBlock("\n".join(lines))
    except Exception:  # noqa: BLE001 - a molfile RDKit or this reader cannot take
        return ""
    return Chem.MolToSmiles(mol) if mol is not None else ""


# The naming rules write a lone acid anion as "<acid> acid anion", which
# OPSIN does not read.  The same structure in the anion-ending form
# ("-carboxylate", "-oate", "-sulfonate", ...) it does read, so a name in the
# rules' form is also checked in that wording; a row right only then is
# counted apart.
ANION_ENDINGS = [("carboxylic acid anion", "carboxylate"), ("sulfonic acid anion", "sulfonate"),
                 ("sulfinic acid anion", "sulfinate"), ("ic acid anion", "ate"), ("ous acid anion", "ite")]


def ate_form(name):
    """The name with a trailing "... acid anion" in its anion-ending wording, or ""."""
    for old, new in ANION_ENDINGS:
        if name.endswith(old):
            return name[: -len(old)] + new
    return ""


def cause(house, verdict, either):
    """The likely cause of a row that is not right with stereo."""
    if either:
        return "E/Z given to a double bond drawn as either"
    if house.startswith("ERR-"):
        return house.split(" = ")[0] + " " + house.split(" = ")[-1][:60]
    if house == "HANG" or house.startswith("CRASH"):
        return house
    statuses = [v[0] for v in verdict]
    if "not_parsed" in statuses:
        if "oxyimino" in house:
            return "not read: an alkoxyimino prefix written as oxyimino"
        if "anion" in house:
            return 'not read: the "... anion" form'
        if re.search(r"-\(\d*[EZ]\)-ylidene|-\([EZ]\)-ylidene", house):
            return "not read: a stereo descriptor inside an ylidene ending"
        if re.search(r"bi[a-z]+yl-[0-9',]+-(di|tri|tetra)?en", house.lower()):
            return "not read: ene locants of a ring assembly"
        return "not read: other"
    if any(len(v) > 1 and v[1] == "differs" for v in verdict):
        return "constitution differs"
    kinds = sorted({v[2] for v in verdict if len(v) > 2 and v[2] not in ("same", "", "-")})
    return "stereo " + "/".join(kinds) if kinds else "other"


def name_files(build, files, batch=200):
    """{molfile path: output fields} from the host; a crash or a hang of a
    batch is tracked down to its molfile, run alone."""
    host = [os.path.join(build, "lexorin"), "-d", os.path.join(build, "dict")]
    out = {}

    def run(paths, limit):
        try:
            p = subprocess.run(["timeout", str(limit)] + host + paths, capture_output=True, text=True,
                               errors="replace")
        except OSError as e:
            return 127, "", str(e)
        return p.returncode, p.stdout, p.stderr

    def take(paths, text):
        lines = text.splitlines()
        for path, line in zip(paths, lines):
            out[path] = line.split("\t")[1:]
        return len(lines)

    for k in range(0, len(files), batch):
        part = files[k:k + batch]
        rc, text, _ = run(part, 600)
        if rc == 0 and take(part, text) == len(part):
            continue
        for path in part:
            rc, text, _ = run([path], 60)
            if rc == 124:
                out[path] = ["", "HANG"]
            elif rc != 0 or not text.strip():
                out[path] = ["", f"CRASH (exit {rc})"]
            else:
                take([path], text)
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default=os.path.join(root, "build"))
    ap.add_argument("--work", default=None, help="work directory (default BUILD/measure_rings)")
    ap.add_argument("--scopes", default="bridged,fused,assembly")
    ap.add_argument("--misses", default=None, help="file for the rows that are not right")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    work = args.work or os.path.join(build, "measure_rings")
    os.makedirs(work, exist_ok=True)
    wanted = set(args.scopes.split(","))
    if "bridged" in wanted:
        wanted.add("bridged-cip")
    if "assembly" in wanted:
        wanted.add("assembly-mono")

    # rows in scope, from the table's SMILES
    rows = []  # (scope set, id, fused scaffolds)
    smiles_of = {}
    with open(table) as f:
        next(f)
        for line in f:
            cid, smiles = line.rstrip("\n").split("\t")[:2]
            mol = Chem.MolFromSmiles(smiles)
            if mol is None:
                continue
            scopes, fused = scopes_of(mol)
            scopes &= wanted
            if scopes:
                rows.append((scopes, cid, fused))
                smiles_of[cid] = smiles

    # molfiles: the snapshot's cache, or made here
    cache = os.path.join(build, "snapshot", "mols")
    mols = os.path.join(work, "mols")
    need = [cid for _, cid, _ in rows if not os.path.exists(os.path.join(cache, cid + ".mol"))]
    if need:
        smi = os.path.join(work, "missing.smi")
        with open(smi, "w") as f:
            for cid in need:
                f.write(f"{smiles_of[cid]}\t{cid}\n")
        subprocess.run(["/usr/bin/python3", os.path.join(tools, "mkmol.py"), "-o", mols, "--quiet", smi],
                       check=True)
    path_of = {}
    for _, cid, _ in rows:
        for d in (cache, mols):
            p = os.path.join(d, cid + ".mol")
            if os.path.exists(p):
                path_of[cid] = p
                break
    if "bridged-cip" in wanted:
        for fn in sorted(os.listdir(cip_dir)):
            if not fn.endswith(".mol"):
                continue
            p = os.path.join(cip_dir, fn)
            mol = Chem.MolFromMolFile(p)
            if mol is not None and "bridged" in scopes_of(mol)[0]:
                cid = "cip:" + fn[:-4]
                rows.append(({"bridged-cip"}, cid, []))
                path_of[cid] = p

    rows = [r for r in rows if r[1] in path_of]
    reference = {cid: drawn_smiles(path_of[cid]) for _, cid, _ in rows}
    by_coordinates = {cid: coordinate_smiles(path_of[cid]) for _, cid, _ in rows}
    result = name_files(build, [path_of[cid] for _, cid, _ in rows])

    # both names of every row through one OPSIN run
    rt_in = os.path.join(work, "roundtrip_in.tsv")
    with open(rt_in, "w") as f:
        for _, cid, _ in rows:
            fields = result.get(path_of[cid], ["", "(no output)"]) + ["", "", ""]
            f.write(f"{cid}\th\t{reference[cid]}\t{fields[1]}\n{cid}\tc\t{reference[cid]}\t{fields[2]}\n")
            if by_coordinates[cid] and by_coordinates[cid] != reference[cid]:
                alt = by_coordinates[cid]
                f.write(f"{cid}@xy\th\t{alt}\t{fields[1]}\n{cid}@xy\tc\t{alt}\t{fields[2]}\n")
            if ate_form(fields[1]) and ate_form(fields[2]):
                ref = reference[cid]
                f.write(f"{cid}@ate\th\t{ref}\t{ate_form(fields[1])}\n{cid}@ate\tc\t{ref}\t{ate_form(fields[2])}\n")
    rt_out = os.path.join(work, "roundtrip_out.tsv")
    subprocess.run(["/usr/bin/python3", os.path.join(tools, "roundtrip.py"), "--cols", "1,3,4", "--no-header",
                    "-o", rt_out, rt_in], check=True, capture_output=True)
    verdict = collections.defaultdict(list)  # id -> [(status, constitution, stereo)] house then CAS
    with open(rt_out) as f:
        for line in f:
            p = line.rstrip("\n").split("\t")
            if len(p) > 3 and not line.startswith("summary"):
                verdict[p[0]].append((p[1], p[2], p[3]))

    def judged(cid):
        v = verdict.get(cid, [])
        if len(v) < 2:
            return False, False, v
        cons = all(s == "parsed" and c == "same" for s, c, _ in v)
        return cons, cons and all(st == "same" for _, _, st in v), v

    order = ["bridged", "bridged-cip", "fused", "assembly", "assembly-mono"]
    missing = collections.Counter()
    misses = []
    print(f"build: {build}")
    for scope in [s for s in order if s in wanted]:
        members = [(cid, fused) for scopes, cid, fused in rows if scope in scopes]
        named = cons = stereo = e250 = either = anion = 0
        house = [0, 0]
        cas = [0, 0]
        errors = collections.Counter()
        causes = collections.Counter()
        for cid, fused in members:
            fields = result.get(path_of[cid], ["", "(no output)"]) + ["", ""]
            text = fields[1]
            if not text.startswith("ERR-") and text not in ("HANG", "") and not text.startswith("CRASH"):
                named += 1
            else:
                errors[text[:7] if text.startswith("ERR-") else text] += 1
            if scope == "fused" and text.startswith("ERR-250"):
                e250 += 1
                for s in set(fused):
                    missing[s] += 1
            c, s, v = judged(cid)
            cons += c
            stereo += s
            if not s and judged(cid + "@xy")[1]:
                either += 1
            if not s and judged(cid + "@ate")[1]:
                anion += 1
            if not s:
                causes[cause(text, v, judged(cid + "@xy")[1])
                       + (", right when read in its -ate wording" if judged(cid + "@ate")[1] else "")] += 1
            for k, tally in ((0, house), (1, cas)):
                if k < len(v) and v[k][0] == "parsed" and v[k][1] == "same":
                    tally[0] += 1
                    tally[1] += v[k][2] == "same"
            if not s:
                misses.append((scope, cid, reference[cid], fields[0], fields[1], fields[2],
                               " ".join("/".join(x) for x in v)
                               + (" either-bonds-named" if judged(cid + "@xy")[1] else "")))
        n = len(members)
        pct = lambda x, d: f"{100.0 * x / max(1, d):.1f}%"
        print(f"{scope}: {n} rows, named {named}, right constitution {cons} ({pct(cons, n)} of rows,"
              f" {pct(cons, named)} of named), right with stereo {stereo} ({pct(stereo, n)} of rows,"
              f" {pct(stereo, named)} of named); house {house[0]}/{house[1]}, CAS {cas[0]}/{cas[1]}"
              + (f"; ending in 250: {e250}" if scope == "fused" else ""))
        print(f"  right with stereo if the double bonds drawn as either were read from the coordinates:"
              f" {stereo + either} ({pct(stereo + either, n)} of rows)")
        if anion:
            print(f"  right with stereo if the \"... acid anion\" form is read in its -ate wording:"
                  f" {stereo + anion} ({pct(stereo + anion, n)} of rows, {pct(stereo + anion, named)} of named)")
        if causes:
            print("  rows not right with stereo, by likely cause:")
            for c, k in causes.most_common():
                print(f"    {k:5d}  {c}")
    if missing:
        print("fused ring systems without a record (rows):")
        for s, k in missing.most_common(10):
            print(f"  {k:4d}  {s}")
    if args.misses:
        with open(args.misses, "w") as f:
            f.write("scope\tid\treference\tresult\thouse\tcas\tverdict\n")
            for m in misses:
                f.write("\t".join(m) + "\n")


if __name__ == "__main__":
    main()

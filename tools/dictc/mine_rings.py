#!/usr/bin/python3
"""Ring records for the fused ring systems a collection holds but the
dictionary lacks, named from the collection's own reference names.

    mine_rings.py [--min-rows K] [--dict SOURCE ...] [--names FILE] TSV > records.dict

TSV has the columns id, smiles, reference_name (a header names them).  For
every fused system of two or more rings that no record matches (bridged
bicycles and tricycles are left to the von Baeyer namer), the ring names
inside the reference names of the rows holding it are candidates: fusion
names such as thieno[2,3-b]pyridin, [1,2,4]triazolo[4,3-a]pyridin or
1,3-benzodioxol, and retained names.  OPSIN reads every candidate (one
batch); a candidate is kept when its structure is exactly the system's ring
skeleton, and the most frequent kept candidate names the system.  OPSIN's
CML locants give the record's numbering, so every record states the IUPAC
numbering of its name.  The CAS form follows CAS's wording of the same
fusion name (1,2,4-triazolo[4,3-a]pyridine, [1]benzopyrano, isoxazolo);
both names are read back by OPSIN before a record is written.

Records are written with kind=1 hydro=1; review them before they go into the
dictionary sources.  Systems without a kept candidate are listed on stderr.
"""
import argparse
import os
import re
import sys
from collections import Counter, defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import ringcov  # noqa: E402
import opsin_cml  # noqa: E402

DELIMS = set("-( ){},")
# hydro prefixes, substituent endings, spiro and von Baeyer names: a record
# names the mancude fused system, whose name holds none of them
_REFUSED = re.compile(r"hydro|spiro|ylidene|yl$|yl[-)]|ium|cyclo\[")
_LAMBDA = re.compile(r"(\d+)lambda\d+")


def candidates(name):
    """Ring-name texts inside one reference name, with the vowel 'e' that an
    ending cut before a suffix lost."""
    out = set()
    n = len(name)
    starts = []
    for i in range(n):
        prev = name[i - 1] if i else "-"
        c = name[i]
        # a new word, or a ring name glued to a prefix (methylquinoline,
        # tetrahydrobenzo[c]chromene, azabenzo...)
        glued = c.isalpha() and prev in "olaye"
        if (prev in DELIMS and (c.isalpha() or c == "[" or c.isdigit())) or glued:
            starts.append(i)
    for i in starts:
        for j in range(i + 3, min(n, i + 120) + 1):
            if not name[j - 1].isalpha():
                continue
            if j < n and (name[j].isalpha() or name[j] == "["):
                continue
            t = name[i:j]
            if " " in t or t.count("(") != t.count(")") or t.count("[") != t.count("]"):
                continue
            t = opsin_cml.strip_indicated_hydrogen(_LAMBDA.sub(r"\1", t))
            if not t or not (t[0].isalpha() or t[0] == "[" or t[0].isdigit()) or _REFUSED.search(t):
                continue
            out.add(t)
            if t.endswith(("in", "ol", "en", "an", "on", "et", "ep", "oc", "az", "ox", "ir")):
                out.add(t + "e")
    return out


def cas_form(house):
    """The CAS wording of a fusion name."""
    c = house
    c = re.sub(r"\[1,3\](thiazol|oxazol|selenazol)", r"\1", c)
    c = re.sub(r"\[1,2\]oxazol", "isoxazol", c)
    c = re.sub(r"\[1,2\]thiazol", "isothiazol", c)
    c = re.sub(r"^1,2-oxazol", "isoxazol", c)
    c = re.sub(r"1,2-benzoxazol", "1,2-benzisoxazol", c)
    c = re.sub(r"2,1-benzoxazol", "2,1-benzisoxazol", c)
    c = re.sub(r"1,2-benzothiazol", "1,2-benzisothiazol", c)
    c = re.sub(r"2,1-benzothiazol", "2,1-benzisothiazol", c)
    c = re.sub(r"isothiochromeno", "[2]benzothiopyrano", c)
    c = re.sub(r"isothiochromene$", "[2]benzothiopyran", c)
    c = re.sub(r"thiochromeno", "[1]benzothiopyrano", c)
    c = re.sub(r"thiochromene$", "[1]benzothiopyran", c)
    c = re.sub(r"isochromeno", "[2]benzopyrano", c)
    c = re.sub(r"isochromene$", "[2]benzopyran", c)
    c = re.sub(r"(?<![a-z])chromeno", "[1]benzopyrano", c)
    c = re.sub(r"(?<![a-z])chromene$", "[1]benzopyran", c)
    c = re.sub(r"^\[1\]benzofuro", "benzofuro", c)
    c = re.sub(r"\]\[1\]benzofuran$", "]benzofuran", c)
    annulenes = {"7": "hepta", "8": "octa", "9": "nona", "10": "deca", "11": "undeca", "12": "dodeca"}
    c = re.sub(r"\[(\d+)\]annulene$", lambda m: "cyclo" + annulenes.get(m.group(1), "?") + "ene"
               if m.group(1) in annulenes else m.group(0), c)
    c = c.replace("cycloheptaene", "cycloheptene").replace("cyclooctaene", "cyclooctene") \
         .replace("cyclononaene", "cyclononene").replace("cyclodecaene", "cyclodecene")
    c = re.sub(r"(?<![a-z])1-benzothiophene$", "benzo[b]thiophene", c)
    c = re.sub(r"(?<![a-z])1-benzofuran$", "benzofuran", c)
    # locants of a leading component in brackets, [1,2,4]triazolo, are
    # written 1,2,4-triazolo, unless bracketed locants of the base component
    # follow ([1,2,4]triazolo[4,3-a][1,4]benzodiazepine keeps them)
    if not re.search(r"\]\[\d", c):
        c = re.sub(r"^\[(\d+(?:,\d+)+)\]", r"\1-", c)
    # benzo, naphtho, phenanthro before a vowel: benz[a]anthracene,
    # dibenz[b,f][1,4]oxazepine, naphth[2,1-d]oxazole
    c = re.sub(r"(benz|naphth|phenanthr|acenaphth)o(\[[^\]]*\](?:\[[\d,]+\])?)(?=[aeiou])", r"\1\2", c)
    # six-membered rings of oxygen or sulfur end in -in
    c = re.sub(r"(dioxin|oxathiin|dithiin|thiin|oxin)e$", r"\1", c)
    return c


def block_of(parsed):
    """The skeleton key when the parse is one ring system and nothing else."""
    from rdkit import Chem
    m = Chem.RWMol()
    for e in parsed.elements:
        a = Chem.Atom(e)
        a.SetNoImplicit(True)
        m.AddAtom(a)
    for i, j in parsed.bonds:
        m.AddBond(i, j, Chem.BondType.SINGLE)
    mol = m.GetMol()
    mol.UpdatePropertyCache(strict=False)
    Chem.GetSymmSSSR(mol)
    blocks = ringcov.ring_blocks(mol)
    if len(blocks) != 1 or len(blocks[0][0]) != len(parsed.elements):
        return None
    atoms, pairs, _ = blocks[0]
    if any(l is None for l in parsed.locants):
        return None
    return ringcov.block_key(mol, atoms, pairs)


def record_text(house, cas, parsed, source_name, systems_note):
    labels = parsed.labels()
    bonds = ["%s-%s" % (labels[i], labels[j]) for i, j in parsed.bonds]
    head = 'ring kind=1 hydro=1 name="%s"' % house
    if cas and cas != house:
        head += ' cas="%s"' % cas
    lines = ["# %s: numbering from OPSIN%s" % (source_name, systems_note), head, "  atoms " + " ".join(labels)]
    for k in range(0, len(bonds), 8):
        lines.append("  bond " + " ".join(bonds[k:k + 8]))
    lines.append("end")
    return "\n".join(lines)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("tsv")
    ap.add_argument("--dict", nargs="*")
    ap.add_argument("--min-rows", type=int, default=1)
    ap.add_argument("--classes", default="fused", help="system classes to name (fused,bridged)")
    args = ap.parse_args()

    keys = ringcov.record_keys(ringcov.read_ring_records(ringcov.dict_sources(args.dict)))
    systems = ringcov.survey([args.tsv])
    wanted = {k: s for k, s in systems.items()
              if k not in keys and s["class"] in args.classes.split(",") and len(s["ids"]) >= args.min_rows}
    per_system = {}
    pool = set()
    for k, s in wanted.items():
        counts = Counter()
        for row in s["rows"]:
            for c in candidates(row.get("reference_name", "")):
                counts[c] += 1
        per_system[k] = counts
        pool |= set(counts)
    pool = sorted(pool)
    print("systems %d, candidates %d" % (len(wanted), len(pool)), file=sys.stderr)
    parsed = dict(zip(pool, opsin_cml.parse_names(pool)))
    key_of = {}
    for c, p in parsed.items():
        if p is not None:
            key_of[c] = block_of(p)
    # Names that OPSIN reads only with indicated hydrogen ("1H-benzo[de]isoquinoline"):
    # a second batch for the systems still without a fitting candidate.
    def fitting(k):
        return [c for c in per_system[k] if key_of.get(c) == k]
    retry = sorted({c for k in per_system if not fitting(k) for c in per_system[k] if parsed.get(c) is None})
    variants = ["%dH-%s" % (h, c) for c in retry for h in range(1, 13)]
    print("indicated-hydrogen variants %d" % len(variants), file=sys.stderr)
    for v, p in zip(variants, opsin_cml.parse_names(variants)):
        c = v.split("-", 1)[1]
        if p is not None and key_of.get(c) is None:
            key_of[c] = block_of(p)
    chosen = {}
    for k, counts in per_system.items():
        fits = [c for c in counts if key_of.get(c) == k]
        if not fits:
            continue
        # a name inside a longer fitting one ("triazolo[4,3-a]pyridine" in
        # "[1,2,4]triazolo[4,3-a]pyridine") is a cut, not a choice
        fits = [c for c in fits if not any(o != c and o.endswith(c) for o in fits)]
        # the whole ending: "pyrimidine", not the "pyrimidin" of pyrimidin-4-one
        # (but "furan", "pyran": the name itself ends there)
        fits = [c for c in fits if not (c + "e" in fits and not c.endswith("an"))]
        fits = [c for c in fits if not (c.endswith("ane") and c[:-1] in fits)]
        fits.sort(key=lambda c: (-counts[c], len(c), c))
        chosen[k] = fits[0]
    # The house and CAS forms, read back.
    forms = []
    for k, c in chosen.items():
        house = c
        forms += [house, cas_form(house)]
    back = {n: p for n, (p, _) in zip(forms, opsin_cml.parse_ring_names(forms))}
    written = 0
    order = sorted(chosen, key=lambda k: (-wanted[k]["count"], k))
    for k in order:
        house = chosen[k]
        cas = cas_form(house)
        p = back.get(house)
        if p is None or block_of(p) != k:
            print("unreadable house form %s" % house, file=sys.stderr)
            continue
        q = back.get(cas)
        if cas != house and (q is None or block_of(q) != k or q.label_bonds() != p.label_bonds()):
            print("CAS form %s of %s not read alike; left the same" % (cas, house), file=sys.stderr)
            cas = house
        note = "; %d in the collection" % wanted[k]["count"]
        print(record_text(house, cas, p, house, note))
        print()
        written += 1
    missing = [k for k in wanted if k not in chosen]
    print("records %d; systems without a name %d (%d occurrences)" %
          (written, len(missing), sum(wanted[k]["count"] for k in missing)), file=sys.stderr)
    for k in sorted(missing, key=lambda k: -wanted[k]["count"]):
        s = wanted[k]
        print("  %d\t%s\t%s\t%s" % (s["count"], k, s["ids"][0], s["rows"][0].get("reference_name", "")[:150]),
              file=sys.stderr)


if __name__ == "__main__":
    main()

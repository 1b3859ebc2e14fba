#!/usr/bin/python3
"""Von Baeyer ring records for the polycyclic systems of four or more rings
that a collection holds and that neither the dictionary nor a ring namer
names.

    mine_von_baeyer.py [--min-rows K] [--max-atoms N] [--fused] INPUT ... > records.dict

INPUT is what tools/ringcov.py reads (a TSV with a smiles column, SMILES
lines, molfiles).  For every system of four or more rings without a record
(bridged ones; with --fused also the ortho- and peri-fused ones that the
collection's own reference names give von Baeyer names), tools/dictc/von_baeyer.py works out the von
Baeyer name and numbering of the skeleton.  OPSIN reads the full name of the
saturated skeleton (replacement prefixes, descriptor, alkane stem) in one
batch, and a record is written only when OPSIN's structure is exactly the
system's skeleton with exactly the record's locants.

The records carry kind=2: the ring dictionary names them through the von
Baeyer namer, which adds the replacement prefixes, the ene endings and the
substituent form, and chooses among the numberings that the skeleton's
symmetries give.  Systems left out are listed on stderr with the reason.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import ringcov  # noqa: E402
import opsin_cml  # noqa: E402
import von_baeyer  # noqa: E402
from rdkit import Chem  # noqa: E402

# The record kind of a von Baeyer ring record (the dictionary compiler and
# the ring dictionary namer use the same value).
VON_BAEYER_KIND = 2
VON_BAEYER_SINGLE_KIND = 3
MAX_RING_ATOMS = 44
# Systems whose reference names use a retained name that a fused record of
# its own is to carry (porphyrin and its kin): a von Baeyer record would
# take their skeleton first.
RETAINED_ELSEWHERE = ("porphyrin", "porphin", "chlorin", "corrin")


def skeleton_of(key):
    """Elements and bonds of a skeleton key (canonical SMILES)."""
    m = Chem.MolFromSmiles(key, sanitize=False)
    elements = [a.GetSymbol() for a in m.GetAtoms()]
    bonds = [(b.GetBeginAtomIdx(), b.GetEndAtomIdx()) for b in m.GetBonds()]
    return elements, bonds


def agrees(elements, bonds, locants, parsed):
    """OPSIN's reading is the skeleton with the record's locants."""
    if parsed is None:
        return "OPSIN cannot read it"
    if len(parsed.elements) != len(elements):
        return "OPSIN gives %d atoms, the skeleton %d" % (len(parsed.elements), len(elements))
    want = {e + str(l) for e, l in zip(elements, locants)}
    got = set(l for l in parsed.labels() if l)
    if want != got:
        return "atoms or locants differ"
    lab = [e + str(l) for e, l in zip(elements, locants)]
    want_b = {frozenset((lab[i], lab[j])) for i, j in bonds}
    if want_b != parsed.label_bonds():
        return "bonds differ"
    return None


def every_atom_held(key):
    """True when every atom of the skeleton is kept in place by some
    symmetry: the compiler then cannot list the other numberings."""
    m = Chem.MolFromSmarts(key)
    matches = m.GetSubstructMatches(m, uniquify=False, maxMatches=100000)
    held = [sum(1 for t in matches if t[i] == i) for i in range(m.GetNumAtoms())]
    return all(h > 1 for h in held)


def record_text(descriptor, full, elements, bonds, locants, count, structures, key):
    lab = [e + str(l) for e, l in zip(elements, locants)]
    order = sorted(range(len(elements)), key=lambda i: locants[i])
    lines = ["# %s: von Baeyer name, read back by OPSIN; %d in the collection (%d structures)"
             % (full, count, structures)]
    kind = VON_BAEYER_KIND
    if every_atom_held(key):
        lines.append("# Every atom is kept in place by a symmetry of the cage, so only this")
        lines.append("# numbering is offered (kind=3: a von Baeyer record without alternatives).")
        kind = VON_BAEYER_SINGLE_KIND
    lines.append('ring kind=%d hydro=0 name="%s"' % (kind, descriptor))
    atoms = [lab[i] for i in order]
    for k in range(0, len(atoms), 16):
        lines.append("  atoms " + " ".join(atoms[k:k + 16]))
    pairs = sorted((min(locants[i], locants[j]), max(locants[i], locants[j]), i, j) for i, j in bonds)
    texts = ["%s-%s" % (lab[i], lab[j]) if locants[i] < locants[j] else "%s-%s" % (lab[j], lab[i])
             for _, _, i, j in pairs]
    for k in range(0, len(texts), 8):
        lines.append("  bond " + " ".join(texts[k:k + 8]))
    lines.append("end")
    return "\n".join(lines) + "\n"


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("inputs", nargs="+")
    ap.add_argument("--min-rows", type=int, default=1, help="only systems in at least K structures")
    ap.add_argument("--fused", action="store_true", help="also fused systems of four or more rings")
    ap.add_argument("--dict", nargs="*", help="ring dictionary sources (default dict/rings*.dict)")
    args = ap.parse_args(argv)
    records = ringcov.read_ring_records(ringcov.dict_sources(args.dict))
    keys = ringcov.record_keys(records)
    analogues = ringcov.carbon_keys(records)
    systems = ringcov.survey(args.inputs)
    rows = sorted(systems.values(), key=lambda s: (-s["count"], s["key"]))
    jobs = []
    for s in rows:
        # Systems that a record names, or the record of their carbon
        # skeleton with replacement prefixes, need none.
        if s["key"] in keys or s["carbon"] in analogues or s["rings"] < 4 or len(s["ids"]) < args.min_rows:
            continue
        # A fused system takes a von Baeyer record only when the collection
        # names it so (a fusion name is preferred where one exists).
        if any(w in (row.get("reference_name") or "").lower() for row in s["rows"] for w in RETAINED_ELSEWHERE):
            print("left out %s (%s): a retained name in the collection" % (s["key"], s["ids"][0]), file=sys.stderr)
            continue
        vb_named = any("cyclo[" in (row.get("reference_name") or "") for row in s["rows"])
        if s["class"] != "bridged" and not (args.fused and s["class"] == "fused" and vb_named):
            continue
        if s["atoms"] > MAX_RING_ATOMS:
            print("left out %s (%s): %d ring atoms, over %d" % (s["key"], s["ids"][0], s["atoms"], MAX_RING_ATOMS),
                  file=sys.stderr)
            continue
        elements, bonds = skeleton_of(s["key"])
        try:
            descriptor, locants, full, ties = von_baeyer.name(elements, bonds)
        except von_baeyer.TooComplex as e:
            print("left out %s (%s): %s" % (s["key"], s["ids"][0], e), file=sys.stderr)
            continue
        jobs.append((s, elements, bonds, descriptor, locants, full))
    readings = opsin_cml.parse_names([j[5] for j in jobs])
    out = sys.stdout
    for (s, elements, bonds, descriptor, locants, full), parsed in zip(jobs, readings):
        why = agrees(elements, bonds, locants, parsed)
        if why:
            print("left out %s (%s) %s: %s" % (s["key"], s["ids"][0], full, why), file=sys.stderr)
            continue
        out.write("\n" + record_text(descriptor, full, elements, bonds, locants, s["count"], len(s["ids"]), s["key"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())

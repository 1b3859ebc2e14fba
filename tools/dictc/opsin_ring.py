#!/usr/bin/python3
"""Writes ring records for the dictionary sources from OPSIN's CML output.

    opsin_ring.py [--new] [--file LIST] NAME[=CAS NAME] ...

For each fused ring name OPSIN parses (one OPSIN run for all names; a name
OPSIN reads only with indicated hydrogen is tried as 1H-, 2H-, ...), prints a
'ring' record with the ring atoms labelled by element and IUPAC locant and
the bonds between them.  The CAS name is the one after '=', or the CAS
wording of the fusion name (tools/dictc/mine_rings.py), checked by OPSIN to
give the same atoms and locants.  Kind and hydrogenation code get the
defaults of fused mancude systems (kind=1 hydro=1): review each record
before it goes into the sources under dict/.  --new leaves out the systems
that a record of dict/rings*.dict already holds (they are listed on stderr).
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import opsin_cml  # noqa: E402
import mine_rings  # noqa: E402
import ringcov  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("names", nargs="*")
    ap.add_argument("--file", help="names one per line ('#' starts a comment)")
    ap.add_argument("--new", action="store_true")
    args = ap.parse_args()
    entries = list(args.names)
    if args.file:
        with open(args.file, encoding="utf-8") as f:
            entries += [l.split("#")[0].strip() for l in f if l.split("#")[0].strip()]
    pairs = []
    for e in entries:
        house, _, cas = e.partition("=")
        house = opsin_cml.strip_indicated_hydrogen(house.strip())
        pairs.append((house, cas.strip() or mine_rings.cas_form(house)))
    keys = ringcov.record_keys(ringcov.read_ring_records(ringcov.dict_sources())) if args.new else {}
    whole = lambda p: mine_rings.block_of(p) is not None
    forms = [h for h, _ in pairs] + [c for _, c in pairs]
    read = dict(zip(forms, opsin_cml.parse_ring_names(forms, whole)))
    seen = set()
    status = 0
    for house, cas in pairs:
        p, form = read[house]
        if p is None:
            print("OPSIN does not read %s as one ring system" % house, file=sys.stderr)
            status = 1
            continue
        key = mine_rings.block_of(p)
        if key in keys or key in seen:
            print("%s: already held (%s)" % (house, keys.get(key, "above")), file=sys.stderr)
            continue
        seen.add(key)
        q, _ = read[cas]
        if cas != house and (q is None or q.label_bonds() != p.label_bonds()):
            print("CAS form %s of %s not read alike; left the same" % (cas, house), file=sys.stderr)
            cas = house
        print(mine_rings.record_text(house, cas, p, form, ""))
        print()
    return status


if __name__ == "__main__":
    sys.exit(main())

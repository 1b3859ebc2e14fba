#!/usr/bin/python3
"""Checks every ring record of the dictionary sources against OPSIN.

    check_rings.py [SOURCE ...]        (default: dict/rings*.dict)

For each ring record, OPSIN reads its house name and its CAS name (a von
Baeyer record's descriptor completed to the saturated skeleton's full name,
with the replacement prefixes of its heteroatoms; the
dictionary's markup removed: vowel markers and italics resolved, substitute
marks dropped; a name OPSIN reads only with indicated hydrogen is read as
1H-, 2H-, ...).  Each reading must be exactly the record's ring system: the
same atoms, element and locant for element and locant, and the same bonds.
So a record whose graph, numbering or name is wrong fails, with its file and
line.  Two OPSIN runs in all (the second for the indicated-hydrogen forms).

Names OPSIN cannot read are listed in UNREADABLE below with the argument
that checks them instead; such a name is still read, and once OPSIN reads it
the entry must go (the check says so).

Exit status 0 when every record agrees; 1 with one line per fault; 2 when
OPSIN or Java is missing (install them with scripts/deps.sh).
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import opsin_cml  # noqa: E402
import ringcov  # noqa: E402
import von_baeyer  # noqa: E402

# Ring records whose name is a von Baeyer descriptor: the von Baeyer namer
# completes it, so the name read here is the saturated skeleton's full name.
VON_BAEYER_KINDS = (2, 3)
# The mark code of a template's substitute atoms.
SUBSTITUTE_MARK = 3

# Names (as written in the record) that OPSIN does not read, each with the
# argument that stands for the check.
UNREADABLE = {
}

_PRIMED = re.compile(r"^(\d+)([a-z]?)'$")


def normal(label):
    """OPSIN writes a primed lettered locant 3a', the sources 3'a."""
    m = re.match(r"^([A-Z][a-z]?)(.*)$", label)
    element, locant = m.group(1), m.group(2)
    p = _PRIMED.match(locant)
    if p and p.group(2):
        locant = p.group(1) + "'" + p.group(2)
    return element + locant


def template_labels(record, got):
    """The record's labels as OPSIN is to read them.  The spiro atom of a
    template belongs to both components and OPSIN labels it with the locant
    of the later one; where the substitute comes later (primed), the record
    labels that atom by the fused part's unprimed locant, which decides that
    the substitute is the primed component.  So such a junction may carry
    OPSIN's label of the same element."""
    want = list(record["labels"])
    if not record["template"]:
        return want
    index = {l: n for n, l in enumerate(want)}
    marked = {index[on] for code, on in record["marks"] if code == SUBSTITUTE_MARK and on in index}
    junctions = {i for a, b in record["bonds"] for i, j in ((a, b), (b, a)) if i not in marked and j in marked}
    extra = sorted(set(got) - set(want))
    missing = sorted(set(want) - set(got))
    if len(extra) == 1 and len(missing) == 1 and index[missing[0]] in junctions and \
            record["elements"][index[missing[0]]] == re.match(r"^([A-Z][a-z]?)", extra[0]).group(1):
        want[index[missing[0]]] = extra[0]
    return want


def differences(record, parsed):
    """What differs between a record and OPSIN's reading of its name."""
    labels = parsed.labels()
    if any(l is None for l in labels):
        return ["OPSIN gives an atom without a locant"]
    got = [normal(l) for l in labels]
    want = template_labels(record, got)
    out = []
    if sorted(got) != sorted(want):
        extra = sorted(set(got) - set(want))
        missing = sorted(set(want) - set(got))
        out.append("atoms differ: OPSIN has %s, the record %s" % (" ".join(extra) or "-", " ".join(missing) or "-"))
        if len(got) != len(want):
            out.append("OPSIN gives %d atoms, the record %d" % (len(got), len(want)))
        return out
    got_bonds = {frozenset((got[i], got[j])) for i, j in parsed.bonds}
    want_bonds = {frozenset((want[i], want[j])) for i, j in record["bonds"]}
    if got_bonds != want_bonds:
        fmt = lambda bs: " ".join(sorted("-".join(sorted(b)) for b in bs)) or "-"
        out.append("bonds differ: OPSIN has %s, the record %s" % (fmt(got_bonds - want_bonds),
                                                                  fmt(want_bonds - got_bonds)))
    return out


def main(argv):
    why = opsin_cml.available()
    if why:
        print("check_rings: cannot run: " + why, file=sys.stderr)
        return 2
    records = ringcov.read_ring_records(ringcov.dict_sources(argv or None))
    jobs = []  # (record, style, name as written, name as read)
    for r in records:
        if r["kind"] in VON_BAEYER_KINDS:
            full = von_baeyer.full_name(r["name"], r["elements"], [int(l) for l in r["locants"]])
            jobs.append((r, "von Baeyer", r["name"], full))
            continue
        jobs.append((r, "house", r["name"], opsin_cml.plain_name(r["name"])))
        if r["cas"] is not None:
            jobs.append((r, "CAS", r["cas"], opsin_cml.plain_name(r["cas"])))
    readings = opsin_cml.parse_ring_names([j[3] for j in jobs])
    faults = []
    unreadable_seen = set()
    for (r, style, written, read), (parsed, form) in zip(jobs, readings):
        where = "%s: %s name %s" % (r["where"], style, written)
        if parsed is None:
            if written in UNREADABLE:
                unreadable_seen.add(written)
                continue
            faults.append(where + ": OPSIN cannot read it")
            continue
        if written in UNREADABLE:
            faults.append(where + ": OPSIN reads it now; check it and drop its UNREADABLE entry")
        for d in differences(r, parsed):
            faults.append("%s (read as %s): %s" % (where, form, d))
    for name in sorted(set(UNREADABLE) - unreadable_seen - {j[2] for j in jobs}):
        faults.append("UNREADABLE lists %s, which no record carries" % name)
    for f in faults:
        print(f)
    print("check_rings: %d records, %d names, %d faults" % (len(records), len(jobs), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/python3
"""Names each molfile of a ring_shapes.py directory with the lexorin host,
one process per structure, and prints the processor time of every call with
its result, then the slowest named structure and the slowest refused one.

    /usr/bin/python3 scripts/time_shapes.py SHAPES_DIR [--build DIR]
                                            [--timeout SECONDS] [--out FILE]

BUILD (build) holds the lexorin host and dict/.  The time is the user +
system processor time of the host process (start-up and dictionary
included; other work on the machine does not inflate it).  --out writes
the table as TSV: id, kind, atoms, rings, seconds, result, house name.
"""
import argparse
import os
import subprocess
import sys


def run(host, dictdir, path, timeout):
    p = subprocess.Popen([host, "-d", dictdir, path], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        out, _ = p.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        p.kill()
        p.communicate()
        return "timeout", ""
    line = out.strip().split("\n")[0] if out.strip() else ""
    f = line.split("\t")
    result = f[1] if len(f) > 1 else "?"
    name = f[2] if len(f) > 2 else ""
    return result, name


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("shapes")
    ap.add_argument("--build", default="build")
    ap.add_argument("--timeout", type=float, default=120.0)
    ap.add_argument("--out")
    a = ap.parse_args()
    host = os.path.join(a.build, "lexorin")
    dictdir = os.path.join(a.build, "dict")
    rows = []
    with open(os.path.join(a.shapes, "index.tsv")) as f:
        next(f)
        for line in f:
            ident, kind, atoms, rings = line.rstrip("\n").split("\t")
            path = os.path.join(a.shapes, ident + ".mol")
            before = os.times()
            result, name = run(host, dictdir, path, a.timeout)
            after = os.times()
            seconds = (after.children_user - before.children_user) + (after.children_system - before.children_system)
            rows.append((ident, kind, int(atoms), int(rings), seconds, result, name))
    print("%-26s %-9s %5s %5s %9s  %s" % ("id", "kind", "atoms", "rings", "seconds", "result / name"))
    for r in rows:
        print("%-26s %-9s %5d %5d %9.3f  %s %s" % (r[0], r[1], r[2], r[3], r[4], r[5], r[6][:70]))
    named = [r for r in rows if r[5] == "0"]
    refused = [r for r in rows if r[5] != "0"]
    print()
    for label, group in (("named", named), ("refused", refused)):
        if group:
            w = max(group, key=lambda r: r[4])
            print("slowest %-8s %4d structures: %-24s %.3f s  %s" % (label, len(group), w[0], w[4], w[6][:60]))
    if a.out:
        with open(a.out, "w") as f:
            for r in rows:
                f.write("%s\t%s\t%d\t%d\t%.4f\t%s\t%s\n" % r)
    return 0


if __name__ == "__main__":
    sys.exit(main())

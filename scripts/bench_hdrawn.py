#!/usr/bin/python3
"""Benchmark (not a test): the cost of drawn hydrogen atoms.  The first
COUNT structures of ../shared/data/names/pubchem_names.tsv are drawn twice
by ../shared/tools/mkmol.py, without and with every hydrogen atom drawn
(--explicit-h), and both drawings of each structure are named by the
lexorin_bench harness in one process, one right after the other in every
round (the fastest of ROUNDS rounds counts).  Prints, over the structures
whose drawing without hydrogen atoms takes at least MIN_US microseconds of
processor time, the median, 95th percentile and largest ratio of the time
with hydrogen atoms drawn over the time without; the slowest calls of each
drawing and the largest ratios; and how many structures the two drawings
answer differently (result, names or notes).

    bench_hdrawn.py BUILD_DIR [--count 1500] [--rounds 3] [--min-us 50]
                    [--bench PATH] [--out TSV]

BUILD_DIR holds lexorin_bench and dict/ (scripts/bench_hdrawn.sh builds a
Release one in build-bench/); the molfiles are kept in
BUILD_DIR/hdrawn-COUNT/.  --bench names another harness binary (for
instance one built against an older library) that BUILD_DIR's dict serves.
"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench import percentile  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHARED = os.path.join(ROOT, "..", "shared")
TABLE = os.path.join(SHARED, "data", "names", "pubchem_names.tsv")
MKMOL = os.path.join(SHARED, "tools", "mkmol.py")


def make_molfiles(folder, count):
    """The two drawings of the first count structures of the table, made
    once; the list of (plain, drawn) paths that both drawings have."""
    plain, drawn = os.path.join(folder, "plain"), os.path.join(folder, "drawn")
    smi = os.path.join(folder, "input.smi")
    if not os.path.exists(os.path.join(folder, ".done")):
        os.makedirs(folder, exist_ok=True)
        with open(TABLE, encoding="utf-8") as f, open(smi, "w", encoding="utf-8") as out:
            next(f)
            for i, line in enumerate(f):
                if i >= count:
                    break
                cols = line.rstrip("\n").split("\t")
                out.write("%s\t%s\n" % (cols[1], cols[0]))
        for outdir, extra in ((plain, []), (drawn, ["--explicit-h"])):
            subprocess.run([sys.executable, MKMOL, "-o", outdir, "--quiet"] + extra + [smi], check=True)
        open(os.path.join(folder, ".done"), "w").close()
    pairs = []
    with open(smi, encoding="utf-8") as f:
        for line in f:
            ident = line.rstrip("\n").split("\t")[1]
            a, b = os.path.join(plain, ident + ".mol"), os.path.join(drawn, ident + ".mol")
            if os.path.exists(a) and os.path.exists(b):
                pairs.append((a, b))
    return pairs


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--count", type=int, default=1500)
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--min-us", type=float, default=50.0)
    ap.add_argument("--bench")
    ap.add_argument("--out")
    ap.add_argument("--slowest", type=int, default=10)
    a = ap.parse_args()
    bench = a.bench or os.path.join(a.build, "lexorin_bench")
    dictdir = os.path.join(a.build, "dict")
    pairs = make_molfiles(os.path.join(a.build, "hdrawn-%d" % a.count), a.count)
    listing = os.path.join(a.build, "hdrawn-%d.pairs" % a.count)
    with open(listing, "w") as f:
        for p, d in pairs:
            f.write("%s\t%s\n" % (p, d))
    tsv = a.out or os.path.join(a.build, "hdrawn-times.tsv")
    subprocess.run([bench, dictdir, listing, "pairs", tsv, str(a.rounds)], check=True)
    rows = []
    with open(tsv) as f:
        for line in f:
            ident, heavy, ra, rb, ca, cb, wa, wb, same = line.rstrip("\n").split("\t")
            rows.append((ident, int(heavy), int(ra), int(rb), float(ca), float(cb), same == "1"))

    load = os.getloadavg()
    print("Drawn hydrogen atoms: %d structures of %s drawn without and with them (%s), named in one"
          % (len(rows), os.path.relpath(TABLE, ROOT), bench))
    print("process, the two drawings one right after the other; per drawing the fastest of %d rounds,"
          % a.rounds)
    print("processor time of the calling thread.  Load average %.1f %.1f %.1f." % load)
    timed = [r for r in rows if r[4] >= a.min_us]
    ratios = sorted(r[5] / r[4] for r in timed)
    print()
    print("Time with hydrogen atoms drawn / time without, over the %d structures of at least %.0f us"
          % (len(timed), a.min_us))
    print("without them:")
    if ratios:
        print("  median %.2f   95th percentile %.2f   largest %.2f"
              % (percentile(ratios, 50), percentile(ratios, 95), ratios[-1]))
    print("  total processor time: %.1f ms without, %.1f ms with hydrogen atoms drawn (all %d structures)"
          % (sum(r[4] for r in rows) / 1e3, sum(r[5] for r in rows) / 1e3, len(rows)))

    def table(title, chosen):
        print()
        print(title)
        print("  %-14s %5s %7s %12s %12s %8s" % ("id", "heavy", "results", "without us", "drawn H us", "ratio"))
        for r in chosen:
            print("  %-14s %5d %3d %3d %12.1f %12.1f %8.2f" % (r[0], r[1], r[2], r[3], r[4], r[5], r[5] / r[4]))

    table("The slowest calls with hydrogen atoms drawn:", sorted(rows, key=lambda r: -r[5])[:a.slowest])
    table("The slowest calls without them:", sorted(rows, key=lambda r: -r[4])[:a.slowest])
    table("The largest ratios (structures of at least %.0f us):" % a.min_us,
          sorted(timed, key=lambda r: -r[5] / r[4])[:a.slowest])
    differ = [r[0] for r in rows if not r[6]]
    print()
    print("%d structures answered differently by the two drawings (result, names or notes)%s"
          % (len(differ), (": " + " ".join(differ[:20]) + (" ..." if len(differ) > 20 else "")) if differ else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Benchmark (not a test): does a branched group (tert-butyl, isopropyl,
Boc, TIPS, pentaerythrityl) cost what its unbranched isomer costs?  Each
row of scripts/branched_pairs.tsv holds a branched structure and an
unbranched isomer; both are drawn by ../shared/tools/mkmol.py and named by
the lexorin_bench harness in one process, one right after the other in
every round (the fastest of ROUNDS rounds counts, processor time of the
calling thread).  Prints each pair's times and ratio (branched over
unbranched), the median and largest ratio, and how many pairs the harness
could not name alike in every round.

    bench_branched.py BUILD_DIR [--rounds 200] [--bench PATH] [--pairs TSV]
                      [--out TSV] [--instructions [--inside FUNCTION]]

With --instructions the calls are counted in instructions instead, which a
machine busy with other work does not change: valgrind's callgrind runs the
harness on each structure with one and with six timed rounds, and the
difference over five is the instructions of one call (about two minutes).
--inside FUNCTION counts only the instructions inside that exported
function (AssignCip: the stereo library's share of a call).

BUILD_DIR holds lexorin_bench and dict/ (scripts/bench_branched.sh builds
a Release one in build-bench/); the molfiles are kept in
BUILD_DIR/branched-pairs/.  --bench names another harness binary (for
instance one built against an older library) that BUILD_DIR's dict serves.
"""
import argparse
import os
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHARED = os.path.join(ROOT, "..", "shared")
MKMOL = os.path.join(SHARED, "tools", "mkmol.py")
PAIRS = os.path.join(ROOT, "scripts", "branched_pairs.tsv")


def read_pairs(table):
    """(id, branched SMILES, unbranched SMILES) of each row of the table."""
    rows = []
    with open(table, encoding="utf-8") as f:
        next(f)
        for line in f:
            cols = line.rstrip("\n").split("\t")
            if len(cols) >= 3 and cols[0]:
                rows.append((cols[0], cols[1], cols[2]))
    return rows


def make_molfiles(folder, rows):
    """The molfiles of both structures of each row, made again when the
    table changed; the list of (id, branched path, unbranched path)."""
    smi = os.path.join(folder, "input.smi")
    text = "".join("%s\t%s_b\n%s\t%s_u\n" % (b, ident, u, ident) for ident, b, u in rows)
    old = None
    if os.path.exists(smi):
        with open(smi, encoding="utf-8") as f:
            old = f.read()
    if old != text or not os.path.exists(os.path.join(folder, ".done")):
        os.makedirs(folder, exist_ok=True)
        with open(smi, "w", encoding="utf-8") as f:
            f.write(text)
        subprocess.run([sys.executable, MKMOL, "-o", folder, "--quiet", smi], check=True)
        open(os.path.join(folder, ".done"), "w").close()
    out = []
    for ident, _, _ in rows:
        b, u = os.path.join(folder, ident + "_b.mol"), os.path.join(folder, ident + "_u.mol")
        if os.path.exists(b) and os.path.exists(u):
            out.append((ident, b, u))
    return out


def call_instructions(bench, dictdir, path, work, inside=None):
    """Instructions of one naming call of the molfile at path: callgrind's
    count of the harness with six timed rounds less that with one, over
    five; with inside, only those inside that function."""
    counts = []
    for rounds in (1, 6):
        listing = os.path.join(work, os.path.basename(path) + ".%d.list" % rounds)
        with open(listing, "w") as f:
            f.write(path + "\n")
        toggle = ["--toggle-collect=" + inside] if inside else []
        out = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + toggle +
                             [bench, dictdir, listing, "timing", os.devnull, str(rounds)],
                             capture_output=True, text=True)
        found = [line for line in out.stderr.splitlines() if "Collected :" in line]
        if not found:
            raise RuntimeError("callgrind gave no count for %s" % path)
        counts.append(int(found[-1].split(":")[-1].strip()))
    return (counts[1] - counts[0]) / 5.0


def instructions(a, bench, dictdir, pairs):
    """Per pair the instructions of one call of each structure and their
    ratio, counted by callgrind in parallel processes."""
    from concurrent.futures import ThreadPoolExecutor
    work = os.path.join(a.build, "branched-callgrind")
    os.makedirs(work, exist_ok=True)
    paths = [p for _, b, u in pairs for p in (b, u)]
    with ThreadPoolExecutor(max_workers=a.jobs) as pool:
        counts = list(pool.map(lambda p: call_instructions(bench, dictdir, p, work, a.inside), paths))
    print("Branched over unbranched isomers: %d pairs of %s (%s), instructions of one call%s"
          % (len(pairs), os.path.relpath(a.pairs, ROOT), bench, " inside " + a.inside if a.inside else ""))
    print("(callgrind: six timed rounds less one, over five)")
    print()
    print("  %-32s %14s %14s %7s" % ("pair", "branched", "unbranched", "ratio"))
    ratios = []
    for i, (ident, _, _) in enumerate(pairs):
        b, u = counts[2 * i], counts[2 * i + 1]
        ratios.append((b / u, ident))
        print("  %-32s %14.0f %14.0f %7.2f" % (ident, b, u, b / u))
    print()
    top = max(ratios)
    print("ratio branched / unbranched (instructions): median %.2f   largest %.2f (%s)"
          % (statistics.median(r for r, _ in ratios), top[0], top[1]))
    return 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--rounds", type=int, default=200)
    ap.add_argument("--bench")
    ap.add_argument("--pairs", default=PAIRS)
    ap.add_argument("--out")
    ap.add_argument("--instructions", action="store_true")
    ap.add_argument("--inside")
    ap.add_argument("--jobs", type=int, default=3)
    a = ap.parse_args()
    bench = a.bench or os.path.join(a.build, "lexorin_bench")
    dictdir = os.path.join(a.build, "dict")
    pairs = make_molfiles(os.path.join(a.build, "branched-pairs"), read_pairs(a.pairs))
    if a.instructions:
        return instructions(a, bench, dictdir, pairs)
    listing = os.path.join(a.build, "branched.pairs")
    with open(listing, "w") as f:
        for _, b, u in pairs:
            f.write("%s\t%s\n" % (b, u))
    tsv = a.out or os.path.join(a.build, "branched-times.tsv")
    subprocess.run([bench, dictdir, listing, "pairs", tsv, str(a.rounds)], check=True)
    rows = []
    with open(tsv) as f:
        for (ident, _, _), line in zip(pairs, f):
            _, heavy, rb, ru, cb, cu, wb, wu, _ = line.rstrip("\n").split("\t")
            rows.append((ident, int(heavy), int(rb), int(ru), float(cb), float(cu)))

    load = os.getloadavg()
    print("Branched over unbranched isomers: %d pairs of %s (%s), named in one process,"
          % (len(rows), os.path.relpath(a.pairs, ROOT), bench))
    print("the two structures of a pair one right after the other; per structure the fastest of %d rounds,"
          % a.rounds)
    print("processor time of the calling thread.  Load average %.1f %.1f %.1f." % load)
    print()
    print("  %-32s %5s %7s %12s %12s %7s" % ("pair", "heavy", "results", "branched us", "unbranch us", "ratio"))
    for r in rows:
        print("  %-32s %5d %3d %3d %12.1f %12.1f %7.2f" % (r[0], r[1], r[2], r[3], r[4], r[5], r[4] / r[5]))
    ratios = [r[4] / r[5] for r in rows]
    if ratios:
        top = max(rows, key=lambda r: r[4] / r[5])
        print()
        print("ratio branched / unbranched: median %.2f   largest %.2f (%s)"
              % (statistics.median(ratios), max(ratios), top[0]))
        print("total processor time: %.1f us branched, %.1f us unbranched"
              % (sum(r[4] for r in rows), sum(r[5] for r in rows)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

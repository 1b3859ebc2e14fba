#!/usr/bin/python3
"""Times Lexorin on a list of molfiles and RDKit's molfile parse + canonical
SMILES on the same files, in one run, and prints the report of
scripts/bench.sh.

    bench.py BUILD_DIR LIST [--repeats N] [--threads 1,2,4,8] [--memory 2000,20000]
             [--shapes DIR]

BUILD_DIR holds lexorin_bench and dict/; LIST one molfile path per line.
--shapes names the ring shapes of a scripts/ring_shapes.py directory (long
chains of fused rings, flakes, cages, metal hubs) apart and prints their
time beside the slowest named structures of LIST.
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

BUCKETS = [(1, 10), (11, 20), (21, 40), (41, 80), (81, 125)]


def percentile(values, p):
    """The p-th percentile (nearest rank) of values; None when empty."""
    if not values:
        return None
    v = sorted(values)
    k = max(0, min(len(v) - 1, int(round(p / 100.0 * len(v) + 0.5)) - 1))
    return v[k]


def fmt(x, unit=" us"):
    return "-" if x is None else "%.1f%s" % (x, unit)


def rdkit_reader(paths):
    """A function that times one round of MolFromMolBlock + MolToSmiles over
    the files: per file, wall and thread processor microseconds; and per
    file whether RDKit read it.  (None, None) when RDKit is not installed."""
    try:
        from rdkit import Chem, RDLogger
    except ImportError:
        return None, None
    RDLogger.DisableLog("rdApp.*")
    blocks = []
    for p in paths:
        with open(p) as f:
            blocks.append(f.read())

    def once(block):
        m = Chem.MolFromMolBlock(block)
        if m is not None:
            Chem.MolToSmiles(m)
        return m is not None

    ok = [once(b) for b in blocks]  # warm-up round
    clock, cpuclock = time.perf_counter, time.thread_time

    def one_round():
        out = []
        for b in blocks:
            c0 = cpuclock()
            t0 = clock()
            once(b)
            t1 = clock()
            c1 = cpuclock()
            out.append(((t1 - t0) * 1e6, (c1 - c0) * 1e6))
        return out

    return one_round, ok


def ring_shapes(bench, dictdir, build, shapes, repeats, rows):
    """Times the molfiles of a ring_shapes.py directory and prints the named
    and the refused ones beside the slowest named structures of the list
    (rows: id, heavy atoms, result, wall us, processor us)."""
    kinds = {}
    with open(os.path.join(shapes, "index.tsv")) as f:
        next(f)
        for line in f:
            ident, kind, atoms, rings = line.rstrip("\n").split("\t")
            kinds[ident] = (kind, int(atoms), int(rings))
    listing = os.path.join(build, "bench-shapes.list")
    with open(listing, "w") as f:
        for ident in kinds:
            f.write(os.path.join(shapes, ident + ".mol") + "\n")
    tsv = os.path.join(build, "bench-shapes.tsv")
    subprocess.run([bench, dictdir, listing, "timing", tsv, str(repeats)], check=True)
    got = []
    with open(tsv) as f:
        for line in f:
            ident, heavy, result, us, cpu = line.rstrip("\n").split("\t")
            got.append((ident, int(result), float(cpu)))
    named = sorted((r for r in got if r[1] == 0), key=lambda r: -r[2])
    refused = sorted((r for r in got if r[1] != 0), key=lambda r: -r[2])
    listed = sorted((r for r in rows if r[2] == 0), key=lambda r: -r[4])

    print()
    print("Ring shapes (%s: acenes and phenacenes of 10 to 30 rings, carbon flakes, cages, metal hubs," % shapes)
    print("chains of linked small rings),")
    print("per call, processor time of the calling thread, median of %d rounds (microseconds):" % repeats)
    print("  %-40s %6s %10s %10s %10s" % ("", "count", "median", "p90", "max"))

    def row(label, times):
        print("  %-40s %6d %10s %10s %10s" % (label, len(times), fmt(statistics.median(times) if times else None, ""),
                                              fmt(percentile(times, 90), ""), fmt(max(times) if times else None, "")))

    for kind in sorted({k[0] for k in kinds.values()}):
        of = [r for r in refused if kinds.get(r[0], ("?",))[0] == kind]
        row("Lexorin, refused %s shapes" % kind, [r[2] for r in of])
    row("Lexorin, named ring shapes", [r[2] for r in named])
    row("Lexorin, refused ring shapes", [r[2] for r in refused])
    row("Lexorin, the 10 slowest refused shapes", [r[2] for r in refused[:10]])
    row("Lexorin, the 10 slowest named of the list", [r[4] for r in listed[:10]])
    for label, r in (("slowest refused shape", refused[0] if refused else None),
                     ("slowest named shape", named[0] if named else None)):
        if r:
            k = kinds.get(r[0], ("?", 0, 0))
            print("  %-22s %-24s %-9s %3d atoms %3d rings %10.1f us" % (label, r[0], k[0], k[1], k[2], r[2]))
    if listed:
        print("  %-22s %-24s %-9s %3d atoms %13s %10.1f us" % ("slowest named of list", listed[0][0], "", listed[0][1],
                                                               "", listed[0][4]))
        if refused:
            print("  slowest refused shape / slowest named of the list: %.2f" % (refused[0][2] / listed[0][4]))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("list")
    ap.add_argument("--repeats", type=int, default=5)
    ap.add_argument("--threads", default="1,2,4,8")
    ap.add_argument("--memory", default="2000,20000")
    ap.add_argument("--shapes")
    a = ap.parse_args()
    bench = os.path.join(a.build, "lexorin_bench")
    dictdir = os.path.join(a.build, "dict")
    with open(a.list) as f:
        paths = [line.strip() for line in f if line.strip()]

    load = os.getloadavg()
    print("Lexorin benchmark: %d molfiles (%s), Release build in %s" % (len(paths), a.list, a.build))
    print("machine: %d cores, load average %.1f %.1f %.1f at the start" % ((os.cpu_count() or 0,) + load))

    # The rounds of Lexorin and of RDKit alternate, so that a change of the
    # machine's load during the run weighs on both alike; each structure's
    # time is its median over the rounds.
    tsv = os.path.join(a.build, "bench-times.tsv")
    rdkit_round, rdkit_ok = rdkit_reader(paths)
    lex_times, rd_times, rows = None, None, []
    for _ in range(a.repeats):
        subprocess.run([bench, dictdir, a.list, "timing", tsv, "1"], check=True)
        this = []
        with open(tsv) as f:
            for line in f:
                ident, heavy, result, us, cpu = line.rstrip("\n").split("\t")
                this.append((ident, int(heavy), int(result), float(us), float(cpu)))
        if lex_times is None:
            rows = this
            lex_times = [([], []) for _ in this]
        for i, r in enumerate(this):
            lex_times[i][0].append(r[3])
            lex_times[i][1].append(r[4])
        if rdkit_round is not None:
            got = rdkit_round()
            if rd_times is None:
                rd_times = [([], []) for _ in got]
            for i, (w, c) in enumerate(got):
                rd_times[i][0].append(w)
                rd_times[i][1].append(c)
    rows = [(r[0], r[1], r[2], statistics.median(t[0]), statistics.median(t[1])) for r, t in zip(rows, lex_times)]
    rd = None
    if rd_times is not None:
        rd = [(statistics.median(w), statistics.median(c), good) for (w, c), good in zip(rd_times, rdkit_ok)]

    named = [i for i, r in enumerate(rows) if r[2] == 0]
    errors = [i for i, r in enumerate(rows) if r[2] == 1]
    other = len(rows) - len(named) - len(errors)

    def line(label, idx, times):
        vals = [times[i] for i in idx]
        print("  %-34s %6d %10s %10s" % (label, len(vals), fmt(statistics.median(vals) if vals else None, ""),
                                         fmt(percentile(vals, 90), "")))

    ratios = {}
    for col, title in ((3, "wall time"), (4, "processor time of the calling thread")):
        lex = [r[col] for r in rows]
        print()
        print("Per call, %s, median of %d alternating rounds per structure (microseconds):" % (title, a.repeats))
        print("  %-34s %6s %10s %10s" % ("", "count", "median", "p90"))
        line("Lexorin, named structures", named, lex)
        line("Lexorin, errors", errors, lex)
        if other:
            print("  (%d calls whose name failed the final check are in neither line)" % other)
        if rd is None:
            print("  RDKit not installed: no comparison (scripts/bench.sh installs python3-rdkit)")
            continue
        rdt = [x[col - 3] for x in rd]
        line("RDKit parse + SMILES, named ones", named, rdt)
        line("RDKit parse + SMILES, errors", errors, rdt)
        line("RDKit parse + SMILES, all", range(len(rows)), rdt)
        unread = sum(1 for x in rd if not x[2])
        if unread:
            print("  (RDKit did not read %d of the files; their time is that of the failed parse)" % unread)
        ratios[col] = statistics.median([rdt[i] for i in named]) / statistics.median([lex[i] for i in named])
        print("  ratio RDKit / Lexorin (medians, named structures): %.2f" % ratios[col])

        print("  Median per call by heavy atoms (named structures):")
        print("    %-8s %6s %12s %12s %8s" % ("atoms", "count", "Lexorin us", "RDKit us", "ratio"))
        for lo, hi in BUCKETS:
            idx = [i for i in named if lo <= rows[i][1] <= hi]
            if not idx:
                print("    %-8s %6d" % ("%d-%d" % (lo, hi), 0))
                continue
            lm = statistics.median([lex[i] for i in idx])
            rm = statistics.median([rdt[i] for i in idx])
            print("    %-8s %6d %12.1f %12.1f %8.2f" % ("%d-%d" % (lo, hi), len(idx), lm, rm, rm / lm))

    if a.shapes:
        ring_shapes(bench, dictdir, a.build, a.shapes, a.repeats, rows)

    print()
    trials = 3
    print("Calls per second on several threads (N threads make 2 x N x %d calls between them, each taking the"
          % len(paths))
    print("next structure of the list; best of %d runs):" % trials)
    best, cpu = {}, {}
    for _ in range(trials):
        out = subprocess.run([bench, dictdir, a.list, "threads"] + a.threads.split(","), check=True,
                             capture_output=True, text=True).stdout
        for l in out.split("\n"):
            if l.startswith("threads"):
                f = l.split()
                n = int(f[1])
                if float(f[7]) > best.get(n, 0.0):
                    best[n], cpu[n] = float(f[7]), float(f[9])
    base = None
    for n in sorted(best):
        base = base or best[n]
        print("  %2d threads: %10.0f calls/s  (%.2f x one thread; %.0f us of processor time per call)"
              % (n, best[n], best[n] / base, cpu[n]))

    out = subprocess.run([bench, dictdir, a.list, "cpus"], check=True, capture_output=True, text=True).stdout
    solo = sorted(float(l.split()[3]) for l in out.split("\n") if l.startswith("cpu "))
    if solo:
        print("  one thread on each processor alone, processor time per call: %.0f to %.0f us (median %.0f)"
              % (solo[0], solo[-1], statistics.median(solo)))

    print()
    print("Resident memory of one process naming the list round and round:")
    out = subprocess.run([bench, dictdir, a.list, "memory"] + a.memory.split(","), check=True,
                         capture_output=True, text=True).stdout
    for l in out.split("\n"):
        if not l.startswith("memory"):
            continue
        f = l.split()
        print("  after %6s names: peak %7.1f MB, current %7.1f MB" % (f[1], int(f[3]) / 1024.0, int(f[5]) / 1024.0))
    load = os.getloadavg()
    print()
    print("load average %.1f %.1f %.1f at the end (other work on the machine makes the thread figures noisy)" % load)
    return 0


if __name__ == "__main__":
    sys.exit(main())

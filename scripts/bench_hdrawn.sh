#!/usr/bin/env bash
# Benchmark (not a test): builds a Release library in build-bench/ and times
# each of the first COUNT (1500) structures of the PubChem table drawn
# without and with its hydrogen atoms, in one process (see
# scripts/bench_hdrawn.py for what it prints).  JOBS sets the build's
# parallel jobs (2).
#
#   bash scripts/bench_hdrawn.sh [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."
count="${1:-1500}"
jobs="${JOBS:-2}"
build=build-bench

. scripts/bench_build.sh
/usr/bin/python3 scripts/bench_hdrawn.py "$build" --count "$count"

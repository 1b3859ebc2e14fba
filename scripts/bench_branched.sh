#!/usr/bin/env bash
# Benchmark (not a test): builds a Release library in build-bench/ and times
# each pair of scripts/branched_pairs.tsv (a branched structure and an
# unbranched isomer) in one process, the two one right after the other (see
# scripts/bench_branched.py for what it prints).  JOBS sets the build's
# parallel jobs (2); ROUNDS the rounds (200).
#
#   bash scripts/bench_branched.sh
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-2}"
build=build-bench

. scripts/bench_build.sh
/usr/bin/python3 scripts/bench_branched.py "$build" --rounds "${ROUNDS:-200}"

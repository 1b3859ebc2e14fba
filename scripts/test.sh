#!/usr/bin/env bash
# Builds everything twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# JOBS caps the parallel build and test jobs (default: every core).
jobs="${JOBS:-$(nproc)}"
# Tests are asked for explicitly: the examples script configures the same
# build directory without them.
cmake -S . -B build -DLEXORIN_TESTS=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure
# Every name of the public snapshot elides its stems before vowel-initial
# suffixes (the snapshot needs ../shared beside the clone).
if [ -d ../shared/data/names ]; then
  bash scripts/snapshot.sh build/snapshot.tsv build
  LEXORIN_SNAPSHOT="$PWD/build/snapshot.tsv" ctest --test-dir build --output-on-failure -R StemVowelElidedInTheSnapshot
fi
cmake -S . -B build-san -DLEXORIN_SANITIZE=ON -DLEXORIN_TESTS=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-san -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-san -j"$jobs" --output-on-failure
# A short run of the readers' fuzz targets (skipped without clang, except
# under CI=true, where a missing clang fails the run).
JOBS="$jobs" bash scripts/fuzz.sh short
# Optional: the threaded tests under ThreadSanitizer.
if [ "${LEXORIN_TSAN:-0}" = 1 ]; then JOBS="$jobs" bash scripts/tsan.sh; fi

#!/usr/bin/env bash
# Sourced by the benchmarks: installs what is missing and builds the Release
# benchmark harness in $build with $jobs parallel jobs; prints the build's
# last lines and stops when it fails.
bash scripts/deps.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLEXORIN_TESTS=OFF -DLEXORIN_BENCH=ON >/dev/null
cmake --build "$build" -j"$jobs" --target lexorin_bench > "$build/build.log" 2>&1 ||
  { tail -n 50 "$build/build.log"; exit 1; }

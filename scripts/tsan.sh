#!/usr/bin/env bash
# Builds the tests with ThreadSanitizer (build-tsan/) and runs those that
# name on several threads at once.  Not part of scripts/test.sh unless
# LEXORIN_TSAN=1 is set there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs="${JOBS:-2}"
cmake -S . -B build-tsan -DLEXORIN_TSAN=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-tsan -j"$jobs" --target lexorin_tests lexorin_abi_tests
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
build-tsan/tests/lexorin_tests --gtest_filter='DictionaryImage.*:OrderIndependence.ShuffledOrdersOnSeveralThreads'
build-tsan/tests/lexorin_abi_tests --gtest_filter='Exports.Concurrent*'

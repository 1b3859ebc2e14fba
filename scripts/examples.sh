#!/usr/bin/env bash
# Builds the libraries and the host, then names the bundled examples.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DLEXORIN_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
./build/lexorin examples/examples.sdf
./build/lexorin examples/examples.ros

#!/usr/bin/env bash
# Benchmark (not a test): builds a Release library in build-bench/, names a
# fixed set of molfiles and prints the time per call (median and 90th
# percentile, named structures and errors), the same files through RDKit's
# molfile parse + canonical SMILES in the same run, their ratio, the median
# per heavy-atom bucket, calls per second on 1, 2, 4 and 8 threads, and the
# peak resident memory after 2000 and 20000 names.
#
#   bash scripts/bench.sh [COUNT]
#
# The set: the first COUNT (2000) structures of
# ../shared/data/names/pubchem_names.tsv made into molfiles with
# ../shared/tools/mkmol.py when ../shared is present, else the molfiles of
# tests/data/end_to_end (made from the SMILES of the end-to-end table).
# Beside them, the ring shapes of scripts/ring_shapes.py (long chains of
# fused rings, flakes, cages, metal hubs; most of them refused) are timed
# apart and shown next to the slowest named structures of the set.
# JOBS sets the build's parallel jobs (2).
set -euo pipefail
cd "$(dirname "$0")/.."
count="${1:-2000}"
jobs="${JOBS:-2}"
build=build-bench
shared=../shared

bash scripts/deps.sh
py=/usr/bin/python3
[ -x "$py" ] || py=python3
if ! "$py" -c 'import rdkit' 2>/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq python3-rdkit || true
fi

. scripts/bench_build.sh

list="$build/bench-$count.list"
if [ -f "$shared/data/names/pubchem_names.tsv" ] && [ -f "$shared/tools/mkmol.py" ]; then
  mols="$build/mols-$count"
  if [ ! -f "$mols/.done" ]; then
    mkdir -p "$mols"
    awk -F'\t' -v n="$count" 'NR > 1 && NR <= n + 1 {print $2"\t"$1}' \
      "$shared/data/names/pubchem_names.tsv" > "$mols/input.smi"
    "$py" "$shared/tools/mkmol.py" -o "$mols" --quiet "$mols/input.smi"
    touch "$mols/.done"
  fi
  # In the order of the table.
  awk -F'\t' -v d="$mols" '{print d"/"$2".mol"}' "$mols/input.smi" |
    while read -r f; do [ -f "$f" ] && echo "$f"; done > "$list"
else
  find tests/data/end_to_end -name '*.mol' | sort | awk -v n="$count" 'NR <= n' > "$list"
fi

# The ring shapes need RDKit; without it the benchmark runs without them.
shapes="$build/ring-shapes"
if [ ! -f "$shapes/.done" ] || [ scripts/ring_shapes.py -nt "$shapes/.done" ]; then
  rm -rf "$shapes"
  if "$py" scripts/ring_shapes.py -o "$shapes" 2>/dev/null; then touch "$shapes/.done"; fi
fi
shape_args=()
[ -f "$shapes/.done" ] && shape_args=(--shapes "$shapes")

"$py" scripts/bench.py "$build" "$list" "${shape_args[@]}"

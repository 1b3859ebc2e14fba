#!/usr/bin/env bash
# Names a fixed, large set of structures and writes every output line to a
# file, so that a change that must not alter any name can be checked with
# diff: the PubChem and OPSIN tables of ../shared/data/names (molfiles made
# with ../shared/tools/mkmol.py, cached under build/snapshot) and the 2D
# molfiles of the CIP suite.
#
#   bash scripts/snapshot.sh OUT.tsv [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out="$1"
build="${2:-build}"
# LEXORIN_SHARED names the shared folder where it is not beside the clone.
shared="${LEXORIN_SHARED:-../shared}"
cache="build/snapshot"
if [ ! -f "$cache/mols/.done" ]; then
  mkdir -p "$cache"
  { tail -n +2 "$shared/data/names/pubchem_names.tsv"
    tail -n +2 "$shared/data/names/opsin_names.tsv"; } |
    awk -F'\t' '{print $2"\t"$1}' > "$cache/all.smi"
  /usr/bin/python3 "$shared/tools/mkmol.py" -o "$cache/mols" --quiet "$cache/all.smi"
  touch "$cache/mols/.done"
fi
{ find "$cache/mols" -name '*.mol' | sort
  find "$shared/data/cip/mol2d" -name '*.mol' | sort; } |
  xargs -n 400 timeout 600 "$build/lexorin" -d "$build/dict" > "$out"
wc -l "$out"

#!/usr/bin/env bash
# Benchmark (not a test): the instructions one build's host spends naming
# the PubChem molfiles of the snapshot (made by scripts/snapshot.sh under
# build/snapshot/mols), counted by valgrind's callgrind in processes of 400
# files and summed.  Instruction counts do not change with the machine's
# load, so two builds compare on any machine.
#
#   bash scripts/pubchem_instructions.sh BUILD_DIR [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1"
jobs="${2:-4}"
mols="build/snapshot/mols"
[ -f "$mols/.done" ] || { echo "run scripts/snapshot.sh first (it makes $mols)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
find "$mols" -name 'CID*.mol' | sort > "$work/files"
split -l 400 -d -a 3 "$work/files" "$work/batch."
ls "$work"/batch.* | xargs -P "$jobs" -I{} sh -c \
  'valgrind --tool=callgrind --callgrind-out-file={}.out "$0/lexorin" -d "$0/dict" $(cat {}) > /dev/null 2>{}.log' "$build"
total=0
for log in "$work"/batch.*.log; do
  n=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$log")
  total=$((total + n))
done
echo "files $(wc -l < "$work/files"), instructions $total"

#!/usr/bin/env bash
# Names the structures of a table (id TAB SMILES ...) with the host and
# reads both names back with OPSIN: one summary line per style.
#
#   bash scripts/measure_names.sh TABLE.tsv OUTDIR [BUILD_DIR]
#
# OUTDIR gets the molfiles, names.tsv (id, SMILES, result, house, CAS,
# locants, notes) and the round-trip rows of each style (house.rt, cas.rt).
set -euo pipefail
table="$1"
out="$2"
build="${3:-build}"
tools="$(dirname "$0")/../../shared/tools"
mkdir -p "$out"
awk -F'\t' '{print $2"\t"$1}' "$table" > "$out/input.smi"
/usr/bin/python3 "$tools/mkmol.py" --quiet -o "$out/mols" "$out/input.smi"
: > "$out/names.tsv"
while IFS=$'\t' read -r smiles id; do
  [ -f "$out/mols/$id.mol" ] || continue
  line=$(timeout 60 "$build/lexorin" -d "$build/dict" "$out/mols/$id.mol" | head -1 | cut -f2-6 || true)
  printf '%s\t%s\t%s\n' "$id" "$smiles" "${line:-TIMEOUT}" >> "$out/names.tsv"
done < "$out/input.smi"
awk -F'\t' '{print $1"\t"$2"\t"$4}' "$out/names.tsv" > "$out/house.tsv"
awk -F'\t' '{print $1"\t"$2"\t"$5}' "$out/names.tsv" > "$out/cas.tsv"
for style in house cas; do
  printf '%s: ' "$style"
  /usr/bin/python3 "$tools/roundtrip.py" --no-header "$out/$style.tsv" -o "$out/$style.rt" 2>/dev/null | tail -1
done

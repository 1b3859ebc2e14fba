#!/usr/bin/env bash
# Measures the names of ring assemblies: the rows of the PubChem table of
# ../shared/data/names that hold two ring systems of the same composition
# joined directly by a bond, split into "mono" (every ring system a
# monocycle) and "other".  Each set is named with the host and both names are
# read back with OPSIN (../shared/tools/roundtrip.py).
#
#   bash scripts/measure_assemblies.sh WORKDIR [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
work="$1"
build="${2:-build}"
shared="$(cd ../shared && pwd)"
mkdir -p "$work"
/usr/bin/python3 - "$shared/data/names/pubchem_names.tsv" "$work" <<'PY'
import sys
from rdkit import Chem, RDLogger
RDLogger.DisableLog('rdApp.*')
src, work = sys.argv[1], sys.argv[2]
mono, other = open(f'{work}/mono.smi', 'w'), open(f'{work}/other.smi', 'w')
for line in open(src):
    if line.startswith('id\t'):
        continue
    cid, smi, _ = line.rstrip('\n').split('\t')
    m = Chem.MolFromSmiles(smi)
    if m is None:
        continue
    rings = [set(r) for r in m.GetRingInfo().AtomRings()]
    systems = []
    for r in rings:
        joined = set(r)
        for s in [s for s in systems if s & r]:
            joined |= s
            systems.remove(s)
        systems.append(joined)
    of = {a: i for i, s in enumerate(systems) for a in s}
    key = lambda s: sorted((m.GetAtomWithIdx(a).GetSymbol(), m.GetAtomWithIdx(a).GetIsAromatic()) for a in s)
    found = False
    for b in m.GetBonds():
        i, j = b.GetBeginAtomIdx(), b.GetEndAtomIdx()
        if i in of and j in of and of[i] != of[j] and not b.IsInRing():
            if key(systems[of[i]]) == key(systems[of[j]]):
                found = True
    if found:
        single = all(sum(1 for r in rings if r <= s) == 1 for s in systems)
        (mono if single else other).write(f'{smi}\t{cid}\n')
PY
for set in mono other; do
  rm -rf "$work/$set.mol"
  /usr/bin/python3 "$shared/tools/mkmol.py" -o "$work/$set.mol" --quiet "$work/$set.smi"
  : > "$work/$set.names.tsv"; : > "$work/$set.raw.tsv"
  while IFS=$'\t' read -r smi id; do
    line=$(timeout 60 "$build/lexorin" -d "$build/dict" "$work/$set.mol/$id.mol" || true)
    echo "$line" >> "$work/$set.raw.tsv"
    printf '%s_H\t%s\t%s\n%s_C\t%s\t%s\n' "$id" "$smi" "$(cut -f3 <<<"$line")" "$id" "$smi" "$(cut -f4 <<<"$line")" \
      >> "$work/$set.names.tsv"
  done < "$work/$set.smi"
  /usr/bin/python3 "$shared/tools/roundtrip.py" --no-header -o "$work/$set.rt.tsv" "$work/$set.names.tsv" 2>&1 | tail -1
  echo "$set: $(wc -l < "$work/$set.smi") rows; errors: $(grep -c 'ERR-' "$work/$set.raw.tsv" || true)"
done

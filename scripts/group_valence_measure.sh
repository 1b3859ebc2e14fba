#!/bin/bash
# group_valence_measure.sh FAMILY.tsv WORKDIR BEFORE_BUILD AFTER_BUILD:
# names the family (plain rows as drawn,
# raised rows with hydrogen atoms drawn and with the valence field) with the
# before and the after build, parses every name back with OPSIN and counts.
# FAMILY.tsv: SMILES, id, kind (plain or raised) per line, as written by
# scripts/group_valence_family.py dict/groups.dict OUT, or
# scripts/hydrazone_hydrides.tsv.
set -e
fam=$1; w=$2; before=$3; after=$4; mkdir -p $w
shared="$(cd "$(dirname "$0")/.." && pwd)/../shared"
awk -F'\t' '$3=="plain"{print $1"\t"$2}' $fam > $w/plain.smi
awk -F'\t' '$3=="raised"{print $1"\t"$2}' $fam > $w/raised.smi
rm -rf $w/p $w/h $w/k
/usr/bin/python3 $shared/tools/mkmol.py -o $w/p --quiet $w/plain.smi
/usr/bin/python3 $shared/tools/mkmol.py -o $w/h --explicit-h --quiet $w/raised.smi
/usr/bin/python3 $shared/tools/mkmol.py -o $w/k --keep-valence --quiet $w/raised.smi
for b in base:$before wt:$after; do
  n=${b%%:*}; d=${b#*:}
  for s in p h k; do
    ls $w/$s/*.mol >/dev/null 2>&1 || continue
    $d/lexorin -d $d/dict $w/$s/*.mol > $w/$n.$s.out || true
  done
done
/usr/bin/python3 - "$fam" "$w" "$shared" <<'PY'
import sys, subprocess, collections
fam, w = sys.argv[1], sys.argv[2]
smi = {}
for l in open(fam):
    c = l.rstrip('\n').split('\t'); smi[c[1]] = c[0]
rows = []
names = {}
for n in ('base', 'wt'):
    for s in ('p', 'h', 'k'):
        try: lines = open(f'{w}/{n}.{s}.out', encoding='latin-1').read().splitlines()
        except FileNotFoundError: continue
        for l in lines:
            c = l.split('\t')
            names[(n, s, c[0])] = c
            if c[1] == '0':
                rows.append((f'{n}|{s}|{c[0]}|house', smi[c[0]], c[2]))
                rows.append((f'{n}|{s}|{c[0]}|cas', smi[c[0]], c[3]))
with open(f'{w}/rt.tsv', 'w') as o:
    o.write('id\tsmiles\tname\n')
    for r in rows: o.write('\t'.join(r) + '\n')
subprocess.run(['/usr/bin/python3', sys.argv[3] + '/tools/roundtrip.py', f'{w}/rt.tsv', '-o', f'{w}/rt.out'], capture_output=True)
res = {}
for l in open(f'{w}/rt.out').read().splitlines()[1:]:
    c = l.split('\t')
    if len(c) < 3 or '|' not in c[0]: continue
    n, s, i, st = c[0].split('|')
    res.setdefault((n, s, i), []).append(c[2] == 'same')
for n in ('base', 'wt'):
    for s in ('p', 'h', 'k'):
        cnt = collections.Counter()
        for (nn, ss, i), c in names.items():
            if nn != n or ss != s: continue
            if c[1] != '0': cnt['refused(ERR)'] += 1
            elif all(res.get((n, s, i), [False])): cnt['named, reads back'] += 1
            else: cnt['named, does not read back'] += 1
        if cnt: print(n, {'p': 'plain', 'h': 'raised, H atoms', 'k': 'raised, valence field'}[s], dict(cnt))
# plain rows that changed
for (n, s, i), c in sorted(names.items()):
    if n == 'wt':
        b = names.get(('base', s, i))
        if b and b[1:4] != c[1:4]: print('changed', s, i, smi[i], '|', b[2], '->', c[2])
PY

#!/usr/bin/env bash
# Not a test: checks on a large set that every answer depends on its
# structure alone.  Each structure is named in a process of its own (the
# fresh answer), then the whole set in ORDERS shuffled orders, each order in
# one process of the host; every line that differs from the fresh one is
# printed, and the count of them at the end (0 when all agree).  The set:
# COUNT molfiles drawn from the snapshot's cache (bash scripts/snapshot.sh
# makes it) and every molfile the tests keep.  The unit test
# OrderIndependence does the same in one process, on one thread and on
# several, with the fresh answers from threads that have named nothing.
#
#   bash scripts/order_check.sh [COUNT] [ORDERS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
count="${1:-2000}"
orders="${2:-3}"
build="${3:-build}"
jobs="${JOBS:-4}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
{ if [ -d build/snapshot/mols ]; then
    find build/snapshot/mols -name '*.mol' | sort | shuf -n "$count" --random-source=<(yes 1)
  fi
  find tests/data -name '*.mol' | sort; } > "$work/files"
echo "$(wc -l < "$work/files") structures, $orders orders"
# Both sides are sorted whole lines, so structures with equal titles
# compare as well.
xargs -a "$work/files" -n 1 -P "$jobs" "$build/lexorin" -d "$build/dict" | sort > "$work/fresh"
differ=0
for seed in $(seq "$orders"); do
  shuf --random-source=<(yes "$seed") "$work/files" | xargs -n 100000 "$build/lexorin" -d "$build/dict" |
    sort > "$work/order$seed"
  n=$(diff "$work/fresh" "$work/order$seed" | grep -c '^>' || true)
  echo "order $seed: $n lines differ"
  diff "$work/fresh" "$work/order$seed" | grep '^[<>]' || true
  differ=$((differ + n))
done
echo "differing lines: $differ"
[ "$differ" -eq 0 ]

#!/usr/bin/env bash
# Builds the fuzz targets of the stereo library's readers (the linear
# notation and the binary registry record) with clang's libFuzzer and runs
# each one.
#
#   bash scripts/fuzz.sh short          a fixed number of executions per target
#   bash scripts/fuzz.sh long [SECONDS] each target for SECONDS (default 600)
#
# Without clang the script says so and succeeds, except under CI (CI=true),
# where the fuzz step must run and a missing clang fails it.  A crash, a
# sanitizer report or a hang (a single input over 10 seconds) fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-short}"
seconds="${2:-600}"
if ! command -v clang++ >/dev/null 2>&1; then
  if [ "${CI:-}" = true ]; then
    echo "fuzz: FAILED: clang++ not found under CI, the fuzz step cannot run (scripts/deps.sh installs clang)"
    exit 1
  fi
  echo "fuzz: clang++ not found, fuzz targets not built (scripts/deps.sh installs clang)"
  exit 0
fi
out="build-fuzz"
mkdir -p "$out"
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I.)
# The stereo library once, as objects; a target relinks them.
objs=()
for src in tarvel/*.cpp tarvel/*/*.cpp; do
  obj="$out/$(echo "$src" | tr '/' '_').o"
  if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || [ -n "$(find tarvel -name '*.h' -newer "$obj" -o -name '*.inc' -newer "$obj" | head -1)" ]; then
    clang++ "${flags[@]/-fsanitize=fuzzer,address,undefined/-fsanitize=fuzzer-no-link,address,undefined}" -c "$src" -o "$obj"
  fi
  objs+=("$obj")
done
status=0
for target in linear_reader record_reader; do
  bin="$out/${target}_fuzz"
  clang++ "${flags[@]}" "tests/fuzz/${target}_fuzz.cpp" "${objs[@]}" -o "$bin"
  # The long run grows a corpus that later long runs go on from; the short
  # run starts from the seeds alone each time, so that it does the same work
  # on every machine.
  if [ "$mode" = long ]; then
    corpus="$out/corpus_$target"
  else
    corpus="$out/short_corpus_$target"
    rm -rf "$corpus"
  fi
  mkdir -p "$corpus"
  if [ "$target" = linear_reader ] && [ -z "$(ls -A "$corpus")" ]; then
    i=0
    for seed in '1O,1-2.' '1-=6.' '{CO"a ""b""",MO"2,X"}(SF"CH4O",FC-1,$2$,ST1)1C(H3,+1,W13,F2,D"1,2")-(L1+,A-)2O.' \
                '{CO"x"}{{CF"A"}1O.2N/+2+000000DAC6D6.}.' 'R1=2*(1-2);1C%%c%%.' '{#A<1,3>,/B+,PC"70-75"}1C.'; do
      printf '%s' "$seed" > "$corpus/seed$i"; i=$((i+1))
    done
  fi
  if [ "$target" = record_reader ] && [ -z "$(ls -A "$corpus")" ]; then
    # Ethanol with a formula text: one fragment group and its sections.
    printf '\x00\x4b\x00\x00\x00\x07\x00\x02\x04\x01\x00\x00\xc7\x00\x36\x00\x34\x00\x00\x00\x00\x03\x05\x00\x00\x00\x00\x02\x00\x05\x02\x01\x02\x04\x00\x05\x01\x03\x08\x05\x00\x04\x00\x00\x1e\x00\x0f\x03\x00\x05\xff\xf6\x00\x00\x00\x00\x00\x00\x00\x00\x22\x00\x06\x00\x02\x01\x01\x65\x00\x07\xc3\xf2\xc8\xf6\xd6' > "$corpus/ethanol"
  fi
  # The stored seeds, added to any corpus (one an earlier run left too):
  # for the linear reader Fischer centres, the stereo codes 31 to 36, ligand
  # numbers at either end of a centre's bonds and a formula text; for the
  # record reader chains of polyhedra, atom groups and descriptor lists,
  # parities at centres of four neighbours and a formula text.
  cp -n "tests/data/fuzz/${target%_reader}_seeds/"* "$corpus/"
  if [ "$mode" = long ]; then
    args=(-max_total_time="$seconds")
  else
    # A fixed seed keeps the short run the same on every machine.
    args=(-runs=20000 -seed=1)
  fi
  echo "fuzz: $target ($mode)"
  if ! ASAN_OPTIONS=detect_leaks=1 "$bin" "${args[@]}" -artifact_prefix="$out/" -timeout=10 -max_len=4096 -print_final_stats=0 "$corpus" \
        >"$out/$target.log" 2>&1; then
    echo "fuzz: $target FAILED, see $out/$target.log"
    tail -30 "$out/$target.log"
    status=1
  fi
done
if [ $status -eq 0 ]; then echo "fuzz: linear_reader and record_reader ran clean ($mode)"; fi
exit $status

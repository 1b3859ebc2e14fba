#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each one: the
# stereo library's readers (the linear notation and the binary registry
# record), and the naming library's molfile reader, reached through the
# exported naming entry with the ring dictionary of the sources.
#
#   bash scripts/fuzz.sh short          a fixed number of executions per target
#   bash scripts/fuzz.sh long [SECONDS] each target for SECONDS (default 600)
#
# Without clang the script says so and succeeds, except under CI (CI=true),
# where the fuzz step must run and a missing clang fails it.  A crash, a
# sanitizer report or a hang (a single input over 10 seconds) fails it.
# JOBS (default 3) compiles that many objects at once.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-short}"
seconds="${2:-600}"
jobs="${JOBS:-3}"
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
cxx=clang++
if command -v ccache >/dev/null 2>&1; then cxx="ccache clang++"; fi
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I.)
objflags=("${flags[@]/-fsanitize=fuzzer,address,undefined/-fsanitize=fuzzer-no-link,address,undefined}")
# Every library source once, as an object that a target relinks; an object
# is compiled again when its source or any header is newer.
# objects ARRAY SOURCE...: ARRAY gets the objects, in source order.
objects() {
  local -n list="$1"; shift
  local src obj todo=()
  list=()
  for src in "$@"; do
    obj="$out/$(echo "$src" | tr '/' '_').o"
    if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] ||
       [ -n "$(find tarvel lexorin common tools/dictc -name '*.h' -newer "$obj" -o -name '*.inc' -newer "$obj" | head -1)" ]; then
      rm -f "$obj"
      todo+=("$src")
    fi
    list+=("$obj")
  done
  if [ ${#todo[@]} -gt 0 ]; then
    printf '%s\n' "${todo[@]}" | xargs -P "$jobs" -I{} sh -c \
      'src="$1"; o="$2/$(echo "$1" | tr / _).o"; shift 2; exec '"$cxx"' "$@" -c "$src" -o "$o"' \
      compile {} "$out" "${objflags[@]}"
  fi
}
objects objs tarvel/*.cpp tarvel/*/*.cpp
mapfile -t lexorin_sources < <(find lexorin -name '*.cpp' | sort)
objects lexorin_objs "${lexorin_sources[@]}"
# The ring dictionary, compiled from the readable sources by the dictionary
# compiler (linked from the same objects) whenever a source is newer.
dict_dir="$out/dict"
dict_sources=(dict/groups.dict dict/rings.dict dict/rings_retained.dict dict/rings_fused.dict dict/rings_bridged.dict
              dict/components.dict)
objects dictc_objs tools/dictc/dictc.cpp tools/dictc/main.cpp
if [ ! -f "$dict_dir/RQDIX41.VKT" ] || [ -n "$(find dict tools/dictc -newer "$dict_dir/RQDIX41.VKT" | head -1)" ] ||
   [ -n "$(find "$out" -name 'lexorin_*.o' -newer "$dict_dir/RQDIX41.VKT" | head -1)" ]; then
  mkdir -p "$dict_dir"
  clang++ "${objflags[@]}" "${dictc_objs[@]}" "${lexorin_objs[@]}" "${objs[@]}" -o "$out/dictc"
  ASAN_OPTIONS=detect_leaks=0 "$out/dictc" -o "$dict_dir/RQDIX41.VKT" "${dict_sources[@]}" >"$out/dictc.log" 2>&1 ||
    { echo "fuzz: FAILED: the ring dictionary did not compile, see $out/dictc.log"; tail -20 "$out/dictc.log"; exit 1; }
fi
status=0
for target in linear_reader record_reader molfile_name; do
  bin="$out/${target}_fuzz"
  if [ "$target" = molfile_name ]; then
    clang++ "${flags[@]}" "tests/fuzz/${target}_fuzz.cpp" "${lexorin_objs[@]}" "${objs[@]}" -o "$bin"
  else
    clang++ "${flags[@]}" "tests/fuzz/${target}_fuzz.cpp" "${objs[@]}" -o "$bin"
  fi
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
  # parities at centres of four neighbours and a formula text; for the
  # molfile target the PDB's layout (right-aligned symbols, alias line pairs,
  # SD data after M  END), aliases, query atoms, bonds and lines, SD records,
  # hydrogen drawn, 3D conformers, charges in M  CHG alone, and real
  # molfiles of the tests.
  cp -n "tests/data/fuzz/${target%_reader}_seeds/"* "$corpus/"
  if [ "$mode" = long ]; then
    args=(-max_total_time="$seconds")
  else
    # A fixed seed keeps the short run the same on every machine.
    # A naming call costs far more than a reader's call: fewer runs.
    if [ "$target" = molfile_name ]; then args=(-runs=5000 -seed=1); else args=(-runs=20000 -seed=1); fi
  fi
  # Molfiles of real structures run to several thousand bytes.
  if [ "$target" = molfile_name ]; then max_len=16384; else max_len=4096; fi
  echo "fuzz: $target ($mode)"
  if ! ASAN_OPTIONS=detect_leaks=1 "$bin" "${args[@]}" -artifact_prefix="$out/" -timeout=10 -max_len="$max_len" -print_final_stats=0 "$corpus" \
        >"$out/$target.log" 2>&1; then
    echo "fuzz: $target FAILED, see $out/$target.log"
    tail -30 "$out/$target.log"
    status=1
  fi
done
if [ $status -eq 0 ]; then echo "fuzz: linear_reader, record_reader and molfile_name ran clean ($mode)"; fi
exit $status

#!/usr/bin/env bash
# Checks that the naming library's include graph runs one way: the interface
# (the exported API, the driver, the messages) over the stages (input,
# analysis, rings, assembly) over the model.  Fails, listing each offending
# line, when a file under lexorin/ outside lexorin/interface/ includes a
# header of lexorin/interface/, or a file of lexorin/model/ includes a header
# of a stage folder.
#
#   bash scripts/check_includes.sh [ROOT]    (ROOT: the source tree, default ..)
set -uo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root" || exit 2
[ -d lexorin ] || { echo "check_includes: no lexorin/ under $root" >&2; exit 2; }
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*"lexorin/'
bad=0
# Stages and model: nothing of the interface.
hits=$(grep -rnE --include='*.h' --include='*.cpp' --include='*.inc' "${pattern}interface/" lexorin |
       grep -v '^lexorin/interface/')
if [ -n "$hits" ]; then
  echo "check_includes: below the interface, a header of lexorin/interface/ is included:"
  echo "$hits"
  bad=1
fi
# Model: nothing of a stage.
hits=$(grep -rnE --include='*.h' --include='*.cpp' --include='*.inc' \
       "${pattern}(input|analysis|rings|assembly)/" lexorin/model 2>/dev/null)
if [ -n "$hits" ]; then
  echo "check_includes: the model includes a header of a stage:"
  echo "$hits"
  bad=1
fi
if [ "$bad" -eq 0 ]; then echo "check_includes: the include graph runs interface -> stages -> model"; fi
exit "$bad"

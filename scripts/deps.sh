#!/usr/bin/env bash
# Installs the build tools when they are missing (Debian/Ubuntu).
set -euo pipefail
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v make >/dev/null || need+=(make)
# clang with its libFuzzer runtime builds the fuzz targets of the readers.
if ! command -v clang++ >/dev/null; then
  need+=(clang libclang-rt-dev)
elif [ ! -f "$(clang++ -print-file-name=libclang_rt.fuzzer-"$(uname -m)".a)" ]; then
  need+=(libclang-rt-dev)
fi
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev googletest)
# The checks of the ring dictionary: OPSIN reads the record names, RDKit
# finds the ring systems of the coverage sample.
[ -f /usr/share/java/opsin-cli.jar ] || need+=(libopsin-java)
command -v java >/dev/null || need+=(default-jre-headless)
/usr/bin/python3 -c "import rdkit" >/dev/null 2>&1 || need+=(python3-rdkit)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}"
fi

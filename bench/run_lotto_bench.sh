#!/usr/bin/env bash
# Builds the lotto analysis benchmark (optimised) into build-bench-lotto/ and
# runs it in a fresh folder there, on the project's disk.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S bench -B build-bench-lotto -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench-lotto -j4 --target lotto_analysis_bench >build-bench-lotto/build.log 2>&1 ||
  { cat build-bench-lotto/build.log; exit 1; }
work=$(mktemp -d "$PWD/build-bench-lotto/run-XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && ../lotto_analysis_bench)

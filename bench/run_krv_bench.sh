#!/usr/bin/env bash
# Builds the krv benchmark (optimised) into build-bench-krv/ and runs it in a
# fresh folder there, on the project's disk (not in memory).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S bench -B build-bench-krv -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench-krv -j4 --target krv_bench >build-bench-krv/build.log 2>&1 ||
  { cat build-bench-krv/build.log; exit 1; }
work=$(mktemp -d "$PWD/build-bench-krv/run-XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && ../krv_bench)

#!/usr/bin/env bash
# Builds the hit-chart and digit-analysis benchmark into build-bench/ and
# runs it in a fresh folder there.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build-bench
"${CXX:-c++}" -std=c++20 -O2 -DNDEBUG -Isrc bench/digit_bench.cpp src/data/*.cpp \
  src/analysis/*.cpp -o build-bench/digit_bench
work=$(mktemp -d "$PWD/build-bench/run-XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && ../digit_bench)

#!/usr/bin/env bash
# Builds the data-file sort benchmark into build-bench/ and runs it in a fresh
# folder there (on the same disk as the project, not in memory).
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build-bench
"${CXX:-c++}" -std=c++20 -O2 -DNDEBUG -Isrc bench/data_sort_bench.cpp src/data/*.cpp \
  -o build-bench/data_sort_bench
work=$(mktemp -d "$PWD/build-bench/run-XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && ../data_sort_bench)

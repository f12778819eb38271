#!/usr/bin/env bash
# Builds the krv benchmark into build-bench/ and runs it in a fresh folder
# there (on the same disk as the project, not in memory).
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build-bench
sources=(bench/krv_bench.cpp src/data/*.cpp src/analysis/*.cpp)
for f in src/cli/*.cpp; do [[ $f == *_main.cpp ]] || sources+=("$f"); done
"${CXX:-c++}" -std=c++20 -O2 -DNDEBUG -pthread -Isrc "${sources[@]}" -o build-bench/krv_bench
work=$(mktemp -d "$PWD/build-bench/run-XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && ../krv_bench)

#!/usr/bin/env bash
# Builds each libFuzzer target with clang into build-fuzz/ and runs it for a
# short, bounded time. Exits non-zero when a fuzzer finds a crash; the input
# that caused it is kept in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

cxx=${FUZZ_CXX:-clang++}
seconds=${FUZZ_SECONDS:-20}
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -Isrc)

# Each fuzzer with the library sources it needs.
declare -A fuzzer_sources=(
  [data_readers]="src/data/*.cpp"
  [input_decoder]="src/platform/input_decoder.cpp src/platform/kitty_key_report.cpp src/platform/cp437.cpp"
)

mkdir -p build-fuzz
for name in "${!fuzzer_sources[@]}"; do
  binary="build-fuzz/${name}_fuzzer"
  # shellcheck disable=SC2086  # the source list is a glob on purpose
  "$cxx" "${flags[@]}" "tests/fuzz/${name}_fuzzer.cpp" ${fuzzer_sources[$name]} -o "$binary"
  # Absolute paths: the fuzzers work in a folder of their own.
  corpus="$PWD/build-fuzz/${name}_corpus"
  seeds="$PWD/tests/fuzz/corpus/${name}"
  mkdir -p "$corpus" "$seeds"
  echo "fuzzing ${name} for ${seconds} s"
  "$binary" -max_total_time="$seconds" -timeout=10 -max_len=65536 -print_final_stats=0 \
    -artifact_prefix="$PWD/build-fuzz/${name}-" "$corpus" "$seeds" 2>"build-fuzz/${name}.log" || {
    tail -n 40 "build-fuzz/${name}.log"
    echo "fuzzer ${name} failed; see build-fuzz/${name}.log" >&2
    exit 1
  }
  grep -E "^Done" "build-fuzz/${name}.log" || true
done

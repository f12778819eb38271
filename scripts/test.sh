#!/usr/bin/env bash
# Sets up, builds and runs every test: the clang-format check, the unit suites
# and the layering check built by GCC with warnings as errors (dev preset,
# build/: the libraries and programs at -O3, as released, so the optimiser's
# warnings show there too; the release preset differs only in its lack of
# line tables), clang-tidy over the files that build compiles, the
# same suites again, built by clang, under AddressSanitizer and
# UndefinedBehaviorSanitizer (asan preset, build-asan/), the tests of the
# threaded parts of krv under ThreadSanitizer (tsan preset, build-tsan/), the
# short fuzz runs (fuzz preset, build-fuzz/) and the end-to-end tests in
# tmux, several at a time. Ends with the time each stage took. JOBS sets how
# many compilers and tests run at once (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
export JOBS=$jobs

times=()
current=""
started=0
print_times() {
  local status=$?
  [ -z "$current" ] || times+=("$(printf '%-11s failed after %d s' "$current" $((SECONDS - started)))")
  [ ${#times[@]} -eq 0 ] || printf 'stage times:\n%s\n' "$(printf '  %s\n' "${times[@]}")"
  return "$status"
}
trap print_times EXIT
# stage NAME COMMAND...: runs COMMAND and notes how long it took.
stage() {
  current=$1
  started=$SECONDS
  shift
  echo "== $current"
  "$@"
  times+=("$(printf '%-11s %4d s' "$current" $((SECONDS - started)))")
  current=""
}
build() { cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j"$jobs"; }

stage setup bash scripts/setup.sh
stage format bash scripts/check_format.sh
stage build build dev
stage unit ctest --preset dev -j"$jobs"
stage tidy bash scripts/tidy.sh
stage asan-build build asan
stage asan-unit ctest --preset asan -j"$jobs"
stage tsan build tsan
stage tsan-unit ctest --preset tsan -j"$jobs"
stage fuzz bash scripts/fuzz.sh
stage e2e bash tests/e2e/run.sh

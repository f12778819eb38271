#!/usr/bin/env bash
# Sets up, builds and runs every test: the unit suites and the layering check
# built with warnings as errors (dev preset, build/), the libraries and
# programs built once as Release with warnings as errors (release preset,
# build-release/: the optimiser warns of things the dev build does not), the
# same again under
# AddressSanitizer and UndefinedBehaviorSanitizer (asan preset, build-asan/),
# the clang-format check,
# the short fuzz runs (fuzz preset, build-fuzz/) and the end-to-end tests in
# tmux. Ends with the time each stage took. JOBS sets how many compilers and
# tests run at once (default: all cores).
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
stage release build release
stage asan-build build asan
stage asan-unit ctest --preset asan -j"$jobs"
stage fuzz bash scripts/fuzz.sh
stage e2e bash tests/e2e/run.sh

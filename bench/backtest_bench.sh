#!/usr/bin/env bash
# `krv backtest` with a window of 10,000 drawings testing the last 10,000 of
# a 20,000-drawing database, beside `krv stats` of the same database: both
# run as a user runs them (the program started afresh, timed from start to
# end), in alternating rounds, for a 6-number and a 3-digit database;
# printed as the FIGURE lines of bench/figures.sh. The backtest keeps a
# sliding count, so its cost grows with window + tested: the goal is three
# times the stats. BENCH_BIN names the folder of krv (default
# build-release/).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/figures.sh
bin="$(cd "${BENCH_BIN:-build-release}" && pwd)"
drawings=20000
rounds=7
[ -x "$bin/krv" ] || { missing "krv backtest of 20,000 drawings" "not built"; exit 0; }
work="$(mktemp -d "$bin/backtest-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# timed COMMAND...: the microseconds it took, its output dropped.
timed() {
  local start end
  start="$(now_us)"
  "$@" >/dev/null
  end="$(now_us)"
  echo $((end - start))
}

# database NAME TYPE DIGITS [HIGHEST]: NAME.KRV of random drawings (see
# drawing_file).
database() {
  "$bin/krv" --data "$work" create "$1" --type "$2" ${4:+--highest "$4"} >/dev/null
  drawing_file "$drawings" "$3" >"$work/$1.KRV"
}

database SIX lotto6 0 49
database PICK pick3 3
for name in SIX PICK; do
  what="6-number"
  [ "$name" = PICK ] && what="3-digit"
  stats=()
  tests=()
  for round in $(seq 1 "$rounds"); do
    stats+=("$(timed "$bin/krv" --data "$work" stats "$name")")
    tests+=("$(timed "$bin/krv" --data "$work" backtest "$name" --window 10000 --drawings 10000)")
  done
  ms() { for v in "$@"; do awk -v us="$v" 'BEGIN { printf "%.3f\n", us / 1000 }'; done; }
  reference="krv stats of 20,000 $what drawings, as a process"
  figure "$reference" ms "" $(ms "${stats[@]}")
  figure "krv backtest --window 10000 --drawings 10000 of the $what drawings, as a process" ms \
    "< 3 x $reference" $(ms "${tests[@]}")
done

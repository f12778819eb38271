#!/usr/bin/env bash
# The work of the in-process figures done as a user does it: each krv
# command on a 100,000-drawing 6-number database started afresh, timed from
# start to end, with its peak resident memory (GNU time's %M) less that of
# `krv --version` (the program's own), per drawing; five rounds each,
# printed as the FIGURE lines of bench/figures.sh. BENCH_BIN names the
# folder of krv (default build-release/).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/figures.sh
bin="$(cd "${BENCH_BIN:-build-release}" && pwd)"
drawings=100000
rounds=5
[ -x "$bin/krv" ] || { missing "krv commands as processes" "not built"; exit 0; }
[ -x /usr/bin/time ] || { missing "krv commands as processes" "no /usr/bin/time"; exit 0; }
work="$(mktemp -d "$bin/processes-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT

"$bin/krv" --data "$work" create BENCH --type lotto6 --highest 49 >/dev/null
drawing_file "$drawings" 0 >"$work/BENCH.KRV"

# peak_kb COMMAND...: the peak resident kilobytes of the command.
peak_kb() {
  /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1 || true
  cat "$work/peak"
}
base="$(peak_kb "$bin/krv" --version)"
note "krv --version peaks at $base kB"

# measure NAME ARGS...: the command's time and memory as two figures.
measure() {
  local name="$1" round start end times=() per=()
  shift
  for round in $(seq 1 "$rounds"); do
    start="$(now_us)"
    "$bin/krv" --data "$work" "$@" >/dev/null
    end="$(now_us)"
    times+=("$(awk -v us="$((end - start))" 'BEGIN { printf "%.3f\n", us / 1000 }')")
    per+=("$(awk -v kb="$(peak_kb "$bin/krv" --data "$work" "$@")" -v base="$base" -v n="$drawings" \
      'BEGIN { printf "%.1f\n", (kb - base) * 1024 / n }')")
  done
  figure "krv $name of 100,000 drawings, as a process" ms "< 100" "${times[@]}"
  figure "krv $name of 100,000 drawings: peak memory per drawing" B "< 64" "${per[@]}"
}
measure "analyze --display 8" analyze BENCH --display 8
measure "stats" stats BENCH
measure "heat" heat BENCH
measure "positions" positions BENCH
measure "hitchart" hitchart BENCH
measure "listing" listing BENCH
measure "export --format csv" export BENCH --format csv
measure "backtest --window 100 --drawings 1000" backtest BENCH --window 100 --drawings 1000

#!/usr/bin/env bash
# The peak memory of `krv export` of a 1,000,000-drawing 6-number database,
# CSV and JSON, to /dev/null, three rounds each, the program started afresh
# as a user starts it; the maximum resident set size as GNU time reports
# it. The export writes as it reads, so its peak must not grow with the
# drawings: under 64 MiB. The time of each export is printed beside it, for
# reference. BENCH_BIN names the folder of krv (default build-release/).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/figures.sh
bin="$(cd "${BENCH_BIN:-build-release}" && pwd)"
drawings=1000000
rounds=3
name="krv export of 1,000,000 drawings, peak memory"
[ -x "$bin/krv" ] || { missing "$name (CSV)" "not built"; exit 0; }
[ -x /usr/bin/time ] || { missing "$name (CSV)" "GNU time (/usr/bin/time) is missing"; exit 0; }
work="$(mktemp -d "$bin/export-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# The drawing file: 14 drawings a day from 1 January 1900 on 28-day months,
# six different numbers of 1-49 in ascending order.
printf '"BIG","49",6\r\n' >"$work/LOTNAMES.KRV"
awk -v drawings="$drawings" 'BEGIN {
  srand(2015)
  for (i = 0; i < drawings; ++i) {
    day = int(i / 14)
    delete taken; count = 0; numbers = ""
    while (count < 6) { n = 1 + int(rand() * 49); if (!(n in taken)) { taken[n] = 1; ++count } }
    for (n = 1; n <= 49; ++n) if (n in taken) numbers = numbers sprintf("%s%02d", numbers == "" ? "" : "-", n)
    printf "\"%04d%02d%02d\",\"%s\"\r\n", 1900 + int(day / 336), 1 + int(day / 28) % 12, 1 + day % 28, numbers
  }
}' >"$work/BIG.KRV"
note "BIG.KRV: $(wc -l <"$work/BIG.KRV") lines, $(wc -c <"$work/BIG.KRV") bytes"

for format in csv json; do
  peaks=()
  times=()
  for round in $(seq 1 "$rounds"); do
    start="$(now_us)"
    /usr/bin/time -f %M -o "$work/peak" "$bin/krv" --data "$work" export BIG --format "$format" \
      >"$work/out"
    end="$(now_us)"
    lines="$(wc -l <"$work/out")"
    note "$format round $round: $lines lines, $(wc -c <"$work/out") bytes, peak $(cat "$work/peak") KiB"
    peaks+=("$(awk '{ printf "%.1f", $1 / 1024 }' "$work/peak")")
    times+=("$(awk -v us="$((end - start))" 'BEGIN { printf "%.3f", us / 1000 }')")
  done
  label="$(echo "$format" | tr a-z A-Z)"
  figure "$name ($label)" MiB "< 64" "${peaks[@]}"
  figure "krv export of 1,000,000 drawings ($label), as a process" ms "" "${times[@]}"
done

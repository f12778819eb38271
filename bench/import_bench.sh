#!/usr/bin/env bash
# `krv import` of 100,000 CSV rows (a date and six numbers of 1-49, the
# dates in random order) into an empty 6-number database, beside
# `LC_ALL=C sort` of the same file, five rounds each, in a folder on the
# project's disk; printed as the FIGURE lines of bench/figures.sh. Both run
# as a user runs them: the program started afresh each round, its time from
# start to end. BENCH_BIN names the folder of krv (default build-release/).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/figures.sh
bin="$(cd "${BENCH_BIN:-build-release}" && pwd)"
rows=100000
rounds=5
name="krv import of 100,000 CSV rows into an empty database, as a process"
[ -x "$bin/krv" ] || { missing "$name" "not built"; exit 0; }
work="$(mktemp -d "$bin/import-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# The rows: two drawings a day from 1 January 1900 (the dates krv reads end
# with 2099), each six different numbers in ascending order, shuffled by a
# random key. The civil date comes from the day count.
awk -v rows="$rows" 'BEGIN {
  srand(1997)
  print "Date,N1,N2,N3,N4,N5,N6"
  for (i = 0; i < rows; ++i) {
    z = int(i / 2) + 693901  # days from 0000-03-01 to 1900-01-01, then the day
    era = int(z / 146097); doe = z - era * 146097
    yoe = int((doe - int(doe / 1460) + int(doe / 36524) - int(doe / 146096)) / 365)
    doy = doe - (365 * yoe + int(yoe / 4) - int(yoe / 100)); mp = int((5 * doy + 2) / 153)
    d = doy - int((153 * mp + 2) / 5) + 1; m = mp < 10 ? mp + 3 : mp - 9
    y = yoe + era * 400 + (m <= 2)
    delete taken; line = sprintf("%04d-%02d-%02d", y, m, d); count = 0
    while (count < 6) { n = 1 + int(rand() * 49); if (!(n in taken)) { taken[n] = 1; ++count } }
    for (n = 1; n <= 49; ++n) if (n in taken) line = line sprintf(",%02d", n)
    printf "%.9f\t%s\n", rand(), line
  }
}' | { IFS= read -r header; echo "$header"; sort -k1,1 | cut -f2-; } >"$work/rows.csv"
note "$(wc -l <"$work/rows.csv") lines, $(wc -c <"$work/rows.csv") bytes"

imports=()
sorts=()
for round in $(seq 1 "$rounds"); do
  data="$work/data$round"
  mkdir "$data"
  "$bin/krv" --data "$data" create BIG --type lotto6 --highest 49 >&2
  start="$(now_us)"
  "$bin/krv" --data "$data" import BIG "$work/rows.csv" >"$work/import.out"
  end="$(now_us)"
  imports+=("$(awk -v us="$((end - start))" 'BEGIN { printf "%.3f", us / 1000 }')")
  head -n1 "$work/import.out" >&2
  stored="$(wc -l <"$data/BIG.KRV")"
  [ "$stored" -eq "$rows" ] || { note "BIG.KRV holds $stored lines, not $rows"; exit 1; }
  start="$(now_us)"
  LC_ALL=C sort "$work/rows.csv" -o "$work/sorted.csv"
  end="$(now_us)"
  sorts+=("$(awk -v us="$((end - start))" 'BEGIN { printf "%.3f", us / 1000 }')")
  rm -rf "$data"
done
reference="LC_ALL=C sort -o of the same CSV file, as a process (no fsync)"
figure "$reference" ms "" "${sorts[@]}"
figure "$name" ms "< $reference" "${imports[@]}"

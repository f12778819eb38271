#!/usr/bin/env bash
# `krv import` as a user runs it (the program started afresh each round,
# timed from start to end) beside `LC_ALL=C sort -o` of the same file, the
# two in alternating rounds, on two files of 100,000 rows:
# - the open-data layout: "Draw Date,Winning Numbers,Multiplier", the five
#   white balls and the bonus ball in one field, newest first, into an
#   empty 5 + bonus ball database (highest 69);
# - six number columns and ISO dates in random order, into an empty
#   6-number database.
# The dates run from 1900 to yesterday: 100,000 drawings do not fit one a
# day into those years, so every date holds two or three drawings. Then the
# peak memory (maximum resident set) of the import of the first file and of
# a 50 MB file of the same layout, and of a 50 MB file of one line, beside
# the size of each file. Printed as the FIGURE lines of bench/figures.sh.
# BENCH_BIN names the folder of krv (default build-release/).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/figures.sh
bin="$(cd "${BENCH_BIN:-build-release}" && pwd)"
rows=100000
rounds=7
open_name="krv import of 100,000 rows of the open-data layout, newest first, as a process"
columns_name="krv import of 100,000 rows of six columns in random order, as a process"
[ -x "$bin/krv" ] || {
  missing "$open_name" "not built"
  missing "$columns_name" "not built"
  exit 0
}
work="$(mktemp -d "$bin/import-bench-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# rows_file LAYOUT ROWS: ROWS drawings on the days back from yesterday, the
# days spread evenly, as the layout writes them: "open" newest first,
# "columns" shuffled by a random key. The civil date comes from the day
# count (days from 0000-03-01).
rows_file() {
  local layout="$1" count="$2"
  local yesterday
  yesterday="$(date -d yesterday +%s)"
  awk -v layout="$layout" -v rows="$count" -v last="$((yesterday / 86400 + 719468))" '
    function civil(z) {
      era = int(z / 146097); doe = z - era * 146097
      yoe = int((doe - int(doe / 1460) + int(doe / 36524) - int(doe / 146096)) / 365)
      doy = doe - (365 * yoe + int(yoe / 4) - int(yoe / 100)); mp = int((5 * doy + 2) / 153)
      d = doy - int((153 * mp + 2) / 5) + 1; m = mp < 10 ? mp + 3 : mp - 9
      y = yoe + era * 400 + (m <= 2)
    }
    BEGIN {
      srand(1997)
      days = last - 693901  # 1900-01-01 is day 693901
      if (layout == "open") print "Draw Date,Winning Numbers,Multiplier"
      else print "Date,N1,N2,N3,N4,N5,N6"
      for (i = 0; i < rows; ++i) {
        civil(last - int(i * days / rows))
        delete taken; count = 0; line = ""
        if (layout == "open") {
          while (count < 5) {
            n = 1 + int(rand() * 69)
            if (!(n in taken)) { taken[n] = 1; ++count; line = line sprintf("%02d ", n) }
          }
          printf "%02d/%02d/%04d,%s%02d,%d\n", m, d, y, line, 1 + int(rand() * 26), 2 + int(rand() * 4)
        } else {
          while (count < 6) { n = 1 + int(rand() * 49); if (!(n in taken)) { taken[n] = 1; ++count } }
          for (n = 1; n <= 49; ++n) if (n in taken) line = line sprintf(",%d", n)
          printf "%.9f\t%04d-%02d-%02d%s\n", rand(), y, m, d, line
        }
      }
    }' | if [ "$layout" = open ]; then cat; else
    { IFS= read -r header; echo "$header"; sort -k1,1 | cut -f2-; }
  fi
}

ms_since() { awk -v us="$(($(now_us) - $1))" 'BEGIN { printf "%.3f", us / 1000 }'; }

# bench_file NAME FILE TYPE HIGHEST: the import and sort rounds of FILE.
bench_file() {
  local name="$1" file="$2" type="$3" highest="$4"
  local imports=() sorts=() start data stored
  for round in $(seq 1 "$rounds"); do
    data="$work/data$round"
    mkdir "$data"
    "$bin/krv" --data "$data" create BIG --type "$type" --highest "$highest" >&2
    if [ $((round % 2)) -eq 1 ]; then
      start="$(now_us)"
      "$bin/krv" --data "$data" import BIG "$file" >"$work/import.out"
      imports+=("$(ms_since "$start")")
      start="$(now_us)"
      LC_ALL=C sort "$file" -o "$work/sorted.csv"
      sorts+=("$(ms_since "$start")")
    else
      start="$(now_us)"
      LC_ALL=C sort "$file" -o "$work/sorted.csv"
      sorts+=("$(ms_since "$start")")
      start="$(now_us)"
      "$bin/krv" --data "$data" import BIG "$file" >"$work/import.out"
      imports+=("$(ms_since "$start")")
    fi
    head -n1 "$work/import.out" >&2
    stored="$(wc -l <"$data/BIG.KRV")"
    [ "$stored" -eq "$rows" ] || { note "BIG.KRV holds $stored lines, not $rows"; exit 1; }
    rm -rf "$data"
  done
  local reference="LC_ALL=C sort -o of the same file, as a process (no fsync): $3"
  figure "$reference" ms "" "${sorts[@]}"
  figure "$name" ms "< 0.8 x $reference" "${imports[@]}"
}

rows_file open "$rows" >"$work/open.csv"
rows_file columns "$rows" >"$work/columns.csv"
note "open data: $(wc -l <"$work/open.csv") lines, $(wc -c <"$work/open.csv") bytes;" \
  "six columns: $(wc -l <"$work/columns.csv") lines, $(wc -c <"$work/columns.csv") bytes"
bench_file "$open_name" "$work/open.csv" bonus 69
bench_file "$columns_name" "$work/columns.csv" lotto6 49

# Peak memory: the maximum resident set of the import, in MB, beside three
# times the size of its file.
peak() {
  local label="$1" file="$2" type="$3" highest="$4"
  local size_name="size of $label" memory_name="peak memory of krv import of $label"
  if [ ! -x /usr/bin/time ]; then
    missing "$memory_name" "/usr/bin/time is not installed"
    return 0
  fi
  local data="$work/peak" kb samples=()
  for round in 1 2 3; do
    rm -rf "$data"
    mkdir "$data"
    "$bin/krv" --data "$data" create BIG --type "$type" --highest "$highest" >&2
    /usr/bin/time -f %M -o "$work/time.out" "$bin/krv" --data "$data" import BIG "$file" \
      >"$work/import.out" 2>&1 || true
    head -n1 "$work/import.out" >&2
    kb="$(tail -n1 "$work/time.out")"
    samples+=("$(awk -v kb="$kb" 'BEGIN { printf "%.2f", kb / 1024 }')")
  done
  figure "$size_name" MB "" "$(awk -v b="$(wc -c <"$file")" 'BEGIN { printf "%.2f", b / 1048576 }')"
  figure "$memory_name" MB "< 3 x $size_name" "${samples[@]}"
}

# The program alone, for what the figures below include of it.
if [ -x /usr/bin/time ]; then
  version_kb=()
  for round in 1 2 3; do
    /usr/bin/time -f %M -o "$work/time.out" "$bin/krv" --version >/dev/null
    version_kb+=("$(awk -v kb="$(tail -n1 "$work/time.out")" 'BEGIN { printf "%.2f", kb / 1024 }')")
  done
  figure "peak memory of krv --version (the program alone)" MB "" "${version_kb[@]}"
fi
peak "the 100,000-row open-data file" "$work/open.csv" bonus 69
big_rows=$((50 * 1048576 / 31))
rows_file open "$big_rows" >"$work/big.csv"
peak "a 50 MB open-data file" "$work/big.csv" bonus 69
# One line of 50 MB: a date, then numbers apart by commas, refused as a row.
awk 'BEGIN { printf "2015-10-07"; for (i = 0; i < 50 * 1048576 / 2; ++i) printf ",%d", i % 10; print "" }' \
  >"$work/line.csv"
peak "a 50 MB file of one line" "$work/line.csv" lotto6 49

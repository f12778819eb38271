# What the benchmark scripts of bench/ report, in the form of figures.h:
#   FIGURE <TAB> name <TAB> best <TAB> median <TAB> unit <TAB> goal
#   MISSING <TAB> name <TAB> reason
# Source this file.

# figure NAME UNIT GOAL SAMPLE...: the best (smallest) and the median (the
# upper middle of an even count) of the samples.
figure() {
  local name="$1" unit="$2" goal="$3"
  shift 3
  if [ $# -eq 0 ]; then
    missing "$name" "no samples"
    return 0
  fi
  printf '%s\n' "$@" | sort -g | awk -v name="$name" -v unit="$unit" -v goal="$goal" '
    { v[NR] = $1 }
    END {
      printf "FIGURE\t%s\t%.6g\t%.6g\t%s\t%s\n", name, v[1], v[int(NR / 2) + 1], unit, goal
    }'
}

# missing NAME REASON
missing() { printf 'MISSING\t%s\t%s\n' "$1" "$2"; }

# now_us: the wall clock in microseconds.
now_us() { local t="${EPOCHREALTIME/./}"; echo "$((10#$t))"; }

# Progress for people, on standard error.
note() { echo "$*" >&2; }

# drawing_file COUNT DIGITS: a drawing file of COUNT random drawings, one a
# day (28 days a month) from the year 1000, on standard output: DIGITS
# digits a drawing, or six different numbers of 1-49 when DIGITS is 0.
drawing_file() {
  awk -v n="$1" -v digits="$2" 'BEGIN {
    srand(1997)
    for (i = 0; i < n; ++i) {
      text = ""
      if (digits > 0) {
        for (d = 0; d < digits; ++d) text = text int(rand() * 10)
      } else {
        delete taken; count = 0
        while (count < 6) { v = 1 + int(rand() * 49); if (!(v in taken)) { taken[v] = 1; ++count } }
        for (v = 1; v <= 49; ++v) if (v in taken) text = text (text == "" ? "" : "-") sprintf("%02d", v)
      }
      printf "\"%04d%02d%02d\",\"%s\"\r\n", 1000 + int(i / 336), 1 + int(i / 28) % 12, 1 + i % 28, text
    }
  }'
}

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

#!/usr/bin/env bash
# The benchmark table of bench/run: figures from the pieces' lines with
# their goals (a bound, another figure of the same run, a multiple of it),
# misses marked, missing pieces shown; and the best and median that
# bench/figures.sh computes from a script's samples.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
fail() { echo "  FAILED: $*" >&2; printf '%s\n' "$table" | sed 's/^/  | /' >&2; exit 1; }

table="$(printf '%s\n' \
  $'SECTION\tFiles' \
  $'FIGURE\tsort\t40\t42.5\tms\t' \
  $'FIGURE\tours, faster\t30.1\t35\tms\t< sort' \
  $'FIGURE\tours, slower\t41\t43\tms\t< sort' \
  $'FIGURE\tidle\t0.01\t0.02\t%\t< 0.5' \
  $'FIGURE\tbusy\t0.4\t0.7\t%\t< 0.5' \
  $'FIGURE\ttext\t2000\t2000\tB\t' \
  $'FIGURE\tscreen\t2900\t2999\tB\t< 1.5 x text' \
  $'FIGURE\tbig screen\t3000\t3000\tB\t< 1.5 x text' \
  $'FIGURE\torphan\t1\t1\tms\t< nothing of that name' \
  $'MISSING\tkrv import\tnot built' |
  bash "$root/bench/run" --table)"

row() { grep -F "| $1 |" <<<"$table" || fail "no row for $1"; }
expect() { [ "$(row "$1")" = "$2" ] || fail "row $1 is: $(row "$1")"; }
expect "**Files**" "| **Files** | | | | |"
expect sort "| sort | 40.0 ms | 42.5 ms |  |  |"
expect "ours, faster" "| ours, faster | 30.1 ms | 35.0 ms | < 42.5 ms (sort) | met |"
expect "ours, slower" "| ours, slower | 41.0 ms | 43.0 ms | < 42.5 ms (sort) | **MISSED** |"
expect idle "| idle | 0.01 % | 0.02 % | < 0.5 % | met |"
expect busy "| busy | 0.40 % | 0.70 % | < 0.5 % | **MISSED** |"
expect screen "| screen | 2900 B | 2999 B | < 1.5 x 2000 B (text) | met |"
expect "big screen" "| big screen | 3000 B | 3000 B | < 1.5 x 2000 B (text) | **MISSED** |"
expect orphan "| orphan | 1.00 ms | 1.00 ms | < nothing of that name | no reference |"
expect "krv import" "| krv import | | | | not built |"
grep -qxF "9 figures, 3 missed their goal, 1 not measured." <<<"$table" || fail "wrong count line"
[ "$(head -n1 <<<"$table")" = "| figure | best | median | goal | result |" ] || fail "no header"

# bench/figures.sh: best is the smallest, median the middle (the upper
# middle of an even count), whatever the order of the samples.
source "$root/bench/figures.sh"
table="$(figure odd ms "< 5" 9 1.5 3 12 2)"
[ "$table" = $'FIGURE\todd\t1.5\t3\tms\t< 5' ] || fail "odd count"
table="$(figure even B "" 40 10 30 20)"
[ "$table" = $'FIGURE\teven\t10\t30\tB\t' ] || fail "even count"
table="$(figure none ms "< 5")"
[ "$table" = $'MISSING\tnone\tno samples' ] || fail "no samples"
exit 0

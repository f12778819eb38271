#!/usr/bin/env bash
# The krv tool beside a running KRV30 on one folder: a database made with
# krv is selected in KRV30; while its drawing entry is open, krv imports a
# file (one rewrite of the drawing file); a drawing typed before and one
# typed after the import are both kept, and the entry's closing sort leaves
# all four in date order. Then the real program's exit statuses and its
# one-line errors.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/database_lib.sh"
krv="$(realpath "${KRV:-build/krv}")"
db_start

"$krv" --data "$work" create pick3 --type pick3 >/dev/null || e2e_fail "krv create failed"
db_files_item s "SCROLL then Press ENTER to Select"
e2e_wait_for "1.)  PICK3" || e2e_fail "the list does not show the database krv made"
e2e_keys Enter
e2e_wait_for "Selected Database is PICK3" || e2e_fail "PICK3 was not selected"

# type_drawing DATE DIGITS SHOWN: one drawing in the open entry screen.
type_drawing() {
  e2e_type "$1"
  e2e_wait_for "ANY KEY if OK or Backspace to Correct!" || e2e_fail "no date confirmation"
  e2e_keys Space
  e2e_wait_for "Enter 3-Digit Number exactly as drawn!" || e2e_fail "no digits prompt"
  e2e_type "$2"
  e2e_wait_for "ANY KEY if OK or Backspace to Correct!"
  e2e_keys Space
  e2e_wait_for "LAST ENTRY ADDED WAS $3" || e2e_fail "drawing $3 not reported as added"
}

db_files_item a "Enter Date as Month, Day & Year"
type_drawing 031597 047 "03/15/1997 047"

printf 'Date,Digits\n1997-03-20,9 9 0\n03/01/1997,123\n' >"$work/more.csv"
out="$("$krv" --data "$work" import PICK3 "$work/more.csv")" || e2e_fail "krv import failed"
[ "$out" = "added 2, skipped 0 duplicates, rejected 0 rows
dates read as month/day/year; use --date-format %d/%m/%Y for day first" ] || e2e_fail "import said: $out"

type_drawing 031697 555 "03/16/1997 555"
e2e_keys Escape
e2e_wait_for "Selected Database is PICK3" || e2e_fail "Esc did not end the entry"

db_expect_file PICK3.KRV \
  '"19970301","123"\r\n"19970315","047"\r\n"19970316","555"\r\n"19970320","990"\r\n'
listed="$("$krv" --data "$work" list | tail -n 1)"
[ "$listed" = "PICK3  pick3        9         4  1997-03-01  1997-03-20" ] ||
  e2e_fail "krv list said: $listed"

# krv_fails OUT ARGS...: krv with standard output to OUT; sets status and
# err (what it said on standard error).
krv_fails() {
  local out="$1"
  shift
  set +e
  err="$("$krv" --data "$work" "$@" 2>&1 >"$out")"
  status=$?
  set -e
}

# Exit statuses: 1 for bad usage, 2 for bad data, each error one line.
krv_fails /dev/null stats PICK3 --last
[ "$status" -eq 1 ] || e2e_fail "bad usage exited $status"
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || e2e_fail "usage error not one line: $err"
krv_fails /dev/null export NOSUCH
[ "$status" -eq 2 ] || e2e_fail "unknown database exited $status"
[ "$err" = "krv: LOTNAMES.KRV: no database named NOSUCH" ] || e2e_fail "error said: $err"

# The real program's output failures: a full disk is one line and status 2;
# a pipe whose reader has gone (SIGPIPE ignored, EPIPE seen) ends quietly.
krv_fails /dev/full export PICK3
[ "$status" -eq 2 ] || e2e_fail "a full disk exited $status"
[ "$err" = "krv: standard output: no space left on device" ] || e2e_fail "full disk said: $err"
{ sleep 0.3; "$krv" --data "$work" export PICK3 2>"$work/pipe.err"; echo $? >"$work/pipe.status"; } | true
[ "$(cat "$work/pipe.status")" = 0 ] || e2e_fail "a closed pipe exited $(cat "$work/pipe.status")"
[ ! -s "$work/pipe.err" ] || e2e_fail "a closed pipe said: $(cat "$work/pipe.err")"

#!/usr/bin/env bash
# A 6-number database of 12 drawings analysed on the screen: Analyze →
# "Computer-Analyze Numbers to Screen", N = 12, the straight six; the
# panel shows the six most drawn numbers in order of preference, and a key
# brings the main screen back. Then the same to the printer (a file through
# KRV_PRINTER): the straight six at column 30 and the closing form feed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/database_lib.sh"

krv30="$(realpath "${KRV30:-build/KRV30}")"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT
printf '"LOTTO6","49",6\r\n' >"$work/LOTNAMES.KRV"
{
  for day in 01 02 03 04 05; do printf '"199703%s","05-11-23-30-42-47"\r\n' "$day"; done
  for day in 06 07; do printf '"199703%s","05-11-23-30-42-48"\r\n' "$day"; done
  printf '"19970308","05-12-23-30-42-48"\r\n'
  printf '"19970309","05-12-23-31-42-49"\r\n'
  printf '"19970310","05-12-24-31-42-49"\r\n'
  printf '"19970311","05-13-24-31-42-49"\r\n'
  printf '"19970312","06-13-24-31-42-49"\r\n'
} >"$work/LOTTO6.KRV"

e2e_start "$work" env "KRV_PRINTER=$work/printed.txt" "$krv30"
e2e_past_title

db_files_item s "SCROLL then Press ENTER to Select"
e2e_wait_for "1.)  LOTTO6" || e2e_fail "the list does not show LOTTO6"
e2e_keys Enter
e2e_wait_for "Selected Database is LOTTO6" || e2e_fail "LOTTO6 was not selected"

e2e_keys M-a
e2e_wait_for "Computer-Analyze Numbers to Screen" || e2e_fail "Alt+A did not drop Analyze down"
e2e_type s
e2e_wait_for "to analyze between 10 and 12" || e2e_fail "no entries prompt"
# The pointer out of the way of the texts read back.
e2e_move 24 78
e2e_type 12
e2e_keys Enter
e2e_wait_for "6 NUMBERS     1 GAME  - STRAIGHT SIX" || e2e_fail "no display pop-up"
e2e_wait_for "Number of entries to analyze: 12" || e2e_fail "the statistics panel lacks N"
e2e_keys Enter
e2e_wait_for "BEST 6 NUMBERS" || e2e_fail "no straight-six panel"
[[ "$(e2e_row 14 | cut -c31-48)" == " 42-05-23-30-11-47" ]] ||
  e2e_fail "the straight six is not at column 31: $(e2e_row 14)"
e2e_keys Space
e2e_wait_gone "BEST 6 NUMBERS" || e2e_fail "a key did not end the analysis"
e2e_wait_for "Selected Database is LOTTO6" || e2e_fail "no main screen after the analysis"

e2e_keys M-a
e2e_wait_for "Computer-Analyze Numbers to Printer" || e2e_fail "Alt+A did not drop Analyze down"
e2e_type p
e2e_wait_for "to analyze between 10 and 12" || e2e_fail "no entries prompt for the printer"
e2e_type 12
e2e_keys Enter
e2e_wait_for "6 NUMBERS     1 GAME  - STRAIGHT SIX" || e2e_fail "no display pop-up for the printer"
e2e_keys Enter
e2e_wait_for "Selected Database is LOTTO6" || e2e_fail "no main screen after printing"
grep -q $'^ \{29\} 42-05-23-30-11-47\r$' "$work/printed.txt" ||
  e2e_fail "the report lacks the straight six at column 30: $(cat -A "$work/printed.txt")"
[[ "$(tail -c 25 "$work/printed.txt")" == "LOTTO6 Analyst Complete!"$'\f' ]] ||
  e2e_fail "the report does not end with its closing line and form feed"

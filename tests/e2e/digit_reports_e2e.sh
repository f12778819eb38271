#!/usr/bin/env bash
# A 3-digit database of 12 drawings on a file printer: Reports → "Print
# Database" and "Hit Chart" after the confirmation box, then Analyze to the
# printer and to the screen (criss cross with the method panels and the
# note); every report ends with its closing line and the form feed.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/database_lib.sh"

krv30="$(realpath "${KRV30:-build/KRV30}")"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT
printf '"PICK3","9",3\r\n' >"$work/LOTNAMES.KRV"
{
  day=3
  for numbers in 047 385 112 900 736 218 554 069 471 333 802 615; do
    printf '"199703%02d","%s"\r\n' "$day" "$numbers"
    day=$((day + 1))
  done
} >"$work/PICK3.KRV"
printer="$work/printed.txt"

e2e_start "$work" env "KRV_PRINTER=$printer" "$krv30"
e2e_past_title
db_files_item s "SCROLL then Press ENTER to Select"
e2e_wait_for "1.)  PICK3" || e2e_fail "the list does not show PICK3"
e2e_keys Enter
e2e_wait_for "Selected Database is PICK3" || e2e_fail "PICK3 was not selected"
e2e_move 24 78

# report_item HOTKEY: Reports menu item by its hotkey, confirmed with a key.
report_item() {
  e2e_keys M-r
  e2e_wait_for "Hit Chart       (Printer)" || e2e_fail "Alt+R did not drop Reports down"
  e2e_type "$1"
  e2e_wait_for "Press ANY KEY to Print" || e2e_fail "no confirmation box"
  e2e_keys Space
  e2e_wait_gone "Press ANY KEY to Print" || e2e_fail "the box stayed after the key"
  e2e_wait_for "Selected Database is PICK3" || e2e_fail "no main screen after the report"
}

# printed_ends TEXT: the printer file ends with TEXT (printf form).
printed_ends() {
  local want
  want="$(printf "$1" | od -An -c)"
  [[ "$(tail -c "$(printf "$1" | wc -c)" "$printer" | od -An -c)" == "$want" ]] ||
    e2e_fail "the printout does not end with $1: $(tail -c 80 "$printer" | od -c)"
}

report_item p
grep -q $'            12        03/14/97        615\r$' "$printer" ||
  e2e_fail "the listing lacks drawing 12 in its columns"
printed_ends 'PICK3 database list complete!\r\n\f'

report_item h
grep -q $'^DRAW# 12 11 10 09 08 07 06 05 04 03 02 01\r$' "$printer" ||
  e2e_fail "the hit chart lacks its column labels"
printed_ends 'PICK3 Hit Chart complete!\r\n\f'

e2e_keys M-a
e2e_wait_for "Computer-Analyze Numbers to Printer" || e2e_fail "Alt+A did not drop Analyze down"
e2e_type p
e2e_wait_for "to analyze between 10 and 12" || e2e_fail "no entries prompt"
e2e_type 12
e2e_keys Enter
e2e_wait_for "3 NUMBERS     1 GAME  - STRAIGHT THREE" || e2e_fail "no display pop-up"
e2e_keys Enter
e2e_wait_for "Selected Database is PICK3" || e2e_fail "no main screen after the printed analysis"
grep -q "BEST 1 SET USING 3 NUMBERS" "$printer" || e2e_fail "no printed analysis"
printed_ends 'PICK3 Analyst Complete!\f\r\n'

e2e_keys M-a
e2e_wait_for "Computer-Analyze Numbers to Screen" || e2e_fail "Alt+A did not drop Analyze down"
e2e_type s
e2e_wait_for "to analyze between 10 and 12" || e2e_fail "no entries prompt"
e2e_type 12
e2e_keys Enter
e2e_wait_for "CRISS CROSS" || e2e_fail "no display pop-up"
e2e_keys Down Down Down Down Down Enter
e2e_wait_for "numbers in Criss-Cross" || e2e_fail "no criss-cross note"
e2e_wait_for "METHOD 3" || e2e_fail "no method panels"
# Eight sets a method on rows 14-21.
[[ "$(e2e_row 21 | cut -c12-20)" =~ ^\ [0-9]\ \ [0-9]\ \ [0-9]\ $ ]] ||
  e2e_fail "no eighth set of Method 1: $(e2e_row 21)"
e2e_keys Space
e2e_wait_gone "METHOD 3" || e2e_fail "a key did not end the analysis"
e2e_wait_for "Selected Database is PICK3" || e2e_fail "no main screen after the analysis"

#!/usr/bin/env bash
# A 6-number database made and selected with mouse clicks (SGR reports) in
# the game-type pop-up and in the list, one drawing typed in any order with
# a repeated number refused, Esc; then the catalogue and the drawing file
# byte for byte, the numbers in ascending order.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/database_lib.sh"
db_start

db_files_item c "CREATE NEW DATABASE"
# The pop-up's items start on row 12; "6 - DIGIT" is the fourth.
[[ "$(e2e_row 15)" == *"6 - DIGIT"* ]] || e2e_fail "6 - DIGIT is not on row 15: $(e2e_row 15)"
e2e_move 15 35
sleep 0.2
e2e_click 15 35
e2e_wait_for "6 - DIGIT database!" || e2e_fail "the click did not choose 6 - DIGIT"
e2e_wait_for "INPUT AN APPROPRIATE NAME:"
e2e_type lotto6
e2e_keys Enter
e2e_wait_for "WHAT IS THE HIGHEST NUMBER DRAWN:" || e2e_fail "no highest-number prompt"
e2e_type 49
e2e_keys Enter
e2e_wait_for "Selected Database is NONE" || e2e_fail "not back on the main screen after Create"

db_files_item s "SCROLL then Press ENTER to Select"
e2e_wait_for "1.)  LOTTO6" || e2e_fail "the list does not show LOTTO6"
# The list's first row is row 11.
e2e_move 11 30
sleep 0.2
e2e_click 11 30
e2e_wait_for "Selected Database is LOTTO6" || e2e_fail "the click did not select LOTTO6"

db_files_item a "Enter Date as Month, Day & Year"
e2e_wait_for "ADD NUMBERS TO LOTTO6 6-DIGIT DATABASE" || e2e_fail "no entry screen"
e2e_type 031597
e2e_wait_for "ANY KEY if OK or Backspace to Correct!" || e2e_fail "no date confirmation"
e2e_keys Space
e2e_wait_for "Enter 6-DIGIT Numbers in Any Order" || e2e_fail "no numbers prompt"
e2e_type 490317
e2e_type 03  # refused: already drawn; the second digit is asked again
e2e_type 8
e2e_type 2235
e2e_wait_for "ANY KEY if OK or Backspace to Correct!"
e2e_keys Space
e2e_wait_for "LAST ENTRY ADDED WAS 03/15/1997 03-08-17-22-35-49" ||
  e2e_fail "drawing not reported as added"
e2e_keys Escape
e2e_wait_for "Selected Database is LOTTO6" || e2e_fail "Esc did not end the entry"

db_expect_file LOTNAMES.KRV '"LOTTO6","49",6\r\n'
db_expect_file LOTTO6.KRV '"19970315","03-08-17-22-35-49"\r\n'
[ ! -e "$work/TEMPNAME.KRV" ] || e2e_fail "the scratch file was left behind"

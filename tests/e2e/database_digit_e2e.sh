#!/usr/bin/env bash
# A 3-digit database made, selected and filled by keys alone: Create with
# the pop-up and the name field, Select from the list, one drawing typed
# digit by digit, Esc; then the catalogue and the drawing file byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/database_lib.sh"
db_start

db_files_item c "CREATE NEW DATABASE"
e2e_keys Enter
e2e_wait_for "INPUT AN APPROPRIATE NAME:" || e2e_fail "no name prompt"
e2e_wait_for "3 - DIGIT database!"
e2e_type pick3
e2e_keys Enter
e2e_wait_for "Selected Database is NONE" || e2e_fail "not back on the main screen after Create"

db_files_item s "SCROLL then Press ENTER to Select"
e2e_wait_for "1.)  PICK3" || e2e_fail "the list does not show PICK3"
e2e_keys Enter
e2e_wait_for "Selected Database is PICK3" || e2e_fail "PICK3 was not selected"

db_files_item a "Enter Date as Month, Day & Year"
e2e_wait_for "ADD NUMBERS TO PICK3 3-DIGIT DATABASE" || e2e_fail "no entry screen"
e2e_type 031597
e2e_wait_for "ANY KEY if OK or Backspace to Correct!" || e2e_fail "no date confirmation"
e2e_keys Space
e2e_wait_for "DRAWING DATE IS: 03/15/1997" || e2e_fail "date not taken"
e2e_wait_for "Enter 3-Digit Number exactly as drawn!"
e2e_type 047
e2e_wait_for "ANY KEY if OK or Backspace to Correct!"
e2e_keys Space
e2e_wait_for "LAST ENTRY ADDED WAS 03/15/1997 047" || e2e_fail "drawing not reported as added"
e2e_keys Escape
e2e_wait_for "Selected Database is PICK3" || e2e_fail "Esc did not end the entry"

db_expect_file LOTNAMES.KRV '"PICK3","9",3\r\n'
db_expect_file PICK3.KRV '"19970315","047"\r\n'
[ ! -e "$work/TEMPNAME.KRV" ] || e2e_fail "the scratch file was left behind"

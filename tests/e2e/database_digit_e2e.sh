#!/usr/bin/env bash
# A 3-digit database made, selected and filled by keys alone: Create with
# the pop-up and the name field, Select from the list, one drawing typed
# digit by digit, Esc; then the catalogue and the drawing file byte for byte.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
krv30="$(realpath "${KRV30:-build/KRV30}")"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT

e2e_start "$work" "$krv30"
e2e_wait_for "Press Any Key or Mouse Button To Continue!" || e2e_fail "no title screen"
e2e_keys Space
e2e_wait_for "Use MOUSE or <ALT> key to select PULLDOWN windows!" || e2e_fail "no start screen"

e2e_keys M-f
e2e_wait_for "Create A Lottery Database" || e2e_fail "Alt+F did not drop Files down"
e2e_type c
e2e_wait_for "CREATE NEW DATABASE" || e2e_fail "no game-type pop-up"
e2e_keys Enter
e2e_wait_for "INPUT AN APPROPRIATE NAME:" || e2e_fail "no name prompt"
e2e_wait_for "3 - DIGIT database!"
e2e_type pick3
e2e_keys Enter
e2e_wait_for "Selected Database is NONE" || e2e_fail "not back on the main screen after Create"

e2e_keys M-f
e2e_wait_for "Select A Lottery Database"
e2e_type s
e2e_wait_for "1.)  PICK3" || e2e_fail "the list does not show PICK3"
e2e_keys Enter
e2e_wait_for "Selected Database is PICK3" || e2e_fail "PICK3 was not selected"

e2e_keys M-f
e2e_wait_for "Add Winning Numbers"
e2e_type a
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

printf '"PICK3","9",3\r\n' | cmp -s - "$work/LOTNAMES.KRV" ||
  e2e_fail "catalogue is not the one line \"PICK3\",\"9\",3: $(od -c "$work/LOTNAMES.KRV")"
printf '"19970315","047"\r\n' | cmp -s - "$work/PICK3.KRV" ||
  e2e_fail "drawing file is not the one line \"19970315\",\"047\": $(od -c "$work/PICK3.KRV")"
[ ! -e "$work/TEMPNAME.KRV" ] || e2e_fail "the scratch file was left behind"

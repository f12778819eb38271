#!/usr/bin/env bash
# The mouse as a terminal reports it, on a 6-number database of 12
# drawings: no diamond covers the start screen before the first mouse
# report, one follows the first move; a right click in the display pop-up
# shows the straight six and waits for a key; a press whose release never
# comes leaves the menu hotkeys working; and Esc at "PRINTER NOT READY" (a
# printer path in a folder that does not exist) gives the listing up, back
# at the main screen with the database still selected.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/database_lib.sh"

db_folder
printf '"LOTTO6","49",6\r\n' >"$work/LOTNAMES.KRV"
for day in 01 02 03 04 05 06 07 08 09 10 11 12; do
  printf '"199703%s","05-11-23-30-42-47"\r\n' "$day"
done >"$work/LOTTO6.KRV"

e2e_start "$work" env "KRV_PRINTER=$work/none/print.txt" "$krv30"
e2e_past_title
e2e_wait_for "QUORVANE Gold" || e2e_fail "the start screen's letters are covered"
if e2e_screen | grep -qF "♦"; then e2e_fail "a pointer before any mouse report"; fi
e2e_move 20 10
sleep 0.3
[[ "$(e2e_row 20)" == "         ♦"* ]] || e2e_fail "no pointer at column 10 after a move: $(e2e_row 20)"

db_select_first LOTTO6
db_analyze_to_screen 12 12
e2e_click 15 40 2
e2e_wait_for "BEST 6 NUMBERS" || e2e_fail "the right click did not give the straight six"
sleep 1
e2e_wait_for "BEST 6 NUMBERS" 1 || e2e_fail "the straight six went away without a key"
e2e_keys Space
e2e_wait_gone "BEST 6 NUMBERS" || e2e_fail "a key did not end the analysis"

# A press without its release, then a menu hotkey.
e2e_tmux send-keys -t "$E2E_SESSION" -l $'\e'"[<0;30;10M"
sleep 0.3
e2e_keys M-r
e2e_wait_for "Print Database  (Printer)" || e2e_fail "Alt+R ignored while a button was down"
e2e_type p
e2e_wait_for "Press ANY KEY to Print" || e2e_fail "no print confirmation box"
e2e_keys Enter
e2e_wait_for "PRINTER NOT READY" || e2e_fail "no printer notice"
e2e_keys Space
sleep 0.5
e2e_wait_for "PRINTER NOT READY" || e2e_fail "a key did not try again"
e2e_keys Escape
e2e_wait_gone "PRINTER NOT READY" || e2e_fail "Esc did not give the listing up"
e2e_wait_for "Selected Database is LOTTO6" || e2e_fail "not back at the main screen"
[[ ! -e "$work/none" ]] || e2e_fail "something was made for the printer"

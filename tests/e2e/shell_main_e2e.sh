#!/usr/bin/env bash
# The main program on a real terminal: the title screen in an empty folder,
# the start screen with the menu row and today's date, the settings files
# (SORT.DAT made saying Y, and the sort toggle turning it off and on),
# the menu bar by Alt, F10 and a click on the menu row, and the exit screen
# left standing after the program has ended.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
krv30="$(realpath "${KRV30:-build/KRV30}")"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT

e2e_start "$work" "$krv30"
e2e_wait_for "Press Any Key or Mouse Button To Continue!" || e2e_fail "no title screen"
e2e_wait_for "Where every drawing counts!"
e2e_keys Space
e2e_wait_for "Use MOUSE or <ALT> key to select PULLDOWN windows!" || e2e_fail "no start screen"
today="$(date +%m/%d/%Y)"
# The screen arrives in pieces on a busy machine: wait for row 1 itself too.
e2e_wait_for "Files     Analyze     Reports     Options     Exit" || e2e_fail "no menu titles"
e2e_wait_for "$today" || e2e_fail "no date"
row1="$(e2e_row 1)"
[[ "$row1" == "     Files     Analyze     Reports     Options     Exit"*"$today"* ]] ||
  e2e_fail "row 1 is not the menu title line with today's date: '$row1'"
[ -f "$work/SOUND.DAT" ] && [ -f "$work/SORT.DAT" ] || e2e_fail "settings files missing"
[ "$(head -c 1 "$work/SORT.DAT")" = Y ] || e2e_fail "a new SORT.DAT does not say Y"

# The sort toggle works in a new folder: off, then on again.
e2e_keys M-o
e2e_wait_for "Toggle Sort On/Off" || e2e_fail "Alt+O did not drop Options down"
e2e_keys s
e2e_wait_gone "Toggle Sort On/Off"
sleep 0.3
[ "$(head -c 1 "$work/SORT.DAT")" = N ] || e2e_fail "Toggle Sort did not turn sorting off"
e2e_keys M-o
e2e_wait_for "Toggle Sort On/Off"
e2e_keys s
e2e_wait_gone "Toggle Sort On/Off"
sleep 0.3
[ "$(head -c 1 "$work/SORT.DAT")" = Y ] || e2e_fail "Toggle Sort did not turn sorting on again"

e2e_keys M-f
e2e_wait_for "Select A Lottery Database" || e2e_fail "Alt+F did not drop Files down"
e2e_keys Escape
e2e_wait_gone "Select A Lottery Database" || e2e_fail "Esc did not close Files"

e2e_keys F10
sleep 0.3
e2e_keys Right Enter
e2e_wait_for "Computer-Analyze Numbers to Screen" || e2e_fail "F10, Right, Enter did not open Analyze"
e2e_keys Escape
e2e_wait_gone "Computer-Analyze Numbers to Screen" || e2e_fail "Esc did not close Analyze"

e2e_click 1 16
e2e_wait_for "Computer-Analyze Numbers to Printer" || e2e_fail "a click on row 1, column 16 did not open Analyze"
e2e_keys Escape
e2e_wait_gone "Computer-Analyze Numbers to Printer" || e2e_fail "Esc did not close Analyze after the click"

e2e_keys M-e
e2e_wait_for "Shell To Dos" || e2e_fail "Alt+E did not drop Exit down"
e2e_keys Enter
e2e_wait_for "THANK YOU for using:" || e2e_fail "no exit screen"
e2e_wait_for "[program ended]" 10 || e2e_fail "the program did not end"
e2e_screen | grep -q "QUORVANE GOLD 3.0" || e2e_fail "the exit screen did not stay on the terminal"

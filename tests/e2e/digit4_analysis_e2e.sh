#!/usr/bin/env bash
# A 4-digit database analysed on the screen with the criss cross: ten sets
# in the panel and the "Please Note:" box drawn on a light-red background
# in the 256-colour terminal.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/database_lib.sh"

krv30="$(realpath "${KRV30:-build/KRV30}")"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT
printf '"PICK4","9",4\r\n' >"$work/LOTNAMES.KRV"
{
  day=1
  for numbers in 7007 1234 5678 9012 3456 7890 2468 1357 8642 9753 0000 4321; do
    printf '"200401%02d","%s"\r\n' "$day" "$numbers"
    day=$((day + 1))
  done
} >"$work/PICK4.KRV"

e2e_start "$work" "$krv30"
e2e_past_title
db_files_item s "SCROLL then Press ENTER to Select"
e2e_wait_for "1.)  PICK4" || e2e_fail "the list does not show PICK4"
e2e_keys Enter
e2e_wait_for "Selected Database is PICK4" || e2e_fail "PICK4 was not selected"
e2e_move 24 78

e2e_keys M-a
e2e_wait_for "Computer-Analyze Numbers to Screen" || e2e_fail "Alt+A did not drop Analyze down"
e2e_type s
e2e_wait_for "to analyze between 10 and 12" || e2e_fail "no entries prompt"
e2e_type 12
e2e_keys Enter
e2e_wait_for "16 NUMBERS    10 GAMES - CRISS CROSS" || e2e_fail "no display pop-up"
e2e_keys Down Down Down Down Down Enter
e2e_wait_for "Please Note:" || e2e_fail "no note box"
e2e_wait_for "CRISS CROSS!" || e2e_fail "no criss-cross title"
[[ "$(e2e_row 23 | cut -c34-45)" =~ ^(\ [0-9]\ ){3}\ [0-9] ]] || e2e_fail "no tenth set: $(e2e_row 23)"
# The note's background: bright red (colour 9), not the plain red (41).
note="$(e2e_tmux capture-pane -e -p -t "$E2E_SESSION" | sed -n 8p)"
[[ "$note" == *$'\e[101m'* || "$note" == *'48;5;9m'* ]] ||
  e2e_fail "the note is not on light red: $(printf '%q' "$note")"
e2e_keys Space
e2e_wait_gone "Please Note:" || e2e_fail "a key did not end the analysis"
e2e_wait_for "Selected Database is PICK4" || e2e_fail "no main screen after the analysis"

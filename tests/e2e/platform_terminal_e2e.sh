#!/usr/bin/env bash
# KRV30 and its terminal: no terminal means a refusal before any file is
# touched; on a terminal larger than 80x25 the program ends with the cursor
# on row 23, column 1, below the exit screen, so the shell's next lines do not
# scroll it away; without a UTF-8 locale frames come in the terminal's
# line-drawing set and the shades as ASCII.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
krv30="$(realpath "${KRV30:-build/KRV30}")"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT

# --- no terminal ---
mkdir "$work/none"
status=0
(cd "$work/none" && "$krv30" </dev/null >"$work/out.txt" 2>"$work/err.txt") || status=$?
[ "$status" = 1 ] || e2e_fail "exit status $status without a terminal, not 1"
[ "$(cat "$work/err.txt")" = "KRV30 needs a terminal" ] ||
  e2e_fail "stderr without a terminal: '$(cat "$work/err.txt")'"
[ ! -s "$work/out.txt" ] || e2e_fail "something was written to standard output"
[ -z "$(ls -A "$work/none")" ] || e2e_fail "files were touched: $(ls -A "$work/none")"

# --- the end on a 120x40 terminal ---
mkdir "$work/big"
e2e_tmux new-session -d -s "$E2E_SESSION" -x 120 -y 40 -c "$work/big" \
  "TERM=xterm-256color LC_ALL=C.UTF-8 $(printf '%q' "$krv30"); echo '[program ended]'; sleep 600"
e2e_tmux set-option -t "$E2E_SESSION" status off >/dev/null
e2e_wait_for "Press Any Key or Mouse Button To Continue!" || e2e_fail "no title screen at 120x40"
e2e_keys Space
e2e_wait_for "Use MOUSE or <ALT> key to select PULLDOWN windows!" || e2e_fail "no start screen"
e2e_keys M-e
e2e_wait_for "Shell To Dos" || e2e_fail "Alt+E did not drop Exit down"
e2e_keys Enter
e2e_wait_for "THANK YOU for using:" || e2e_fail "no exit screen"
e2e_wait_for "[program ended]" 10 || e2e_fail "the program did not end"
[[ "$(e2e_row 23)" == "[program ended]"* ]] ||
  e2e_fail "the shell did not go on at row 23: '$(e2e_row 23)'"
[[ "$(e2e_row 9)" == *"THANK YOU for using:"* && "$(e2e_row 12)" == *"QUORVANE GOLD 3.0"* ]] ||
  e2e_fail "the exit screen did not stay where it was"
e2e_stop

# --- a locale without UTF-8 ---
mkdir "$work/ascii"
e2e_tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 -c "$work/ascii" \
  "TERM=xterm-256color LANG=C LC_ALL=C $(printf '%q' "$krv30"); sleep 600"
e2e_tmux set-option -t "$E2E_SESSION" status off >/dev/null
e2e_wait_for "Press Any Key or Mouse Button To Continue!" || e2e_fail "no title screen in ASCII"
[ "$(e2e_row 1)" = "$(printf ':%.0s' $(seq 80))" ] ||
  e2e_fail "the light-shade frame is not ASCII: '$(e2e_row 1)'"
e2e_keys Space
# The title screen shows the workbench line too: the start screen's own text.
e2e_wait_for "Use MOUSE or <ALT> key to select PULLDOWN windows!" || e2e_fail "no start screen in ASCII"
# capture-pane prints cells of the line-drawing set as their letters.
e2e_screen | grep -q "lqqqqqqqqq" || e2e_fail "the box is not drawn in the line-drawing set"
e2e_tmux capture-pane -p -e -t "$E2E_SESSION" | grep -q $'\x0e'"lqqq" ||
  e2e_fail "the line-drawing cells are not in the alternate set"
if LC_ALL=C.UTF-8 e2e_screen | grep -q '[^ -~]'; then
  e2e_fail "characters outside ASCII on the screen"
fi

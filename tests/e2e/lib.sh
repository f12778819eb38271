#!/usr/bin/env bash
# Helpers for end-to-end tests: a program in a detached tmux session of
# 80x25 on a private server, keys and mouse clicks sent in, the screen read
# back with capture-pane. Source this file; every helper works on the
# session named by E2E_SESSION.

E2E_SOCKET="${E2E_SOCKET:-krv_e2e_$$}"
E2E_SESSION="${E2E_SESSION:-krv}"

e2e_tmux() { tmux -L "$E2E_SOCKET" -f /dev/null "$@"; }

# e2e_start DIR COMMAND...: runs COMMAND (an argument vector) in DIR at 80x25.
e2e_start() {
  local dir="$1"
  shift
  local words=()
  local w
  for w in "$@"; do words+=("$(printf '%q' "$w")"); done
  e2e_tmux new-session -d -s "$E2E_SESSION" -x 80 -y 25 -c "$dir" \
    "TERM=xterm-256color ${words[*]}; echo '[program ended]'; sleep 600"
  e2e_tmux set-option -t "$E2E_SESSION" status off >/dev/null
  e2e_tmux resize-window -t "$E2E_SESSION" -x 80 -y 25 >/dev/null 2>&1 || true
}

e2e_stop() { e2e_tmux kill-server >/dev/null 2>&1 || true; }

# The whole screen as text, 25 lines.
e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_SESSION"; }
# One row (1-25).
e2e_row() { e2e_screen | sed -n "${1}p"; }

# e2e_keys KEY...: tmux key names (Enter, Escape, F10, Right, M-f ...).
e2e_keys() { e2e_tmux send-keys -t "$E2E_SESSION" "$@"; }
# e2e_type TEXT: the characters of TEXT, literally.
e2e_type() { e2e_tmux send-keys -t "$E2E_SESSION" -l "$1"; }

# e2e_click ROW COL [BUTTON]: press and release as SGR mouse reports
# (button 0 left, 1 middle, 2 right in the terminal's numbering).
e2e_click() {
  local row="$1" col="$2" b="${3:-0}"
  e2e_tmux send-keys -t "$E2E_SESSION" -l $'\e'"[<${b};${col};${row}M"
  sleep 0.05
  e2e_tmux send-keys -t "$E2E_SESSION" -l $'\e'"[<${b};${col};${row}m"
}
# e2e_move ROW COL: the pointer moves with no button held.
e2e_move() { e2e_tmux send-keys -t "$E2E_SESSION" -l $'\e'"[<35;${2};${1}M"; }

# e2e_wait_for TEXT [SECONDS]: waits (5 s by default) until TEXT is on the
# screen; on time-out prints the screen and fails.
e2e_wait_for() {
  local text="$1" limit="${2:-5}"
  local deadline=$((SECONDS + limit))
  while ((SECONDS <= deadline)); do
    if e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  echo "  timed out waiting for: $text" >&2
  e2e_screen | sed 's/^/  | /' >&2
  return 1
}

# e2e_wait_gone TEXT [SECONDS]: waits until TEXT has left the screen.
e2e_wait_gone() {
  local text="$1" limit="${2:-5}"
  local deadline=$((SECONDS + limit))
  while ((SECONDS <= deadline)); do
    if ! e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  echo "  timed out waiting for this to go: $text" >&2
  return 1
}

# e2e_pid: the process id of the program in the pane's shell (its child).
e2e_pid() {
  local shell_pid
  shell_pid="$(e2e_tmux display-message -p -t "$E2E_SESSION" '#{pane_pid}')"
  pgrep -P "$shell_pid" | head -n1
}

# e2e_fail MESSAGE: reports a failed check.
e2e_fail() {
  echo "  FAILED: $*" >&2
  return 1
}

# e2e_past_title: from KRV30's title screen, a key, to the start screen.
e2e_past_title() {
  e2e_wait_for "Press Any Key or Mouse Button To Continue!" || e2e_fail "no title screen"
  e2e_keys Space
  e2e_wait_for "Use MOUSE or <ALT> key to select PULLDOWN windows!" || e2e_fail "no start screen"
}

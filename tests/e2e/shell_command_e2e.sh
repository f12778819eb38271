#!/usr/bin/env bash
# Exit -> Shell To Dos with bash and with sh: the banner on row 2, the
# shell's prompt (from the user's own start-up file) on row 3 below it, and
# typing the banner's EXIT returns to a freshly drawn main screen.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
krv30="$(realpath "${KRV30:-build/KRV30}")"
work="$(mktemp -d)"
home="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work" "$home"' EXIT
printf 'PS1="krv-bashrc> "\n' > "$home/.bashrc"
printf 'PS1="krv-envfile> "\n' > "$home/envfile"

shell_to_dos() {
  e2e_wait_for "Press Any Key or Mouse Button To Continue!" || e2e_fail "no title screen"
  e2e_keys Space
  e2e_wait_for "Use MOUSE or <ALT> key" || e2e_fail "no start screen"
  e2e_keys M-e
  e2e_wait_for "Shell To Dos" || e2e_fail "Alt+E did not drop Exit down"
  e2e_keys s
  e2e_wait_for "Type EXIT to return to QUORVANE GOLD 3.0" || e2e_fail "no shell banner"
}

# check_shell PROMPT: the prompt below the banner, then EXIT back.
check_shell() {
  e2e_wait_for "$1" || e2e_fail "no prompt from the user's start-up file"
  [[ "$(e2e_row 2)" == *"Type EXIT to return to QUORVANE GOLD 3.0"* ]] ||
    e2e_fail "the banner is not on row 2"
  [[ "$(e2e_row 3)" == "$1"* ]] || e2e_fail "the prompt is not on row 3: '$(e2e_row 3)'"
  e2e_type "echo still-here"
  e2e_keys Enter
  e2e_wait_for "still-here" || e2e_fail "the shell does not run commands"
  e2e_type "EXIT"
  e2e_keys Enter
  e2e_wait_for "Selected Database is NONE" || e2e_fail "EXIT did not return to the main screen"
  e2e_wait_gone "Type EXIT to return" || e2e_fail "the main screen was not drawn afresh"
  [[ "$(e2e_row 1)" == "     Files     Analyze     Reports     Options     Exit"* ]] ||
    e2e_fail "no menu title line after the shell"
  e2e_screen | grep -q "command not found" && e2e_fail "EXIT was not found" || true
}

e2e_start "$work" env HOME="$home" SHELL=/bin/bash "$krv30"
shell_to_dos
check_shell "krv-bashrc>"
e2e_stop

e2e_start "$work" env HOME="$home" SHELL=/bin/sh ENV="$home/envfile" "$krv30"
shell_to_dos
check_shell "krv-envfile>"

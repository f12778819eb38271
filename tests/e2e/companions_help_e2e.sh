#!/usr/bin/env bash
# The companions on their own and the help viewer: TEPIDAR and krv_help
# started by hand refuse with their three lines; from KRV30, a help topic
# opens in the built-in viewer when no pager exists (PATH without one) and
# in less when there is one, and the help screen comes back after either.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
root="$(cd "$here/../.." && pwd)"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT
e2e_fail() { echo "  $*" >&2; e2e_screen | sed 's/^/  | /' >&2; exit 1; }

# The end mark is printed without a line end, so the screen does not scroll.
for program in TEPIDAR krv_help MIDPOINT; do
  e2e_start "$work" sh -c "\"\$0\"; printf '[%s ended]' \"\$0\"; sleep 600" "$root/build/$program"
  e2e_wait_for "ended]" 10 || e2e_fail "$program did not end"
  [ "$(e2e_row 1)" = "This program is not executable." ] || e2e_fail "$program: row 1"
  [ "$(e2e_row 2)" = "It is part of QUORVANE" ] || e2e_fail "$program: row 2"
  [ "$(e2e_row 3)" = "and must be called by the program!" ] || e2e_fail "$program: row 3"
  e2e_stop
done
[ ! -e "$work/SOUND.DAT" ] || e2e_fail "a refusing program wrote SOUND.DAT"

# open_warranty: from the title screen to the Warranty topic.
open_warranty() {
  e2e_wait_for "Press Any Key or Mouse Button" || e2e_fail "no title screen"
  e2e_keys x
  e2e_wait_for "Use MOUSE or <ALT> key" || e2e_fail "no start screen"
  e2e_keys M-o
  e2e_wait_for "On-Line HELP" || e2e_fail "Options did not drop down"
  e2e_keys h
  e2e_wait_for "When You Win" || e2e_fail "no topic menu"
  for _ in $(seq 11); do e2e_keys Down; done
  e2e_keys Enter
}

# leave_help: the help screen is back; Esc returns to KRV30, then it ends.
leave_help() {
  e2e_wait_for "T O P I C * M E N U" || e2e_fail "$1: the help screen did not come back"
  e2e_wait_for "When You Win" || e2e_fail "$1: the topic menu did not come back"
  e2e_keys Escape
  e2e_wait_for "Selected Database is NONE" || e2e_fail "$1: KRV30 did not come back"
  e2e_keys M-e
  e2e_wait_for "Exit Program" || e2e_fail "$1: Exit did not drop down"
  e2e_keys e
  e2e_wait_for "[program ended]" 10 || e2e_fail "$1: KRV30 did not end"
  e2e_stop
}

# No pager on PATH: the built-in viewer.
e2e_start "$work" env PATH=/nonexistent PAGER= "$root/build/KRV30"
open_warranty
e2e_wait_for "Warranty - TOPIC12.HLP" || e2e_fail "the built-in viewer did not open Warranty"
e2e_wait_for "provided as it is, without any warranty" || e2e_fail "the Warranty text is not shown"
e2e_keys PageDown
e2e_wait_for "lines 1-" || e2e_fail "no line counter"
e2e_keys Escape
leave_help "built-in viewer"

if less="$(command -v less)"; then
  e2e_start "$work" env "PAGER=$less" "$root/build/KRV30"
  open_warranty
  e2e_wait_for "provided as it is, without any warranty" || e2e_fail "less did not show Warranty"
  if e2e_screen | grep -qF "Warranty - TOPIC12.HLP"; then e2e_fail "the built-in viewer ran, not less"; fi
  e2e_keys q
  leave_help "less"
fi
exit 0

#!/usr/bin/env bash
# The hand-off to a companion program and back, with real programs: a copy
# of KRV30 with a stand-in companion installed beside it as krv_cal. The
# selection travels to the companion, the companion draws over the screen
# the main program left, and the main program comes back with the same
# selection and without its title screen.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
root="$(cd "$here/../.." && pwd)"
bin="$(mktemp -d)"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$bin" "$work"' EXIT
e2e_fail() { echo "  $*" >&2; e2e_screen | sed 's/^/  | /' >&2; exit 1; }

cp "$root/build/KRV30" "$bin/KRV30"
cp "$root/build/tests/krv_roundtrip_companion" "$bin/krv_cal"
printf '"PICK3","9",3\r\n' > "$work/LOTNAMES.KRV"

e2e_start "$work" "$bin/KRV30"
e2e_wait_for "Press Any Key or Mouse Button" || e2e_fail "no title screen"
e2e_keys x
e2e_wait_for "Use MOUSE or <ALT> key" || e2e_fail "no start screen"
e2e_keys M-f
e2e_wait_for "Select A Lottery Database" || e2e_fail "Files did not drop down"
e2e_keys s
e2e_wait_for "SCROLL then Press ENTER to Select" || e2e_fail "no database list"
e2e_keys Enter
e2e_wait_for "Selected Database is PICK3" || e2e_fail "PICK3 not selected"

e2e_keys M-o
e2e_wait_for "View Calendar" || e2e_fail "Options did not drop down"
e2e_keys c
e2e_wait_for "COMPANION GOT PICK3 TYPE 3 STARTED 1" || e2e_fail "the companion did not get the state"
e2e_screen | grep -qF "Selected Database is PICK3" || e2e_fail "the companion did not draw over the main screen"

e2e_keys x
e2e_wait_gone "COMPANION GOT" || e2e_fail "the companion did not hand back"
e2e_wait_for "Selected Database is PICK3" || e2e_fail "the selection did not come back"
if e2e_screen | grep -qF "Press Any Key or Mouse Button"; then e2e_fail "the title screen was shown again"; fi
e2e_keys M-e
e2e_wait_for "Shell To Dos" || e2e_fail "the menu bar does not open after the hand-back"
e2e_keys Enter
e2e_wait_for "[program ended]" 10 || e2e_fail "the program did not end"
exit 0

#!/usr/bin/env bash
# Keys where a screen does not take them, on a real terminal: an Alt chord
# refused by the Select list or the date prompt opens no menu after Esc, an
# Esc typed just before a digit is Esc, and while the terminal is too small
# to show the screen nothing acts: the keys wait until it is visible again.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
krv30="$(realpath "${KRV30:-build/KRV30}")"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT
printf '"PICK3","9",3\r\n' > "$work/LOTNAMES.KRV"
: > "$work/PICK3.KRV"

# e2e_never_shows TEXT: TEXT does not come onto the screen within a second.
e2e_never_shows() {
  local i
  for i in 1 2 3 4 5 6 7 8 9 10; do
    if e2e_screen | grep -qF -- "$1"; then
      e2e_fail "shown though nothing asked for it: $1"
      return 1
    fi
    sleep 0.1
  done
}

e2e_start "$work" "$krv30"
e2e_past_title

# Alt+O in the Select list, then Esc: the Options menu stays shut.
e2e_keys M-f
e2e_wait_for "Select A Lottery Database" || e2e_fail "Alt+F did not drop Files down"
e2e_keys s
e2e_wait_for "1.)  PICK3" || e2e_fail "no database list"
e2e_keys M-o
sleep 0.3
e2e_keys Escape
e2e_wait_for "Selected Database is NONE" || e2e_fail "Esc did not leave the list"
e2e_never_shows "About This Version"

e2e_keys M-f
e2e_wait_for "Select A Lottery Database"
e2e_keys s
e2e_wait_for "1.)  PICK3"
e2e_keys Enter
e2e_wait_for "Selected Database is PICK3" || e2e_fail "PICK3 was not selected"

# Alt+R at the date prompt: nothing; after Esc the Reports menu stays shut.
e2e_keys M-f
e2e_wait_for "Add Winning Numbers"
e2e_keys a
e2e_wait_for "Enter Date as Month, Day & Year" || e2e_fail "no date prompt"
e2e_keys M-r
e2e_never_shows "Print Database  (Printer)"
e2e_keys Escape
e2e_wait_for "Selected Database is PICK3" || e2e_fail "Esc did not end the entry"
e2e_never_shows "Print Database  (Printer)"

# Esc and a digit at once at the date prompt: Esc ends the entry.
e2e_keys M-f
e2e_wait_for "Add Winning Numbers"
e2e_keys a
e2e_wait_for "Enter Date as Month, Day & Year" || e2e_fail "no date prompt"
e2e_keys Escape 1
e2e_wait_for "Selected Database is PICK3" || e2e_fail "Esc before a digit was not read as Esc"

# Too small: only the request to enlarge shows, and Alt+O waits ...
e2e_tmux resize-window -t "$E2E_SESSION" -x 70 -y 20
e2e_wait_for "Please make the terminal at least 80 columns by 25 rows" ||
  e2e_fail "no request to enlarge at 70x20"
e2e_keys M-o
e2e_never_shows "About This Version"
# ... until the screen can be seen again.
e2e_tmux resize-window -t "$E2E_SESSION" -x 80 -y 25
e2e_wait_for "About This Version" || e2e_fail "the key typed while too small was lost"
e2e_keys Escape
e2e_wait_gone "About This Version" || e2e_fail "Esc did not close Options"

# Alt+F, D, Enter while too small deletes nothing: no warning list was seen.
e2e_tmux resize-window -t "$E2E_SESSION" -x 70 -y 20
e2e_wait_for "Please make the terminal at least 80 columns by 25 rows"
e2e_keys M-f
sleep 0.3
e2e_keys d
sleep 1
e2e_keys Enter
sleep 1
shown="$(e2e_screen | grep -c '[^ ]' || true)"
[ "$shown" -eq 1 ] || e2e_fail "more than the request to enlarge is shown: $(e2e_screen)"
printf '"PICK3","9",3\r\n' | cmp -s - "$work/LOTNAMES.KRV" || e2e_fail "the catalogue changed"
[ -f "$work/PICK3.KRV" ] || e2e_fail "the drawing file was deleted"

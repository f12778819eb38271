#!/usr/bin/env bash
# The companion programs from the real KRV30 in build/: with a 6-number
# database selected, Reports -> Hot and Cold and Average Position, Options
# -> View Calendar and On-Line HELP each draw over the main screen, and a
# key brings KRV30 back without its title screen and with the same
# selection. Print Documentation sends the manual to the printer file.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
root="$(cd "$here/../.." && pwd)"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT
e2e_fail() { echo "  $*" >&2; e2e_screen | sed 's/^/  | /' >&2; exit 1; }

printf '"LOTTO6","49",6\r\n' > "$work/LOTNAMES.KRV"
printf '"19970301","01-05-12-23-34-49"\r\n"19970308","02-05-13-24-35-48"\r\n"19970315","05-06-07-08-09-10"\r\n' \
  > "$work/LOTTO6.KRV"

# Back on KRV30's main screen with LOTTO6 still selected, no title screen.
back_in_krv30() {
  e2e_wait_for "Selected Database is LOTTO6" || e2e_fail "$1: the selection did not come back"
  if e2e_screen | grep -qF "Press Any Key or Mouse Button"; then e2e_fail "$1: title screen again"; fi
  e2e_row 1 | grep -qF "Files     Analyze     Reports" || e2e_fail "$1: no menu title line"
}

e2e_start "$work" env "KRV_PRINTER=$work/printed.txt" "$root/build/KRV30"
e2e_wait_for "Press Any Key or Mouse Button" || e2e_fail "no title screen"
e2e_keys x
e2e_wait_for "Use MOUSE or <ALT> key" || e2e_fail "no start screen"
e2e_keys M-f
e2e_wait_for "Select A Lottery Database" || e2e_fail "Files did not drop down"
e2e_keys s
e2e_wait_for "SCROLL then Press ENTER to Select" || e2e_fail "no database list"
e2e_keys Enter
e2e_wait_for "Selected Database is LOTTO6" || e2e_fail "LOTTO6 not selected"

# Hot and Cold: 49 numbers in three tables on rows 2-25, under the menu row.
e2e_keys M-r
e2e_wait_for "Hot and Cold     (Screen)" || e2e_fail "Reports did not drop down"
e2e_keys c
e2e_wait_for "COLD ]" || e2e_fail "no hot-and-cold panel"
e2e_wait_for "│  5 │   3 │ HOT  │" || e2e_fail "5, drawn three times, is not HOT"
e2e_screen | grep -qF "│ 49 │   1 │ COLD │" || e2e_fail "49 is not counted"
e2e_row 1 | grep -qF "Files     Analyze" || e2e_fail "the main screen is not under the panel"
e2e_keys x
e2e_wait_gone "COLD ]" || e2e_fail "the panel stayed"
back_in_krv30 "Hot and Cold"

# Average Position.
e2e_keys M-r
e2e_wait_for "Average Position (Screen)" || e2e_fail "Reports did not drop down again"
e2e_keys a
e2e_wait_for "AVERAGE POSITION" || e2e_fail "no average-position panel"
e2e_wait_for "1       7.14      2.67     1     5" || e2e_fail "position 1 is not as computed"
e2e_keys x
e2e_wait_gone "AVERAGE POSITION" || e2e_fail "the panel stayed"
back_in_krv30 "Average Position"

# The calendar: Right steps to the next month, Esc returns.
e2e_keys M-o
e2e_wait_for "View Calendar" || e2e_fail "Options did not drop down"
e2e_keys c
e2e_wait_for "Sun  Mon  Tue  Wed  Thu  Fri  Sat" || e2e_fail "no calendar"
e2e_screen | grep -qF "╔════░" || e2e_fail "the main screen is not around the calendar"
first="$(e2e_row 10 | cut -c34-44)"
e2e_keys Right
for _ in $(seq 50); do
  [ "$(e2e_row 10 | cut -c34-44)" != "$first" ] && break
  sleep 0.1
done
second="$(e2e_row 10 | cut -c34-44)"
[ "$second" != "$first" ] || e2e_fail "Right did not change the month from $first"
e2e_wait_for "Sun  Mon  Tue" || e2e_fail "the calendar did not come back after Right"
e2e_keys Escape
e2e_wait_gone "Sun  Mon  Tue" || e2e_fail "Esc did not close the calendar"
back_in_krv30 "View Calendar"

# The help program: Esc on the topic menu returns.
e2e_keys M-o
e2e_wait_for "On-Line HELP" || e2e_fail "Options did not drop down"
e2e_keys h
e2e_wait_for "T O P I C * M E N U" || e2e_fail "no topic menu"
e2e_screen | grep -qF "* ON-LINE HELP *" || e2e_fail "no help window"
e2e_keys Escape
e2e_wait_gone "T O P I C * M E N U" || e2e_fail "Esc did not leave the help program"
back_in_krv30 "On-Line HELP"

# Print Documentation: GUIDEOUT sends the manual; the main screen is back.
e2e_keys M-o
e2e_wait_for "Print Documentation" || e2e_fail "Options did not drop down"
e2e_keys d
for _ in $(seq 50); do [ -s "$work/printed.txt" ] && break; sleep 0.1; done
back_in_krv30 "Print Documentation"
grep -qF "QUORVANE GOLD 3.0 - THE MANUAL" "$work/printed.txt" || e2e_fail "no manual printed"
grep -qF "14. When You Win" "$work/printed.txt" || e2e_fail "the manual lacks the last topic"
[ "$(tr -cd '\f' < "$work/printed.txt" | wc -c)" -ge 15 ] || e2e_fail "too few form feeds"

e2e_keys M-e
e2e_wait_for "Exit Program" || e2e_fail "Exit did not drop down"
e2e_keys e
e2e_wait_for "[program ended]" 10 || e2e_fail "KRV30 did not end"
exit 0

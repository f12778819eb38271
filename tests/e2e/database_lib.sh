#!/usr/bin/env bash
# Steps shared by the database end-to-end tests. Source after lib.sh.

# db_folder: $krv30 the program to test, $work a fresh folder removed at exit.
db_folder() {
  krv30="$(realpath "${KRV30:-build/KRV30}")"
  work="$(mktemp -d)"
  trap 'e2e_stop; rm -rf "$work"' EXIT
}

# db_start: KRV30 in a fresh folder ($work, removed at exit), past the title
# screen to the start screen.
db_start() {
  db_folder
  e2e_start "$work" "$krv30"
  e2e_past_title
}

# db_files_item HOTKEY TEXT: Files menu item by its hotkey, until TEXT shows.
db_files_item() {
  e2e_keys M-f
  e2e_wait_for "Create A Lottery Database" || e2e_fail "Alt+F did not drop Files down"
  e2e_type "$1"
  e2e_wait_for "$2" || e2e_fail "Files item $1 did not show: $2"
}

# db_expect_file NAME BYTES: the file in $work holds exactly BYTES (printf form).
db_expect_file() {
  # shellcheck disable=SC2059
  printf "$2" | cmp -s - "$work/$1" || e2e_fail "$1 is not $2: $(od -c "$work/$1")"
}

# db_select_first NAME: Files -> Select A Lottery Database, the first entry,
# until the main screen names NAME.
db_select_first() {
  db_files_item s "SCROLL then Press ENTER to Select"
  e2e_keys Enter
  e2e_wait_for "Selected Database is $1" || e2e_fail "$1 was not selected"
}

# db_analyze_to_screen TOTAL N: Analyze -> to Screen, the prompt offering 10
# to TOTAL answered with N, until the display pop-up shows.
db_analyze_to_screen() {
  e2e_keys M-a
  e2e_wait_for "Computer-Analyze Numbers to Screen" || e2e_fail "Alt+A did not drop Analyze down"
  e2e_type s
  e2e_wait_for "to analyze between 10 and $1" || e2e_fail "no entries prompt"
  e2e_type "$2"
  e2e_keys Enter
  e2e_wait_for "HOW DO YOU WANT THE NUMBERS DISPLAYED?" || e2e_fail "no display pop-up"
}

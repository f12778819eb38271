#!/usr/bin/env bash
# Steps shared by the database end-to-end tests. Source after lib.sh.

# db_start: KRV30 in a fresh folder ($work, removed at exit), past the title
# screen to the start screen.
db_start() {
  krv30="$(realpath "${KRV30:-build/KRV30}")"
  work="$(mktemp -d)"
  trap 'e2e_stop; rm -rf "$work"' EXIT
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

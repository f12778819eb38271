#!/usr/bin/env bash
# Every crash point of a drawing typed into KRV30 and the closing sort of
# the drawing file and the catalogue: each run is killed before its N-th
# rename or unlink of a kind (see crash_lib.sh), for every N until it
# completes. After each kill the catalogue lists its database with its whole
# file, and the drawing file is the old one, the old one with the drawing
# appended, or the sorted new one.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
source "$here/crash_lib.sh"

# A large drawing file whose last line is out of order, so that the closing
# sort rewrites it.
setup() {
  printf '"PICK3","9",3\r\n' > "$1/LOTNAMES.KRV"
  awk 'BEGIN { for (i = 0; i < 3000; i++) printf "\"%08d\",\"%03d\"\r\n", 19510101 + i * 20, i % 1000
               printf "\"19500101\",\"999\"\r\n" }' > "$1/PICK3.KRV"
  crash_settings "$1"
}

run_entry() {
  crash_start_krv30 "$@" || return 0
  crash_files_menu s || return 0
  crash_wait_for "SCROLL then Press ENTER to Select" || return 0
  e2e_keys Enter
  crash_wait_for "Selected Database is PICK3" || return 0
  crash_files_menu a || return 0
  crash_wait_for "ADD NUMBERS TO PICK3" || return 0
  e2e_type 061598
  crash_wait_for "ANY KEY if OK or Backspace to Correct!" || return 0
  e2e_keys Space
  crash_wait_for "DRAWING DATE IS: 06/15/1998" || return 0
  e2e_type 123
  crash_wait_for "ANY KEY if OK or Backspace to Correct!" || return 0
  e2e_keys Space
  crash_wait_for "LAST ENTRY ADDED WAS 06/15/1998 123" || return 0
  e2e_keys Escape
  # The menu opens only once the closing sort is done.
  if crash_wait_for "Selected Database is PICK3"; then
    e2e_keys M-f
    crash_wait_for "Create A Lottery Database" || true
  fi
  crash_stop
}

folder="$(mktemp -d)"
setup "$folder"
crash_snapshot "$folder" "$states/old"
crash_snapshot "$folder" "$states/appended"
printf '"19980615","123"\r\n' >> "$states/appended/PICK3.KRV"
run_entry "$folder" "" /dev/null
crash_snapshot "$folder" "$states/new"
rm -rf "$folder"
[ "$(head -c 16 "$states/new/PICK3.KRV")" = '"19500101","999"' ] || e2e_fail "the file was not sorted"

crash_points "drawing entry and closing sort" setup run_entry crash_next_krv30 \
  "$states/old $states/appended $states/new" "$states/old $states/appended $states/new"

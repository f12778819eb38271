#!/usr/bin/env bash
# Every crash point of KRV30's Delete A Lottery Database and Restore Data
# Files: each run is killed before its N-th rename or unlink of a kind (see
# crash_lib.sh), for every N until it completes. After each kill every
# listed database has its whole file and each drawing file is the old or
# the new one; once KRV30 has started again the files are all those before
# or all those after the command.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
source "$here/crash_lib.sh"

# Three databases; the first in the list, BIG, is the one deleted.
setup_delete() {
  printf '"BIG","9",3\r\n"PICK3","9",3\r\n"ZED","9",3\r\n' > "$1/LOTNAMES.KRV"
  awk 'BEGIN { for (i = 0; i < 2000; i++) printf "\"%08d\",\"%03d\"\r\n", 19510101 + i * 20, i % 1000 }' \
    > "$1/BIG.KRV"
  printf '"20240101","385"\r\n' > "$1/PICK3.KRV"
  printf '"20240102","111"\r\n' > "$1/ZED.KRV"
  crash_settings "$1"
}

# The folder and a backup of other days: a database the folder lacks, PICK3
# with other drawings, and no ZED.
setup_restore() {
  printf '"PICK3","9",3\r\n"ZED","9",3\r\n' > "$1/LOTNAMES.KRV"
  printf '"20240101","385"\r\n' > "$1/PICK3.KRV"
  printf '"20240102","111"\r\n' > "$1/ZED.KRV"
  crash_settings "$1"
  rm -rf "$1.backup"
  mkdir "$1.backup"
  printf '"NEWDB","9",4\r\n"PICK3","9",3\r\n' > "$1.backup/LOTNAMES.KRV"
  printf '"20230101","1234"\r\n' > "$1.backup/NEWDB.KRV"
  awk 'BEGIN { for (i = 0; i < 1000; i++) printf "\"%08d\",\"%03d\"\r\n", 19510101 + i * 20, i % 1000 }' \
    > "$1.backup/PICK3.KRV"
}

run_delete() {
  crash_start_krv30 "$@" || return 0
  crash_files_menu d || return 0
  crash_wait_for "WARNING: About to DELETE Database" || return 0
  e2e_keys Enter
  # The list goes before the files change; the menu opens again only after.
  if crash_wait_gone "WARNING: About to DELETE Database"; then
    e2e_keys M-f
    crash_wait_for "Create A Lottery Database" || true
  fi
  crash_stop
}

run_restore() {
  crash_start_krv30 "$@" || return 0
  crash_files_menu r || return 0
  crash_wait_for "About to RESTORE your data files!" || return 0
  e2e_type "$1.backup"
  e2e_keys Enter
  crash_wait_for "files copied." || true
  crash_stop
}

prepare_states() {
  local setup="$1" command="$2" folder
  rm -rf "${states:?}"/*
  folder="$(mktemp -d)"
  "$setup" "$folder"
  crash_snapshot "$folder" "$states/old"
  "$command" "$folder" "" /dev/null
  crash_snapshot "$folder" "$states/new"
  rm -rf "$folder" "$folder.backup"
}

prepare_states setup_delete run_delete
[ ! -e "$states/new/BIG.KRV" ] || e2e_fail "the delete did not delete"
crash_points "delete" setup_delete run_delete crash_next_krv30 \
  "$states/old $states/new" "$states/old $states/new"

prepare_states setup_restore run_restore
[ -e "$states/new/NEWDB.KRV" ] || e2e_fail "the restore did not restore"
crash_points "restore" setup_restore run_restore crash_next_krv30 \
  "$states/old $states/new" "$states/old $states/new"

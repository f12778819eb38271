#!/usr/bin/env bash
# Every crash point of krv create and krv import: each run is killed before
# its N-th rename or unlink of a kind (see crash_lib.sh), for every N until
# it completes. After each kill every listed database has its whole file,
# each drawing file is the old or the new one, and once KRV30 has started
# on the folder the files are those before or after the command.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
source "$here/crash_lib.sh"

# The folder before: two databases, one of them with a few hundred drawings
# in no order.
setup() {
  printf '"PICK3","9",3\r\n"ZED","9",3\r\n' > "$1/LOTNAMES.KRV"
  awk 'BEGIN { for (i = 0; i < 300; i++) printf "\"%08d\",\"%03d\"\r\n", 20101231 - i * 70, i % 1000 }' \
    > "$1/PICK3.KRV"
  printf '"20240102","111"\r\n' > "$1/ZED.KRV"
  crash_settings "$1"
  printf 'date,number\n2024-03-01,123\n2024-03-02,456\n1999-01-05,789\n' > "$1.csv"
}

run_create() {
  (cd "$1" && crash_traced "$3" "$2" "$krv" create NEW --type pick4 >/dev/null 2>&1) || true
}
run_import() {
  (cd "$1" && crash_traced "$3" "$2" "$krv" import PICK3 "$1.csv" >/dev/null 2>&1) || true
}

# The states: before, and after a run without a kill.
prepare_states() {
  local command="$1" folder
  rm -rf "${states:?}"/*
  folder="$(mktemp -d)"
  setup "$folder"
  crash_snapshot "$folder" "$states/old"
  "$command" "$folder" "" /dev/null
  crash_snapshot "$folder" "$states/new"
  rm -rf "$folder" "$folder.csv"
}

prepare_states run_create
# A create killed before its catalogue is in place may leave the new empty
# drawing file unlisted beside the old catalogue (the next create keeps it).
crash_snapshot "$states/old" "$states/leftover"
: > "$states/leftover/NEW.KRV"
crash_points "krv create" setup run_create crash_next_krv30 \
  "$states/old $states/new" "$states/old $states/new $states/leftover"

prepare_states run_import
crash_points "krv import" setup run_import crash_next_krv30 "$states/old $states/new" \
  "$states/old $states/new"

#!/usr/bin/env bash
# Every command that writes the data folder, on a folder that cannot take a
# byte more (a small full tmpfs, mounted here when running as root) and on a
# read-only folder: each shows its reason on the screen, and every byte of
# every file is as it was (compared by hashes), the selection kept. The
# program is started with "--handoff LOTNAMES.KRV", which must be taken for
# no hand-off: a fresh start with the catalogue untouched.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
root="$(cd "$here/../.." && pwd)"
krv30="$(realpath "${KRV30:-$root/build/KRV30}")"

base="$(mktemp -d)"
mnt="$base/disk"
data="$mnt/data"
backup="$base/backup"
mounted=0
cleanup() {
  e2e_stop
  if [ "$mounted" -eq 1 ]; then umount "$mnt" 2>/dev/null || umount -l "$mnt" 2>/dev/null || true; fi
  chmod -R u+w "$base" 2>/dev/null || true
  rm -rf "$base"
}
trap cleanup EXIT
step="start"
e2e_fail() {
  echo "  FAILED at $step: $*" >&2
  e2e_screen | sed 's/^/  | /' >&2
  exit 1
}
mkdir -p "$mnt" "$backup"
runner=()  # what the program is started through

# The data files: LOTTO6.KRV fills its last page to the byte (one page of
# 32-byte lines), so that even an append needs a new page of the disk.
make_data_files() {
  mkdir -p "$data"
  printf '"LOTTO6","49",6\r\n"PICK3","9",3\r\n' > "$data/LOTNAMES.KRV"
  local page lines=0 month day
  page="$(getconf PAGESIZE)"
  : > "$data/LOTTO6.KRV"
  for month in 01 02 03 04 05 06 07 08 09 10 11 12; do
    for day in $(seq -w 1 28); do
      if [ $((lines * 32)) -lt "$page" ]; then
        printf '"1997%s%s","01-02-03-04-05-06"\r\n' "$month" "$day" >> "$data/LOTTO6.KRV"
        lines=$((lines + 1))
      fi
    done
  done
  printf '"19970315","047"\r\n' > "$data/PICK3.KRV"
  printf 'C%127s' '' > "$data/SOUND.DAT"
  printf 'Y%127s' '' > "$data/SORT.DAT"
  : > "$data/KRVDATA.LCK"
  printf '"PICK3","9",3\r\n' > "$backup/LOTNAMES.KRV"
  printf '"19970316","999"\r\n' > "$backup/PICK3.KRV"
}

hashes() { (cd "$data" && ls -A | sort && sha256sum -- *) ; }

# notice TEXT: waits for a notice, ends it with a key, waits for it to go.
notice() {
  e2e_wait_for "$1" 10 || e2e_fail "no notice: $1"
  e2e_keys x
  e2e_wait_gone "$1" || e2e_fail "the notice stayed: $1"
}

files_item() {
  step="Files $1"
  e2e_keys M-f
  e2e_wait_for "Create A Lottery Database" || e2e_fail "Alt+F did not drop Files down"
  e2e_type "$1"
}

options_item() {
  step="Options $1"
  e2e_keys M-o
  e2e_wait_for "Toggle Sort On/Off" || e2e_fail "Alt+O did not drop Options down"
  e2e_type "$1"
}

# Runs every command that writes; each must fail with reason.
every_change_fails_with() {
  local reason="$1"
  e2e_start "$data" "${runner[@]}" "$krv30" --handoff LOTNAMES.KRV
  e2e_wait_for "Press Any Key or Mouse Button To Continue!" || e2e_fail "no fresh start"
  e2e_keys Space
  e2e_wait_for "Use MOUSE or <ALT> key to select PULLDOWN windows!" || e2e_fail "no start screen"

  files_item s
  e2e_wait_for "1.)  LOTTO6" || e2e_fail "the catalogue is not listed"
  e2e_keys Enter
  e2e_wait_for "Selected Database is LOTTO6" || e2e_fail "LOTTO6 not selected"

  files_item a
  e2e_wait_for "ADD NUMBERS TO LOTTO6" || e2e_fail "no entry screen"
  e2e_type 031697
  e2e_wait_for "ANY KEY if OK or Backspace to Correct!" || e2e_fail "no date confirmation"
  e2e_keys Space
  e2e_wait_for "DRAWING DATE IS: 03/16/1997" || e2e_fail "date not taken"
  e2e_type 010203040506
  e2e_wait_for "ANY KEY if OK or Backspace to Correct!" || e2e_fail "no numbers confirmation"
  e2e_keys Space
  notice "Cannot add 03/16/1997 01-02-03-04-05-06: $reason"
  e2e_wait_for "NOT SAVED! 03/16/1997 01-02-03-04-05-06" || e2e_fail "not told that it was not saved"
  e2e_keys Escape
  e2e_wait_for "Selected Database is LOTTO6" || e2e_fail "Esc did not end the entry"
  sleep 0.5

  files_item n
  e2e_wait_for "LOTTO6.KRV (" || e2e_fail "no list of drawings"
  e2e_keys Enter
  notice "Cannot delete 01/01/1997 01-02-03-04-05-06: $reason"

  files_item c
  e2e_wait_for "CREATE NEW DATABASE" || e2e_fail "no game-type pop-up"
  e2e_keys Enter
  e2e_wait_for "INPUT AN APPROPRIATE NAME:" || e2e_fail "no name prompt"
  e2e_type newdb
  e2e_keys Enter
  notice "Cannot create NEWDB: $reason"

  files_item d
  e2e_wait_for "WARNING: About to DELETE Database" || e2e_fail "no delete list"
  e2e_keys Enter
  notice "Cannot delete LOTTO6: $reason"
  e2e_wait_for "Selected Database is LOTTO6" || e2e_fail "the selection was not kept"
  e2e_keys Escape  # the menu bar opens again after a delete
  sleep 0.5  # a lone Esc, not the start of the next key's sequence

  files_item r
  e2e_wait_for "About to RESTORE your data files!" || e2e_fail "no restore prompt"
  e2e_type "$backup"
  e2e_keys Enter
  e2e_wait_for "Cannot write PICK3.KRV: $reason" || e2e_fail "the restore did not say why"
  e2e_keys x
  e2e_wait_for "Selected Database is LOTTO6" || e2e_fail "no main screen after the restore"
  e2e_keys Escape
  sleep 0.5

  options_item b
  notice "Cannot store the sound setting: $reason"
  options_item s
  notice "Cannot store the sort option: $reason"

  e2e_keys M-e
  e2e_wait_for "Shell To Dos" || e2e_fail "Alt+E did not drop Exit down"
  e2e_keys Enter
  e2e_wait_for "[program ended]" 10 || e2e_fail "the program did not end"
  e2e_stop
}

if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=256k,mode=0755 krv-e2e "$mnt" 2>/dev/null; then
  mounted=1
  make_data_files
  before="$(hashes)"
  # Every page of the disk taken.
  dd if=/dev/zero of="$mnt/filler" bs=4k 2>/dev/null || true
  every_change_fails_with "no space left on device"
  [ "$(hashes)" = "$before" ] || e2e_fail "the full disk changed the files: $(diff <(echo "$before") <(hashes))"
  rm -f "$mnt/filler"
  mount -o remount,ro "$mnt" || e2e_fail "could not make the disk read-only"
  every_change_fails_with "read-only file system"
  [ "$(hashes)" = "$before" ] || e2e_fail "the read-only disk changed the files"
else
  echo "  skipped the full-disk run: no small tmpfs could be mounted (it needs root)"
  make_data_files
  chmod -R a-w "$data"
  if [ "$(id -u)" -eq 0 ]; then
    # Permissions do not hold root back: the program runs as nobody.
    command -v setpriv >/dev/null || { echo "  skipped: no setpriv to run as another user"; exit 0; }
    chmod 0755 "$base" "$backup"
    runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  before="$(hashes)"
  every_change_fails_with "permission denied"
  [ "$(hashes)" = "$before" ] || e2e_fail "the read-only folder changed the files"
fi
exit 0

#!/usr/bin/env bash
# KRV30 killed with SIGKILL at random moments while drawings are typed in:
# while a drawing is being typed, just after one is acknowledged, or while
# the closing sort rewrites a large drawing file. After every kill, every
# drawing the screen acknowledged is in the file, nothing stored before is
# lost, and every line of the catalogue and the drawing file is whole.
# KILL_RUNS sets the number of runs, KILL_SEED the random seed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
root="$(cd "$here/../.." && pwd)"
krv30="$(realpath "${KRV30:-$root/build/KRV30}")"
runs="${KILL_RUNS:-4}"
seed="${KILL_SEED:-$$}"
RANDOM=$seed

work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT
e2e_fail() {
  echo "  FAILED (seed $seed, run $run): $*" >&2
  e2e_screen | sed 's/^/  | /' >&2
  exit 1
}
run=0

printf '"PICK3","9",3\r\n' > "$work/LOTNAMES.KRV"
printf 'Y%127s' '' > "$work/SORT.DAT"
# A large file, so that the closing sort takes long enough to be hit.
awk 'BEGIN { for (i = 0; i < 20000; i++) printf "\"%08d\",\"%03d\"\r\n", 19510101 + i * 20, i % 1000 }' \
  > "$work/PICK3.KRV"
# Every line the file must hold, sorted: what was on disk after the last
# kill and what the screen acknowledged since.
LC_ALL=C sort "$work/PICK3.KRV" > "$work/expected"

check_files() {
  LC_ALL=C sort "$work/PICK3.KRV" > "$work/now"
  local damaged lost extra
  damaged="$(grep -cvE '^"[0-9]{8}","[0-9]{3}"'$'\r''$' "$work/PICK3.KRV" || true)"
  [ "$damaged" -eq 0 ] || e2e_fail "$damaged damaged lines in PICK3.KRV"
  [ "$(cat "$work/LOTNAMES.KRV")" = $'"PICK3","9",3\r' ] || e2e_fail "the catalogue changed"
  lost="$(LC_ALL=C comm -23 "$work/expected" "$work/now")"
  [ -z "$lost" ] || e2e_fail "stored drawings are gone: $lost"
  # At most the one drawing that reached the disk but not yet the screen.
  extra="$(LC_ALL=C comm -13 "$work/expected" "$work/now" | wc -l)"
  [ "$extra" -le 1 ] || e2e_fail "$extra drawings that were never acknowledged"
  mv "$work/now" "$work/expected"
}

kill_program() {
  local pid
  pid="$(e2e_pid)"
  [ -n "$pid" ] || e2e_fail "no program to kill"
  kill -KILL "$pid"
  e2e_wait_for "[program ended]" 5 || e2e_fail "the program did not end on SIGKILL"
  e2e_stop
}

for run in $(seq 1 "$runs"); do
  e2e_start "$work" "$krv30"
  e2e_past_title
  e2e_keys M-f
  e2e_wait_for "Select A Lottery Database" || e2e_fail "Files did not drop down"
  e2e_type s
  e2e_wait_for "1.)  PICK3" || e2e_fail "no list"
  e2e_keys Enter
  e2e_wait_for "Selected Database is PICK3" || e2e_fail "PICK3 not selected"
  e2e_keys M-f
  e2e_wait_for "Add Winning Numbers" || e2e_fail "Files did not drop down"
  e2e_type a
  e2e_wait_for "ADD NUMBERS TO PICK3" || e2e_fail "no entry screen"

  drawings=$((1 + RANDOM % 4))
  how=$((RANDOM % 3))  # 0: while typing, 1: just after an acknowledgement, 2: in the sort
  for i in $(seq 1 "$drawings"); do
    month="$(printf '%02d' "$run")"
    day="$(printf '%02d' "$i")"
    digits="$(printf '%03d' $((RANDOM % 1000)))"
    if [ "$how" -eq 0 ] && [ "$i" -eq "$drawings" ]; then
      # Killed somewhere in the typing of this drawing.
      e2e_type "${month}${day}98"
      sleep "0.$((RANDOM % 4))"
      e2e_keys Space
      e2e_type "$digits"
      sleep "0.0$((RANDOM % 10))"
      e2e_keys Space
      sleep "0.0$((RANDOM % 10))"
      break
    fi
    e2e_type "${month}${day}98"
    e2e_wait_for "ANY KEY if OK or Backspace to Correct!" || e2e_fail "no date confirmation"
    e2e_keys Space
    e2e_wait_for "DRAWING DATE IS: ${month}/${day}/1998" || e2e_fail "date not taken"
    e2e_type "$digits"
    e2e_wait_for "ANY KEY if OK or Backspace to Correct!" || e2e_fail "no digits confirmation"
    e2e_keys Space
    e2e_wait_for "LAST ENTRY ADDED WAS ${month}/${day}/1998 ${digits}" || e2e_fail "not acknowledged"
    printf '"1998%s%s","%s"\r\n' "$month" "$day" "$digits" >> "$work/expected"
  done
  if [ "$how" -eq 2 ]; then
    e2e_keys Escape
    sleep "0.0$((RANDOM % 10))"
  fi
  LC_ALL=C sort -o "$work/expected" "$work/expected"
  kill_program
  check_files
done
exit 0

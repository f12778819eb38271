#!/usr/bin/env bash
# Crash points, every one: a command run under strace, killed (SIGKILL)
# before its N-th call of one of the syscalls that put files in place or
# take them away, for N = 1, 2, 3 ... until it completes. After each kill
# the data folder must hold a state the command may be caught in, and once
# the next program has started (and finished what the journal holds), one
# of the states the command may end in. Source after lib.sh: it sets krv30
# and krv (the programs of the build, or $KRV30 and $KRV) and states (a
# folder for the state folders, removed at exit).
#
# A state is a folder holding the data files (*.KRV) as they must then be,
# byte for byte; a file missing from it must be missing.

CRASH_SYSCALLS=(rename renameat renameat2 unlink unlinkat)

crash_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
krv30="$(realpath "${KRV30:-$crash_root/build/KRV30}")"
# shellcheck disable=SC2034 # used by the scripts that source this file
krv="$(realpath "${KRV:-$crash_root/build/krv}")"
command -v strace >/dev/null || { echo "strace is missing (scripts/setup.sh installs it)"; exit 1; }
states="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$states"' EXIT

# crash_settings FOLDER: the settings files, so that no program writes them.
crash_settings() {
  printf 'Y%127s' '' > "$1/SORT.DAT"
  printf 'A%127s' '' > "$1/SOUND.DAT"
}

# crash_files_menu HOTKEY: the Files menu item of HOTKEY; 1 when the
# program ended.
crash_files_menu() {
  e2e_keys M-f
  crash_wait_for "Create A Lottery Database" || return 1
  e2e_type "$1"
}

# crash_snapshot FOLDER STATE: the data files of FOLDER as a state.
crash_snapshot() {
  rm -rf "$2"
  mkdir -p "$2"
  local f
  for f in "$1"/*.KRV; do
    [ -e "$f" ] || continue
    [ "$(basename "$f")" = TEMPNAME.KRV ] && continue
    cp "$f" "$2/"
  done
}

# crash_same_as_one FILE NAME STATE...: FILE (or its absence) is NAME as one
# of the states has it.
crash_same_as_one() {
  local file="$1" name="$2" state
  shift 2
  for state in "$@"; do
    if [ -e "$file" ]; then
      [ -e "$state/$name" ] && cmp -s "$file" "$state/$name" && return 0
    else
      [ -e "$state/$name" ] || return 0
    fi
  done
  return 1
}

# crash_check_caught FOLDER STATE...: right after a kill. The catalogue is
# one of the states' catalogues; every database it lists has its whole file,
# and every drawing file is whole: as one of the states has it.
crash_check_caught() {
  local folder="$1" f name
  shift
  crash_same_as_one "$folder/LOTNAMES.KRV" LOTNAMES.KRV "$@" ||
    { echo "the catalogue is torn or of no state:"; od -c "$folder/LOTNAMES.KRV" | head; return 1; }
  while read -r name; do
    [ -e "$folder/$name.KRV" ] || { echo "$name is listed but $name.KRV is gone"; return 1; }
  done < <(sed -n 's/^"\([^"]*\)".*/\1/p' "$folder/LOTNAMES.KRV")
  for f in "$folder"/*.KRV; do
    [ -e "$f" ] || continue
    name="$(basename "$f")"
    [ "$name" = TEMPNAME.KRV ] && continue
    crash_same_as_one "$f" "$name" "$@" || { echo "$name is neither old nor new"; return 1; }
  done
}

# crash_check_ended FOLDER STATE...: after the next program started: the data
# files are exactly those of one state, and nothing of the change is left.
crash_check_ended() {
  local folder="$1" state f ok
  shift
  for f in "$folder"/KRVDATA.[0-9]* "$folder"/KRVDATA.JNL "$folder"/KRVDATA.NEW "$folder"/*~; do
    [ -e "$f" ] && { echo "left behind: $(basename "$f")"; return 1; }
  done
  for state in "$@"; do
    ok=1
    for f in "$folder"/*.KRV "$state"/*.KRV; do
      [ -e "$f" ] || continue
      [ "$(basename "$f")" = TEMPNAME.KRV ] && continue
      crash_same_as_one "$folder/$(basename "$f")" "$(basename "$f")" "$state" || { ok=0; break; }
    done
    [ "$ok" -eq 1 ] && return 0
  done
  echo "the data files are of no end state: $(cd "$folder" && ls)"
  return 1
}

# crash_traced LOG SPEC COMMAND...: COMMAND under strace with -e inject=SPEC,
# logging to LOG; without strace when SPEC is empty.
crash_traced() {
  local log="$1" spec="$2"
  shift 2
  if [ -z "$spec" ]; then
    "$@"
  else
    local traced
    traced="$(IFS=,; echo "${CRASH_SYSCALLS[*]}")"
    strace -f -o "$log" -e trace="$traced" -e inject="$spec" "$@"
  fi
}

# crash_start_krv30 FOLDER SPEC LOG: KRV30 in tmux on FOLDER, traced as
# crash_traced does, past its title screen; fails when it ended before.
crash_start_krv30() {
  local traced
  traced="$(IFS=,; echo "${CRASH_SYSCALLS[*]}")"
  if [ -z "$2" ]; then
    e2e_start "$1" "$krv30"
  else
    e2e_start "$1" strace -f -o "$3" -e trace="$traced" -e inject="$2" "$krv30"
  fi
  crash_wait_for "Press Any Key or Mouse Button To Continue!" || return 1
  e2e_keys Space
  crash_wait_for "Use MOUSE or <ALT> key to select PULLDOWN windows!"
}

# crash_wait_for TEXT: waits until TEXT is on the screen (0) or the program
# has ended (1); fails the test after 10 seconds of neither.
crash_wait_for() {
  local deadline=$((SECONDS + 10)) screen
  while ((SECONDS <= deadline)); do
    screen="$(e2e_screen)"
    if grep -qF -- "$1" <<<"$screen"; then return 0; fi
    if grep -qF -- "[program ended]" <<<"$screen"; then return 1; fi
    sleep 0.05
  done
  echo "  FAILED: neither \"$1\" nor the end of the program:" >&2
  e2e_screen | sed 's/^/  | /' >&2
  exit 1
}

# crash_wait_gone TEXT: waits until TEXT has left the screen; 1 when the
# program ended instead.
crash_wait_gone() {
  local deadline=$((SECONDS + 10)) screen
  while ((SECONDS <= deadline)); do
    screen="$(e2e_screen)"
    if grep -qF -- "[program ended]" <<<"$screen"; then return 1; fi
    if ! grep -qF -- "$1" <<<"$screen"; then return 0; fi
    sleep 0.05
  done
  echo "  FAILED: \"$1\" stays on the screen" >&2
  exit 1
}

# crash_next_krv30 FOLDER: the next program, KRV30 started on the folder up
# to its title screen (by then it has finished an interrupted change).
crash_next_krv30() {
  e2e_start "$1" "$krv30"
  crash_wait_for "Press Any Key or Mouse Button To Continue!" || { echo "KRV30 ended" >&2; exit 1; }
  crash_stop
}

# crash_stop: ends the tmux server and waits until it is gone, so that the
# next run starts on a fresh one.
crash_stop() {
  e2e_stop
  local _
  for _ in $(seq 1 100); do
    e2e_tmux has-session 2>/dev/null || return 0
    sleep 0.02
  done
}

# crash_killed LOG: whether the traced program was killed.
crash_killed() { grep -q '+++ killed by SIGKILL' "$1"; }

# crash_points WHAT SETUP RUN NEXT CAUGHT_STATES ENDED_STATES: for every
# syscall and N: SETUP FOLDER makes the folder afresh; RUN FOLDER SPEC LOG
# runs the command under strace with -e inject=SPEC, logging to LOG;
# NEXT FOLDER starts the next program. CAUGHT_STATES and ENDED_STATES are
# words of state folders. Fails with the crash point that broke a rule.
crash_points() {
  local what="$1" setup="$2" run="$3" next="$4" caught="$5" ended="$6"
  local sc n folder log problem kills=0
  for sc in "${CRASH_SYSCALLS[@]}"; do
    n=1
    while :; do
      folder="$(mktemp -d)"
      log="$folder.strace"
      "$setup" "$folder"
      "$run" "$folder" "$sc:signal=KILL:when=$n" "$log"
      if ! crash_killed "$log"; then
        # The command completed: it must have ended in one of its states.
        # shellcheck disable=SC2086
        problem="$(crash_check_ended "$folder" $ended)" ||
          { echo "  FAILED: $what, completed: $problem" >&2; return 1; }
        rm -rf "$folder" "$log" "$folder.csv" "$folder.backup"
        break
      fi
      kills=$((kills + 1))
      # shellcheck disable=SC2086
      problem="$(crash_check_caught "$folder" $caught)" ||
        { echo "  FAILED: $what, killed before $sc call $n: $problem" >&2; return 1; }
      "$next" "$folder"
      # shellcheck disable=SC2086
      problem="$(crash_check_ended "$folder" $ended)" ||
        { echo "  FAILED: $what, killed before $sc call $n, then the next program: $problem" >&2
          return 1; }
      rm -rf "$folder" "$log" "$folder.csv" "$folder.backup"
      n=$((n + 1))
    done
  done
  echo "  $what: $kills crash points"
}

#!/usr/bin/env bash
# Benchmarks of the terminal back end, run in tmux at 80x25:
#  - processor time used by build/KRV30 idling 10 s at its first screen
#    (utime + stime from /proc; the goal is under 0.5 % of one core);
#  - bytes sent to the terminal for the first full screen (beside the bytes
#    of its text, as UTF-8), for a change of one cell and for a move of the
#    software mouse pointer by one column (two neighbouring cells), counted
#    by tmux itself (pipe-pane of the pane's output).
# KRV30's own first screen is measured as it is; the small changes are
# measured with bench/display_demo.cpp, which draws a full screen, changes
# exactly one cell on the key c, shows the pointer on p and moves it one
# column on m.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
socket="krv_bench_$$"
work="$(mktemp -d)"
t() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() { t kill-server >/dev/null 2>&1 || true; rm -rf "$work"; }
trap cleanup EXIT

[ -x build/KRV30 ] || bash scripts/build.sh
g++ -std=c++20 -O2 -Isrc bench/display_demo.cpp build/src/platform/libkrv_platform.a \
  $(pkg-config --cflags --libs ncursesw alsa) -o "$work/display_demo"

size_of() { stat -c %s "$1" 2>/dev/null || echo 0; }
# Waits until the captured output has not grown for half a second.
settle() {
  local file="$1" last=-1 now
  for round in $(seq 1 100); do
    now="$(size_of "$file")"
    if [ "$now" = "$last" ] && { [ "$now" != 0 ] || [ "$round" -gt 6 ]; }; then return 0; fi
    last="$now"
    sleep 0.5
  done
}
# start NAME TERM COMMAND: runs COMMAND in a fresh 80x25 session with that
# terminal type, output captured.
start() {
  t new-session -d -s "$1" -x 80 -y 25 -c "$work" \
    "sleep 0.5; exec env TERM=$2 LC_ALL=C.UTF-8 $3"
  t set-option -t "$1" status off >/dev/null
  t set-option -t "$1" remain-on-exit on >/dev/null  # a program that ends at once still counts
  t pipe-pane -t "$1" -O "cat > '$work/$1.out'"
}
# text_bytes SESSION: the bytes of the screen's text, 25 rows of 80 cells in
# UTF-8 (capture-pane leaves out erased cells at a row's end: counted as
# blanks).
text_bytes() {
  local total=0 line chars bytes
  while IFS= read -r line; do
    chars="$(printf '%s' "$line" | LC_ALL=C.UTF-8 wc -m)"
    bytes="$(printf '%s' "$line" | wc -c)"
    total=$((total + bytes + 80 - chars))
  done < <(t capture-pane -p -N -t "$1" | head -n 25)
  echo "$total"
}
# The terminal type the emulators in use announce; BENCH_TERM to change it.
term="${BENCH_TERM:-xterm-256color}"

# --- KRV30: first screen and idle processor time ---
start krv "$term" "$root/build/KRV30"
sleep 1
settle "$work/krv.out"
first_krv="$(size_of "$work/krv.out")"
text_krv="$(text_bytes krv)"
# The same on a terminal type without background erase (tmux's default).
mkdir "$work/plain"
t new-session -d -s plain -x 80 -y 25 -c "$work/plain" \
  "sleep 0.5; exec env TERM=screen LC_ALL=C.UTF-8 '$root/build/KRV30'"
t set-option -t plain status off >/dev/null
t pipe-pane -t plain -O "cat > '$work/plain.out'"
sleep 1
settle "$work/plain.out"
first_plain="$(size_of "$work/plain.out")"
t kill-session -t plain
# idle_cpu SESSION LABEL: processor time of the session's program over 10 s.
idle_cpu() {
  local pid
  pid="$(t display-message -p -t "$1" '#{pane_pid}')"
  if ! [ -r "/proc/$pid/stat" ] || [ "$(t display-message -p -t "$1" '#{pane_dead}')" = 1 ]; then
    echo "$2 idle: not measured (it ended before it could idle)"
    return 0
  fi
  local before after hz
  before="$(awk '{print $14 + $15}' "/proc/$pid/stat")"
  sleep 10
  after="$(awk '{print $14 + $15}' "/proc/$pid/stat")"
  hz="$(getconf CLK_TCK)"
  echo "$2 idle for 10 s: $((after - before)) ticks of 1/$hz s =" \
    "$(awk -v d="$((after - before))" -v hz="$hz" 'BEGIN { printf "%.2f", d / hz / 10 * 100 }') %" \
    "of one core (goal < 0.5 %)"
}
idle_cpu krv KRV30
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "Terminal type: $term"
echo "KRV30 first screen: $first_krv bytes for $text_krv bytes of text" \
  "($(ratio "$first_krv" "$text_krv") times; goal < 1.5)"
echo "KRV30 first screen on TERM=screen (no background erase): $first_plain bytes" \
  "($(ratio "$first_plain" "$text_krv") times)"

# --- display demo: full screen, then exactly one changed cell ---
start demo "$term" "$work/display_demo"
sleep 1
settle "$work/demo.out"
full="$(size_of "$work/demo.out")"
t send-keys -t demo c
sleep 0.3
settle "$work/demo.out"
one="$(( $(size_of "$work/demo.out") - full ))"
t send-keys -t demo p
sleep 0.3
settle "$work/demo.out"
shown="$(size_of "$work/demo.out")"
t send-keys -t demo m
sleep 0.3
settle "$work/demo.out"
moved="$(( $(size_of "$work/demo.out") - shown ))"
idle_cpu demo "Display demo (the platform's idle loop)"
t send-keys -t demo q
echo "Display demo first full screen (80x25, all codes and colours): $full bytes"
echo "Display demo one-cell change: $one bytes (goal < 32)"
echo "Display demo pointer moved by one column: $moved bytes (goal < 32)"

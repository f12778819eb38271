#!/usr/bin/env bash
# krv report's HTML page as a browser shows it: headless Chromium takes a
# screenshot at a desk's and at a phone's width (not blank, the bars of the
# first chart drawn across most of a band of rows), reads the page's text
# back through --dump-dom, and prints it to PDF.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
krv="$(realpath "${KRV:-build/krv}")"
command -v chromium >/dev/null || e2e_fail "chromium is missing (scripts/setup.sh installs it)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Forty 3-digit drawings: the first digit is always 7, so its bar stands out.
{
  echo "date,digits"
  for i in $(seq 1 40); do
    printf '2024-%02d-%02d,7%d%d\n' $((1 + (i - 1) / 28)) $((1 + (i - 1) % 28)) $((i % 10)) $((i * 3 % 10))
  done
} >"$work/p3.csv"
"$krv" --data "$work" create P3 --type pick3 >/dev/null || e2e_fail "krv create failed"
"$krv" --data "$work" import P3 "$work/p3.csv" >/dev/null || e2e_fail "krv import failed"
"$krv" --data "$work" report P3 --html "$work/p3.html" || e2e_fail "krv report failed"

browse() {
  timeout 60 chromium --headless --no-sandbox --disable-gpu --user-data-dir="$work/profile" \
    "$@" "file://$work/p3.html" 2>/dev/null
}

# shot_check FILE WIDTH HEIGHT: the screenshot has the window's size, is not
# one colour, and holds at least 40 rows of which 40% or more is dark: the
# bars of a chart (text and tables never come near that).
shot_check() {
  local file="$1" width="$2" height="$3"
  [ -s "$file" ] || e2e_fail "no screenshot $file"
  [ "$(identify -format '%w %h' "$file")" = "$width $height" ] ||
    e2e_fail "screenshot $file is $(identify -format '%w %h' "$file")"
  local spread
  spread="$(convert "$file" -colorspace Gray -format '%[fx:standard_deviation]' info:)"
  awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || e2e_fail "screenshot $file is blank ($spread)"
  local dark_rows
  dark_rows="$(convert "$file" -colorspace Gray -threshold 50% -scale "1x${height}!" -depth 8 txt:- |
    awk -F'[()]' 'NR > 1 && $2 + 0 < 153 { n++ } END { print n + 0 }')"
  [ "$dark_rows" -ge 40 ] || e2e_fail "screenshot $file: only $dark_rows rows of bars"
}

browse --screenshot="$work/desk.png" --window-size=1000,2200 >/dev/null
shot_check "$work/desk.png" 1000 2200
browse --screenshot="$work/phone.png" --window-size=390,2400 >/dev/null
shot_check "$work/phone.png" 390 2400

dom="$(browse --dump-dom)"
text="$(sed -e 's/<[^>]*>/ /g' <<<"$dom")"
for expected in "P3" "3-digit game; 40 drawings, 2024-01-01 to 2024-02-12" \
  "Uniformity of position 1: chi-square 360.00, 9 degrees of freedom; no p-value: each number is expected 4.00 times" \
  "Past frequencies do not change the odds of the next drawing." \
  "P3: times each digit was drawn in each position" "P3: hit chart of the last 25 drawings" \
  "Box patterns: how the digits repeat" "Many tables give some large differences"; do
  grep -qF -- "$expected" <<<"$text" || e2e_fail "the page does not read: $expected"
done
[ "$(grep -o '<svg ' <<<"$dom" | wc -l)" -eq 5 ] || e2e_fail "not five charts in the page"
! grep -q '<script' <<<"$dom" || e2e_fail "the page holds a script"

browse --print-to-pdf="$work/p3.pdf" >/dev/null
[ -s "$work/p3.pdf" ] || e2e_fail "no PDF printed"
pages="$(strings "$work/p3.pdf" | grep -o '/Count [0-9]*' | head -n1 | cut -d' ' -f2)"
[ "${pages:-0}" -ge 2 ] && [ "${pages:-0}" -le 8 ] || e2e_fail "printed on ${pages:-no} pages"

#!/usr/bin/env bash
# A first run: scripts/sample_data.sh (what scripts/run.sh calls) fills a
# data folder without a catalogue from the sample history of samples/, and
# KRV30 started there analyses it at once: the database is listed, selected
# and analysed over all its drawings. A folder with a catalogue is left as
# it is.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/database_lib.sh"
export KRV="$(realpath "${KRV:-build/krv}")"
krv30="$(realpath "${KRV30:-build/KRV30}")"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT

bash scripts/sample_data.sh "$work" >/dev/null || e2e_fail "sample_data.sh failed"
listed="$("$KRV" --data "$work" list | tail -n 1)"
[ "$listed" = "POWERBAL  bonus       59      1871  1997-11-01  2015-10-03" ] ||
  e2e_fail "krv list said: $listed"
# The first drawing as published: 22|25|28|33|37, red ball 20.
[ "$(head -n 1 "$work/POWERBAL.KRV" | tr -d "\r")" = '"19971101","22-25-28-33-37 (B-20)"' ] ||
  e2e_fail "first drawing: $(head -n 1 "$work/POWERBAL.KRV")"
before="$(cksum <"$work/POWERBAL.KRV")"
bash scripts/sample_data.sh "$work" || e2e_fail "a second run failed"
[ "$(cksum <"$work/POWERBAL.KRV")" = "$before" ] || e2e_fail "a second run changed the file"

e2e_start "$work" "$krv30"
e2e_past_title
db_files_item s "SCROLL then Press ENTER to Select"
e2e_wait_for "1.)  POWERBAL" || e2e_fail "the list does not show the sample database"
e2e_keys Enter
e2e_wait_for "Selected Database is POWERBAL" || e2e_fail "POWERBAL was not selected"
e2e_keys M-a
e2e_wait_for "Computer-Analyze Numbers to Screen" || e2e_fail "Alt+A did not drop Analyze down"
e2e_type s
e2e_wait_for "to analyze between 10 and 1871" || e2e_fail "no entries prompt for 1871 drawings"
e2e_move 24 78
e2e_type 1871
e2e_keys Enter
e2e_wait_for "5 NUMBERS     1 GAME  - STRAIGHT FIVE" || e2e_fail "no display pop-up"
e2e_keys Enter
e2e_wait_for "Number of entries to analyze: 1871" 10 || e2e_fail "no analysis of 1871 drawings"

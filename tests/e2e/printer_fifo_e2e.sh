#!/usr/bin/env bash
# A printer that is a pipe nobody reads: KRV30's Print Database shows the
# printer-not-ready box instead of freezing, and once a reader is there a
# key sends the listing; GUIDEOUT ends at once with the reason.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/database_lib.sh"
guideout="$(realpath "${GUIDEOUT:-build/GUIDEOUT}")"
krv30="$(realpath "${KRV30:-build/KRV30}")"
work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT
mkfifo "$work/printer"
printf '"PICK3","9",3\r\n' > "$work/LOTNAMES.KRV"
printf '"19970315","047"\r\n' > "$work/PICK3.KRV"

e2e_start "$work" env KRV_PRINTER="$work/printer" "$krv30"
e2e_past_title
db_files_item s "SCROLL then Press ENTER to Select"
e2e_keys Enter
e2e_wait_for "Selected Database is PICK3" || e2e_fail "PICK3 not selected"
e2e_keys M-r
e2e_wait_for "Print Database  (Printer)" || e2e_fail "Reports did not drop down"
e2e_type p
e2e_wait_for "Press ANY KEY to Print" || e2e_fail "no printer confirmation"
e2e_keys Space
e2e_wait_for "PRINTER NOT READY" || e2e_fail "a pipe nobody reads froze the listing"
cat "$work/printer" > "$work/printed" &
reader=$!
# The reader may take a moment to open the pipe on a busy machine: every key
# retries, so a key is pressed until the listing has gone out.
for _ in $(seq 1 30); do
  sleep 0.2
  e2e_keys Space
  sleep 0.3
  e2e_screen | grep -qF "PRINTER NOT READY" || break
done
e2e_wait_gone "PRINTER NOT READY" || e2e_fail "the box stayed after the key"
wait "$reader"
grep -q "PICK3 database list complete!" "$work/printed" || e2e_fail "the listing did not arrive"

start=$SECONDS
if KRV_PRINTER="$work/printer" timeout 10 "$guideout" > "$work/guideout.out" 2> "$work/guideout.err"; then
  e2e_fail "GUIDEOUT said the manual was printed"
fi
[ $((SECONDS - start)) -lt 5 ] || e2e_fail "GUIDEOUT waited on the pipe"
grep -qF "the printer is not ready (nothing reads from it)" "$work/guideout.err" ||
  e2e_fail "GUIDEOUT did not say why: $(cat "$work/guideout.err")"

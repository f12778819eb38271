#!/usr/bin/env bash
# The real KRV30 fed random and mutated input through a pseudo-terminal for
# a bounded time (PTY_FUZZ_SECONDS, 20 by default; PTY_FUZZ_SEED): it must
# not crash, stop or hang, and afterwards every data file still parses.
# The program runs from a folder of its own with no companion beside it, a
# shell that returns at once, no programs on PATH and the printer a file,
# so the input cannot reach anything outside its test folders.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
driver="$root/build/tests/krv_pty_fuzz"
seconds="${PTY_FUZZ_SECONDS:-20}"
seed="${PTY_FUZZ_SEED:-$$}"
[ -x "$driver" ] || { echo "  $driver is not built"; exit 1; }

work="$(mktemp -d)"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/data" "$work/nothing"
cp "$root/build/KRV30" "$work/bin/KRV30"
data="$work/data"
printf '"BONUS","39",8\r\n"LOTTO6","49",6\r\n"PICK3","9",3\r\n' > "$data/LOTNAMES.KRV"
printf '"19970314","123"\r\n"19970315","047"\r\n' > "$data/PICK3.KRV"
printf '"19970315","01-02-03-04-05-06"\r\n' > "$data/LOTTO6.KRV"
printf '"19970315","01-02-03-04-05 (B-06)"\r\n' > "$data/BONUS.KRV"

cd "$data"
env -i TERM=xterm-256color LANG=C.UTF-8 HOME="$data" PATH="$work/nothing" SHELL=/bin/true \
  KRV_PRINTER="$work/printer.out" TMPDIR="$work" \
  "$driver" "$seconds" "$seed" "$work/bin/KRV30" || exit 1

status=0
for file in *.KRV; do
  case "$file" in
    LOTNAMES.KRV) pattern='^"[^"]*","[^"]*",[0-9]+'$'\r''$' ;;
    TEMPNAME.KRV) continue ;;  # a rewrite the final kill cut short
    *) pattern='^"[0-9]{8}","[^"]*"'$'\r''$' ;;
  esac
  bad="$(grep -cvE "$pattern" "$file" || true)"
  if [ "$bad" -ne 0 ]; then
    echo "  $file has $bad lines that do not parse (seed $seed):" >&2
    grep -vE "$pattern" "$file" | head -5 | od -c | head -10 >&2
    status=1
  fi
done
for file in SOUND.DAT SORT.DAT; do
  if [ -e "$file" ]; then
    size="$(stat -c %s "$file")"
    if [ "$size" -ne 0 ] && [ "$size" -ne 128 ]; then
      echo "  $file is $size bytes (seed $seed)" >&2
      status=1
    fi
  fi
done
exit "$status"

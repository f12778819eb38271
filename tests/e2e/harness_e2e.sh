#!/usr/bin/env bash
# The harness itself, on a tiny shell program: it starts at 80x25, keys and
# literal bytes (an SGR mouse report) arrive, and waiting for text works.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
trap e2e_stop EXIT

work="$(mktemp -d)"
trap 'e2e_stop; rm -rf "$work"' EXIT
cat > "$work/echo_input.sh" <<'PROGRAM'
#!/usr/bin/env bash
stty raw -echo
printf 'READY %sx%s\r\n' "$(tput cols)" "$(tput lines)"
IFS= read -r -n 22 -d '' bytes
printf 'GOT %q\r\n' "$bytes"
stty sane
PROGRAM
chmod +x "$work/echo_input.sh"

e2e_start "$work" "$work/echo_input.sh"
e2e_wait_for "READY 80x25"
e2e_type "ab"
e2e_click 3 12
e2e_wait_for "GOT $'ab\E[<0;12;3M\E[<0;12;3m'" || e2e_fail "keys and the mouse report did not arrive intact"
e2e_wait_for "[program ended]"

#!/usr/bin/env bash
# Runs every tests/e2e/*_e2e.sh, each on its own tmux server, and ends with
# "N passed, N failed"; exits non-zero when any failed.
set -u
cd "$(dirname "$0")/../.."
if ! command -v tmux >/dev/null; then
  echo "tmux is missing: end-to-end tests not run"
  exit 1
fi
passed=0
failed=0
for test in tests/e2e/*_e2e.sh; do
  [ -e "$test" ] || continue
  name="$(basename "$test" .sh)"
  if E2E_SOCKET="krv_e2e_${name}_$$" timeout 120 bash "$test"; then
    echo "PASS $name"
    passed=$((passed + 1))
  else
    echo "FAIL $name"
    failed=$((failed + 1))
  fi
  tmux -L "krv_e2e_${name}_$$" kill-server >/dev/null 2>&1 || true
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

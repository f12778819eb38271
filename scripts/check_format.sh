#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says, in
# one clang-format call (--dry-run --Werror); names each file that is not and
# exits non-zero. Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1) && status=0 || status=$?
if [ "$status" -ne 0 ]; then
  unformatted=$(printf '%s\n' "$report" | grep -oE '^[^:]+\.(cpp|h):[0-9]+:[0-9]+: (warning|error)' |
    cut -d: -f1 | sort -u)
  if [ -z "$unformatted" ]; then
    printf '%s\n' "$report" | tail -n 20
    echo "clang-format failed" >&2
    exit 1
  fi
  printf 'not formatted: %s\n' $unformatted
  echo "$(printf '%s\n' "$unformatted" | wc -l) of ${#files[@]} C++ files need clang-format" >&2
  exit 1
fi
echo "all ${#files[@]} C++ files formatted"

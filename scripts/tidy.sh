#!/usr/bin/env bash
# Runs clang-tidy 22 (Debian's clang-tidy-22: half the processor time of
# clang-tidy 14 for the same files, as it spends less on the system
# headers) with the checks of .clang-tidy over every file of
# build/compile_commands.json (configured with the dev preset), JOBS at a time
# (default: all cores). Arguments, if any, are regular expressions that limit
# the files, e.g. `bash scripts/tidy.sh src/data/`. Prints the findings and
# exits non-zero when there is any; the whole output is in build/clang-tidy.log.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev >/dev/null
log=build/clang-tidy.log
status=0
# Deprecations are left to the compilers of the builds (-Wall -Werror): clang
# 22 also reports those met inside GCC 12's standard library, which the
# project cannot mend. The tests' precompiled header is GCC's: clang reads
# the header it was made from instead.
run-clang-tidy-22 -clang-tidy-binary clang-tidy-22 -extra-arg=-Wno-deprecated-declarations \
  -extra-arg=-Wno-ignored-gch \
  -p build -j"${JOBS:-$(nproc)}" -quiet "$@" 2>&1 | sed 's/\x1b\[[0-9;]*m//g' >"$log" ||
  status=$?
# The same finding in a header is reported once per file that includes it.
findings="$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$log" | sort -u || true)"
if [ -n "$findings" ]; then
  printf '%s\n' "$findings"
  echo "clang-tidy: $(printf '%s\n' "$findings" | wc -l) finding(s); details in $log" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log"
  echo "clang-tidy failed; see $log" >&2
  exit 1
fi
echo "clang-tidy: no findings"

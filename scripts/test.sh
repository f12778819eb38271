#!/usr/bin/env bash
# Sets up, builds and runs every test: the unit suites, the short fuzz runs
# and the end-to-end tests in tmux.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
for extra in scripts/fuzz.sh tests/e2e/run.sh; do
  if [ -f "$extra" ]; then bash "$extra"; fi
done

#!/usr/bin/env bash
# Sets up, builds and starts KRV30 in the data folder ./krvdata (created when
# missing): all databases and settings files live there. A krvdata/ without
# a catalogue gets the sample history of samples/ first, so the analyses
# have something to show; `bash scripts/run.sh --empty` starts with no
# database instead.
set -euo pipefail
cd "$(dirname "$0")/.."
empty=false
[ "${1:-}" = "--empty" ] && empty=true
bash scripts/setup.sh
bash scripts/build.sh
mkdir -p krvdata
$empty || bash scripts/sample_data.sh krvdata
cd krvdata
exec ../build/KRV30

#!/usr/bin/env bash
# Sets up, builds and starts KRV30 in the data folder ./krvdata (created when
# missing): all databases and settings files live there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
mkdir -p krvdata
cd krvdata
exec ../build/KRV30

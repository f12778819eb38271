#!/usr/bin/env bash
# Fills a data folder that has no catalogue yet with the sample history of
# samples/ (Powerball 1997-2015) through krv create and krv import, so a
# first start has something to analyse. A folder with a catalogue is left
# as it is.
#
#   bash scripts/sample_data.sh DIR     (KRV names krv; default build/krv)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
data="$1"
krv="${KRV:-$root/build/krv}"
[ -e "$data/LOTNAMES.KRV" ] && exit 0
"$krv" --data "$data" create POWERBAL --type bonus --highest 59 >/dev/null
# The file names its white balls and its red ball in columns the import is
# told of; the power_play column is left out.
"$krv" --data "$data" import POWERBAL "$root/samples/powerball-1997-2015.csv" \
  --numbers-col white_balls --bonus-col red_ball >/dev/null
echo "$data: the sample history POWERBAL (Powerball 1997-2015) is ready"

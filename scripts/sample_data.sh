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
# As published: the import finds the white balls, the red ball and the
# power_play column to leave alone by itself.
"$krv" --data "$data" import POWERBAL "$root/samples/powerball-1997-2015.csv" >/dev/null
echo "$data: the sample history POWERBAL (Powerball 1997-2015) is ready"

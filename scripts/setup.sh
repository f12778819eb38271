#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the checks
# (scripts/tidy.sh, scripts/check_format.sh) need, when missing: dpkg-dev
# and file for `cpack -G DEB` (dpkg-shlibdeps), man-db for the manual pages,
# libcli11-dev, libboost-math-dev and nlohmann-json3-dev for krv; strace
# for the crash-point tests; librsvg2-bin and chromium to look at the
# charts and the HTML report in the tests, imagemagick to read their pixels
# and libxml2-utils (xmllint) to check that the SVG files are well formed.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libncurses-dev libasound2-dev libgtest-dev tmux clang
  libclang-rt-dev clang-tidy-22 clang-format libcli11-dev libboost-math-dev nlohmann-json3-dev dpkg-dev file
  man-db strace librsvg2-bin chromium imagemagick libxml2-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi

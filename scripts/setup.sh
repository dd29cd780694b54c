#!/usr/bin/env bash
# Installs what the game needs to build and run on Debian 12, when missing; with --tests also
# what only the tests run (window managers, for the game's window under each: mutter with a
# session bus of its own).
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libfreetype-dev libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev
  fonts-ipafont-gothic xvfb libxtst-dev)
if [ "${1:-}" = "--tests" ]; then packages+=(openbox mutter twm dbus-daemon); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

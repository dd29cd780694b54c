#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
# The game needs a desktop to show its window: say so now, not after the install and build.
# A video driver chosen on purpose (SDL_VIDEODRIVER) is left to the game.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "No display: run ./play.sh from a desktop session." >&2
  exit 1
fi
scripts/setup.sh
scripts/configure_release.sh
# The game alone, with its data, pictures and sounds; the tests and benchmarks are test.sh's.
cmake --build build/release --target mahjong
exec build/release/bin/mahjong

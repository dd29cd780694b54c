#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release
echo "The pattern table is ready: build/release/bin/data/hai.dat"
echo "The game window is not built yet; this version builds the hand evaluator and its data."

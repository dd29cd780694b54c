#!/usr/bin/env bash
# Configures the optimised build folder that play.sh and test.sh share. A folder made here
# leaves the benchmarks out, since neither script runs them; a folder configured before keeps
# its own choice (-DMJ_BENCH=ON builds them).
set -euo pipefail
cd "$(dirname "$0")/.."
bench=()
[ -f build/release/CMakeCache.txt ] || bench=(-DMJ_BENCH=OFF)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release "${bench[@]}"

#!/usr/bin/env bash
# Sets up, builds and runs every test: once optimised, once under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --tests
jobs=$(nproc)
# Without a display the windowed driver's tests run on a virtual X server.
run=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then run=(xvfb-run -a -s "-screen 0 1600x900x24"); fi

# The self-play soak is sized by the cores at hand, under a minute of each core in each build:
# a match without pixel work takes about 0.07 s optimised and three times that under the
# sanitizers. MJ_SOAK_MATCHES set by the caller wins.
soak_release=${MJ_SOAK_MATCHES:-$((jobs * 250))}
soak_asan=${MJ_SOAK_MATCHES:-$((jobs * 100))}

# Each stage says how long it took, so a slow one shows in the log.
stage() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  printf '== %s: %d:%02d\n' "$name" $(((SECONDS - start) / 60)) $(((SECONDS - start) % 60))
}

# Everything in the folder play.sh may have made already: the game, the tools and the tests.
scripts/configure_release.sh
stage "release build" cmake --build build/release
MJ_SOAK_MATCHES=$soak_release stage "release tests" "${run[@]}" ctest --test-dir build/release --output-on-failure -j "$jobs"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMJ_SANITIZE=ON
stage "sanitizer build" cmake --build build/asan
MJ_SOAK_MATCHES=$soak_asan ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  stage "sanitizer tests" "${run[@]}" ctest --test-dir build/asan --output-on-failure -j "$jobs"

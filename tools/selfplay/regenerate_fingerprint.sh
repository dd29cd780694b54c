#!/usr/bin/env bash
# Writes the behaviour fingerprint of the four-COM matches to tests/human/selfplay_fingerprint.txt,
# from an optimised build. Run it when a change alters the COMs' play on purpose, and say so in
# the commit message.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target selfplay_run >/dev/null
build/release/tools/selfplay/selfplay --fingerprint > tests/human/selfplay_fingerprint.txt
cat tests/human/selfplay_fingerprint.txt

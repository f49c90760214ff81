#!/bin/sh
# Installs what is missing, builds the game and starts it.
# Arguments are passed on to the game (for example --scale 2).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOMPEL_TESTS=OFF -DPOMPEL_BENCH=OFF
cmake --build build --target pompel -j "$(nproc)"
exec build/pompel "$@"

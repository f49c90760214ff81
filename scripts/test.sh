#!/bin/sh
# Installs what is missing, then builds and runs every test: warnings as
# errors, the whole suite including the end-to-end tests under Xvfb, the
# benchmarks briefly, the suite again under AddressSanitizer and UBSan, and
# the fuzzer for a minute.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
jobs="$(nproc)"

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize

if [ -x fuzz/run.sh ]; then
    fuzz/run.sh "${POMPEL_FUZZ_SECONDS:-60}"
fi

#!/bin/sh
# Installs what is missing, then builds and runs every test: warnings as
# errors, the whole suite including the end-to-end tests under Xvfb and a
# brief run of each benchmark; the Debian package, checked with lintian; the
# browser build with its tests in node and headless Chromium; the mark-up
# and glyph atlas fuzzers, a minute between them; and the suite again under
# AddressSanitizer and UBSan.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
jobs="$(nproc)"

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci

# The browser build and its tests: golden frames under node, the page in Chromium.
cmake --preset web -DPOMPEL_WERROR=ON -DPOMPEL_TESTS=ON -DPOMPEL_BENCH=ON
cmake --build --preset web -j "$jobs"
ctest --preset web

scripts/check-deb.sh

fuzz/run.sh "${POMPEL_FUZZ_SECONDS:-60}"

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize

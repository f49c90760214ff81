#!/bin/sh
# Fuzzes the mark-up and number fields for SECONDS (default 60): configures a
# clang build in build-fuzz, builds the target and runs it on a copy of the
# seed corpus, so the checked-in seeds stay as they are. Exits non-zero if
# the fuzzer finds anything; the reproducer is left in build-fuzz/findings.
set -eu

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPOMPEL_FUZZ=ON -DPOMPEL_TESTS=OFF -DPOMPEL_BENCH=OFF >/dev/null
cmake --build "$build" --target pompel-fuzz-markup -j"$(nproc)"

corpus="$build/corpus"
findings="$build/findings"
rm -rf "$corpus"
mkdir -p "$corpus" "$findings"
cp "$root"/fuzz/corpus/* "$corpus"/

# Leaks are the soak test's business: the glyph and text caches keep what
# they make on purpose, and leak checks had libFuzzer run inputs again for
# them. A smaller quarantine than AddressSanitizer's 256 MB still catches a
# use after free within an input, and keeps the fuzzer's memory near what
# the game's is. A finding is a crash, a sanitizer report, an input slower
# than 10 s or an allocation beyond 512 MB.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:quarantine_size_mb=16}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$build/fuzz/pompel-fuzz-markup" "$corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=512 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$findings/"

#!/bin/sh
# Fuzzes for SECONDS in all (default 60), shared evenly between the two
# fuzzers: the mark-up and number fields, then the glyph atlas the page
# downloads. Configures a clang build in build-fuzz, builds the targets and
# runs each on a copy of its seed corpus, so the checked-in seeds stay as
# they are. Exits non-zero if a fuzzer finds anything; the reproducer is
# left in build-fuzz/findings, named after its fuzzer.
set -eu

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPOMPEL_FUZZ=ON -DPOMPEL_TESTS=OFF -DPOMPEL_BENCH=OFF >/dev/null
cmake --build "$build" --target pompel-fuzz-markup pompel-fuzz-atlas -j"$(nproc)"

findings="$build/findings"
mkdir -p "$findings"

# Leaks are the soak test's business: the glyph and text caches keep what
# they make on purpose, and leak checks had libFuzzer run inputs again for
# them. A smaller quarantine than AddressSanitizer's 256 MB still catches a
# use after free within an input, and keeps the fuzzer's memory near what
# the game's is. A finding is a crash, a sanitizer report, an input slower
# than 10 s or an allocation beyond 512 MB.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:quarantine_size_mb=16}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

share=$((seconds / 2))
[ "$share" -ge 1 ] || share=1

# fuzz NAME SEEDS MAX_LEN: runs pompel-fuzz-NAME for its share of the time.
fuzz() {
    corpus="$build/corpus-$1"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp "$2"/* "$corpus"/
    echo "fuzz/run.sh: the $1 fuzzer for $share s"
    "$build/fuzz/pompel-fuzz-$1" "$corpus" \
        -max_total_time="$share" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=512 \
        -max_len="$3" -print_final_stats=1 -artifact_prefix="$findings/$1-"
}

fuzz markup "$root/fuzz/corpus" 4096
# Room for an atlas of a few faces, as the seeds are, and more.
fuzz atlas "$root/fuzz/atlas_corpus" 16384

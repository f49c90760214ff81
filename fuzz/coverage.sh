#!/bin/sh
# The lines of pml, splus, the text composer and the glyph atlas that the
# fuzzers' corpora reach, counted by clang's source-based coverage on a
# replay of every input:
#
#   sh fuzz/coverage.sh [MARKUP_CORPUS [ATLAS_CORPUS]]
#
# By default the corpora the last fuzz/run.sh left in build-fuzz. The
# fuzzers' own coverage counts (cov:, ft:) leave out the pixel loops on
# purpose; this is the measure to compare between versions. Builds in
# build-fuzz-coverage; needs llvm-profdata-14 and llvm-cov-14 (llvm-14).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz-coverage"
markup=${1:-$root/build-fuzz/corpus-markup}
atlas=${2:-$root/build-fuzz/corpus-atlas}
profile_flags="-fprofile-instr-generate -fcoverage-mapping"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPOMPEL_FUZZ=ON -DPOMPEL_TESTS=OFF -DPOMPEL_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$profile_flags" -DCMAKE_EXE_LINKER_FLAGS="$profile_flags" >/dev/null
cmake --build "$build" --target pompel-fuzz-markup pompel-fuzz-atlas -j"$(nproc)" >/dev/null

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
# replay NAME CORPUS SOURCES...: runs every input once and reports the lines.
replay() {
    name=$1
    corpus=$2
    shift 2
    rm -f "$build/$name".prof*
    LLVM_PROFILE_FILE="$build/$name.profraw" "$build/fuzz/pompel-fuzz-$name" -runs=0 "$corpus" 2>/dev/null
    llvm-profdata-14 merge -sparse "$build/$name.profraw" -o "$build/$name.profdata"
    echo "The $name fuzzer, $(ls "$corpus" | wc -l) inputs from $corpus:"
    llvm-cov-14 report "$build/fuzz/pompel-fuzz-$name" -instr-profile="$build/$name.profdata" "$@"
}

replay markup "$markup" "$root/src/draw/pml.cpp" "$root/src/draw/splus.cpp" "$root/src/image/text_composer.cpp" \
    "$root/src/image/pixel_loops.cpp"
replay atlas "$atlas" "$root/src/image/glyph_atlas.cpp" "$root/src/image/text_composer.cpp" \
    "$root/src/image/pixel_loops.cpp"

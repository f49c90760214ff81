# The desktop build: the game as a program for X11 and Wayland through
# SDL2, its translations, tools, tests, benchmarks and package.

find_package(PkgConfig REQUIRED)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)

# What the tests and the benchmarks need beyond the game's own packages.
set(missing_for_tests)
set(missing_for_bench)
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  list(APPEND missing_for_tests "GoogleTest (libgtest-dev)")
endif()
find_package(benchmark QUIET)
if(NOT benchmark_FOUND)
  list(APPEND missing_for_bench "Google Benchmark (libbenchmark-dev)")
endif()
pkg_check_modules(POMPEL_PROBE_XTST QUIET xtst)
if(NOT POMPEL_PROBE_XTST_FOUND)
  list(APPEND missing_for_tests "the XTEST library (libxtst-dev)")
  list(APPEND missing_for_bench "the XTEST library (libxtst-dev)")
endif()
pompel_missing_programs(missing_for_tests Xvfb man desktop-file-validate appstreamcli)
pompel_missing_programs(missing_for_bench Xvfb)
pompel_decide_part(POMPEL_TESTS "the tests" "${missing_for_tests}")
pompel_decide_part(POMPEL_BENCH "the benchmarks" "${missing_for_bench}")

# The browser build's host tools ask for the glyph atlas; otherwise only the
# text tests need it (tools/CMakeLists.txt).
option(POMPEL_ATLAS "Build the glyph atlas even without the tests" OFF)

add_subdirectory(src)
add_subdirectory(po)
add_subdirectory(tools)
# Nothing of tests/, bench/ or fuzz/ goes into a build of the game alone.
if(POMPEL_TESTS_ENABLED OR POMPEL_BENCH_ENABLED)
  add_subdirectory(tests/support)
endif()

if(POMPEL_TESTS_ENABLED)
  enable_testing()
  add_subdirectory(tests)
endif()
if(POMPEL_BENCH_ENABLED)
  add_subdirectory(bench)
endif()
if(POMPEL_FUZZ)
  add_subdirectory(fuzz)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/install.cmake OPTIONAL)

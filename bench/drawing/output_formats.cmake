# Runs the drawing benchmark briefly in the JSON and the console formats.
# JSON on stdout must parse and hold the benchmarks, with the ratio table
# on stderr; the console format keeps the table on stdout.
#   cmake -DBENCH=path/to/pompel-bench-drawing -P output_formats.cmake
set(brief --benchmark_filter=^BM_Cls$|^BM_ShiftFrame$ --benchmark_min_time=0.01 --benchmark_repetitions=1)
set(table "as a multiple of BM_Cls")

execute_process(COMMAND ${BENCH} ${brief} --benchmark_format=json
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the JSON run failed (${rc}):\n${err}")
endif()
string(JSON count ERROR_VARIABLE not_json LENGTH "${out}" benchmarks)
if(not_json)
  message(FATAL_ERROR "stdout is not JSON with a list of benchmarks (${not_json}):\n${out}")
endif()
set(names "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${out}" benchmarks ${i} name)
  list(APPEND names ${name})
endforeach()
if(NOT names STREQUAL "BM_Cls;BM_ShiftFrame")
  message(FATAL_ERROR "the JSON lists ${names}, not BM_Cls and BM_ShiftFrame")
endif()
if(NOT err MATCHES "${table}")
  message(FATAL_ERROR "no ratio table on stderr with --benchmark_format=json:\n${err}")
endif()

execute_process(COMMAND ${BENCH} ${brief} --benchmark_format=console --benchmark_color=false
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the console run failed (${rc}):\n${err}")
endif()
if(NOT out MATCHES "BM_ShiftFrame" OR NOT out MATCHES "${table}")
  message(FATAL_ERROR "the console output lacks the benchmarks or the ratio table:\n${out}")
endif()

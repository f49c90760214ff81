# Cross-compiling to WebAssembly with Debian's clang 14, wasi-libc and the
# wasm32 builds of libc++. The browser has no C++ exceptions to offer, and
# the page calls into the module rather than running a main, so it is built
# as a reactor; programs that do run a main (the tests under node) ask for
# the command model themselves.
set(CMAKE_SYSTEM_NAME WASI)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})  # Platform/WASI.cmake
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)

# GNU ar cannot index wasm objects, and wasm-ld refuses an archive without
# an index, so LLVM's own archiver is named here rather than left to chance.
foreach(tool ar ranlib)
  string(TOUPPER ${tool} var)
  find_program(POMPEL_LLVM_${var} llvm-${tool}-14)
  if(NOT POMPEL_LLVM_${var})
    message(FATAL_ERROR "llvm-${tool}-14 is missing: install the Debian package llvm-14 (scripts/install-deps.sh --web)")
  endif()
  set(CMAKE_${var} ${POMPEL_LLVM_${var}} CACHE FILEPATH "the archiver's ${tool} for wasm objects" FORCE)
endforeach()

# lld-14 is the wasm linker clang looks for.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -ffp-contract=off")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld")

# Nothing of the build machine is to be found for the target.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Release's optimisation level: Platform/WASI-Clang-CXX.cmake.

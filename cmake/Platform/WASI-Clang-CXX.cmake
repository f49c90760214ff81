# Clang's defaults for each build type, with Release at the level the
# module is measured at. CMake reads this after the compiler's own defaults,
# which would append -O3 to a level the toolchain file gave, so the level is
# set here, where it replaces them.
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-O2 -DNDEBUG")

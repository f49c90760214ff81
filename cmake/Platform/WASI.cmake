# WebAssembly with the WebAssembly System Interface, for CMake, which does
# not know the system itself: static libraries, programs as .wasm modules,
# no shared libraries.
set(CMAKE_STATIC_LIBRARY_PREFIX "lib")
set(CMAKE_STATIC_LIBRARY_SUFFIX ".a")
set(CMAKE_EXECUTABLE_SUFFIX ".wasm")
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)

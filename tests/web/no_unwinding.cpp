// The scripted platform and its scenes signal the end of a program by
// throwing, which the browser build cannot catch: WebAssembly here has no
// exception handling. The scenes the browser's tests run never end that
// way; should one ever throw, it stops at once with a line saying so
// instead of running on.

#include <cstddef>
#include <cstdio>
#include <cstdlib>

extern "C" {

void* __cxa_allocate_exception(std::size_t) {
    std::fputs("a C++ exception was thrown in the WebAssembly build, which cannot unwind\n", stderr);
    std::abort();
}

void __cxa_throw(void*, void*, void (*)(void*)) { std::abort(); }

}  // extern "C"

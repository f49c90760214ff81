// A stand-in for the game's module that has no room for the glyph atlas:
// pompel_reserve answers null, as malloc does when the page's memory cannot
// grow. pompel_start stops with a trap, so that a page that starts the game
// anyway is seen to do so.

#include <cstddef>

extern "C" {

__attribute__((export_name("pompel_reserve"))) void* pompel_reserve(std::size_t) { return nullptr; }

__attribute__((export_name("pompel_start"))) int pompel_start(const void*, std::size_t) { __builtin_trap(); }

}  // extern "C"

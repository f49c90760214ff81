/*
 * Replaces the global new and delete with malloc and free, adding each request's size to a shared
 * total while counting is on; frees subtract nothing, so the total is no peak.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

bool counting = false;
std::size_t bytes_asked = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (counting) bytes_asked += size;
    // malloc(0) may return null, which would end in a throw here.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace pompel::testing {

void start_counting_allocations() {
    bytes_asked = 0;
    counting = true;
}

std::size_t stop_counting_allocations() {
    counting = false;
    return bytes_asked;
}

}  // namespace pompel::testing

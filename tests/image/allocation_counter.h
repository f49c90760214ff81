#pragma once
// Adds up the bytes that the global operator new is asked for. Linking
// allocation_counter.cpp into a program replaces the global allocation
// functions of that program; nothing else changes.

#include <cstddef>

namespace pompel::testing {

// Starts counting from zero.
void start_counting_allocations();
// Stops, and gives the bytes asked for since the start.
std::size_t stop_counting_allocations();

}  // namespace pompel::testing

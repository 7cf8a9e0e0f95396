#pragma once
// Counts the calls of the global allocation functions of this test program
// while a counter scope is open (main thread).

#include <cstddef>

namespace AllocationCounter {

/// Starts counting from zero.
void Start();
/// Stops counting and returns the allocations seen since Start.
std::size_t Stop();

}  // namespace AllocationCounter

#pragma once

#include <cstddef>

namespace playtest {

/// How often this thread has called `operator new`.
std::size_t allocationCount();
/// How much of the heap the whole process is using.
std::size_t heapBytes();

} // namespace playtest

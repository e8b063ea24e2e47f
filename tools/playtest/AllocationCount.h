#pragma once

#include <cstddef>

namespace playtest {

/// How often this thread has called `operator new`.
std::size_t allocationCount();

} // namespace playtest

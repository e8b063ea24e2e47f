/*
 * Replaces the program's plain operator new and delete with versions over malloc and free, and
 * counts the news of each thread. The array forms reach these by default, so they count too.
 */
#include "playtest/AllocationCount.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t count = 0;
}

std::size_t playtest::allocationCount() {
    return count;
}

#ifdef __SANITIZE_ADDRESS__
// The sanitizer has a heap of its own, and GCC ships no header for this.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::size_t playtest::heapBytes() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
std::size_t playtest::heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Adds the blocks that malloc mapped separately, which uordblks leaves out.
    return heap.uordblks + heap.hblkhd;
}
#endif

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++count;
    // malloc(0) may return null, which the throwing form would take for failure.
    return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

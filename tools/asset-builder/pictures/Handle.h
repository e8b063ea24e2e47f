#pragma once

#include <memory>

namespace art {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Owns an object of a C library, which `release` gives back.
template <typename T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

} // namespace art

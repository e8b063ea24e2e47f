#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

/// Adds, stopping at the type's limits: a profile may hold any number.
template <std::signed_integral T>
constexpr void addSaturating(T& total, std::type_identity_t<T> amount) {
    if (__builtin_add_overflow(total, amount, &total))
        total = amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

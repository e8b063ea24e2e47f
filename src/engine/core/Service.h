#pragma once

#include <cassert>
#include <utility>

namespace engine {

/// Base of the engine's one-of-a-kind parts. Whoever constructs one owns it; while it lives, `T::get()` finds it.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& get() {
        assert(current);
        return static_cast<T&>(*current);
    }
    static bool exists() { return current != nullptr; }

protected:
    Service() : previous(std::exchange(current, this)) {}
    ~Service() { current = previous; }

private:
    static inline Service* current = nullptr;
    Service* previous;
};

} // namespace engine

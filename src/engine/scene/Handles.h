#pragma once

#include <memory>

namespace engine {

/// An owning handle. Parents hold their children by it, and a new node travels in one until it is added.
template <class T>
using Ref = std::shared_ptr<T>;

/// Makes a node in two phases: construction, then `T::init(args...)`. Null when `init` answers false.
template <class T, class... Args>
Ref<T> create(Args&&... args) {
    auto node = std::make_shared<T>();
    return node->init(std::forward<Args>(args)...) ? node : nullptr;
}

/// A handle for whatever may outlive its node. It reads as null from the moment the node, or an ancestor, is removed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* node) : node(node) {
        if (node)
            life = node->weak_from_this();
    }

    T* get() const { return life.expired() || node->isDiscarded() ? nullptr : node; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::weak_ptr<const void> life;
    T* node = nullptr;
};

} // namespace engine

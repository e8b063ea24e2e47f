#pragma once

#include <memory>

/// Destroys every singleton, the youngest first. For the end of the application only.
void destroySingletons();
/// Has `destroySingletons` call `destroy`.
void registerSingleton(void (*destroy)());

/// Base of the managers, each made by its first user. Render thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (!instance) {
            instance = std::make_unique<T>();
            registerSingleton(destroyInstance);
        }
        return *instance;
    }
    static void destroyInstance() { instance.reset(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> instance;
};

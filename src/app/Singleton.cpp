/*
 * Keeps the destroy functions as a stack.
 */
#include "app/Singleton.h"

#include <vector>

namespace {
std::vector<void (*)()> destructors;
}

void registerSingleton(void (*destroy)()) {
    destructors.push_back(destroy);
}

void destroySingletons() {
    while (!destructors.empty()) {
        const auto destroy = destructors.back();
        // Removed before the call, so the list stays consistent if `destroy` registers another
        // singleton.
        destructors.pop_back();
        destroy();
    }
}

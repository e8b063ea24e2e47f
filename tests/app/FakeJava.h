#pragma once

#include "engine/platform/JavaBridge.h"

#include <vector>

/// A Java side that notes the calls that reach it, as "playVideo 1".
struct FakeJava : engine::JavaBridge {
    bool callVoid(engine::JavaMethod method, int argument) override {
        calls.push_back(method.name + (' ' + std::to_string(argument)));
        return reachable;
    }
    std::optional<std::string> callString(engine::JavaMethod) override { return std::nullopt; }

    std::vector<std::string> calls;
    bool reachable = true;
};

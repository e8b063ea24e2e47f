#pragma once

#include "engine/platform/JavaBridge.h"

#include <jni.h>

namespace engine {

/// The bridge of a host that has a virtual machine. No call leaves an exception pending or a local reference behind.
/// One is constructed by itself when Java loads the library.
class JniBridge : public JavaBridge {
public:
    explicit JniBridge(JavaVM& machine) : machine(machine) {}

    bool callVoid(JavaMethod method, int argument) override;
    std::optional<std::string> callString(JavaMethod method) override;

private:
    JavaVM& machine;
};

} // namespace engine

#pragma once

#include "engine/core/Service.h"

#include <optional>
#include <string>

namespace engine {

/// A static method of the app's Java side.
struct JavaMethod {
    /// With slashes, as in "java/lang/System".
    const char* className;
    const char* name;
};

/// Calls into the app's Java side. The host constructs an implementation; it may also have none.
class JavaBridge : public Service<JavaBridge> {
public:
    virtual ~JavaBridge() = default;

    /// Calls a method "(I)V". False when it cannot be found, or throws.
    virtual bool callVoid(JavaMethod method, int argument) = 0;
    /// Calls a method "()Ljava/lang/String;". Nothing when it cannot be found, throws or answers null.
    virtual std::optional<std::string> callString(JavaMethod method) = 0;
};

} // namespace engine

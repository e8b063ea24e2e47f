#pragma once

#include "engine/core/Service.h"

#include <string>

namespace engine {

/// Hands links to the system. A host that must not start other programs constructs a subclass over the engine's own.
class UrlOpener : public Service<UrlOpener> {
public:
    virtual ~UrlOpener() = default;

    /// False when the system would not take it.
    virtual bool open(const std::string& url);
};

} // namespace engine

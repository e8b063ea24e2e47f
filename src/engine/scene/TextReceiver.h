#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that can have the keyboard. All text is UTF-8.
class TextReceiver : public Node {
public:
    virtual void insertText(std::string_view text) = 0;
    /// The input method's unfinished text, which replaces the one before.
    virtual void composeText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
};

} // namespace engine

#pragma once

#include "engine/flat/Label.h"

namespace engine {

/// A box of typed text, from its top-left corner. Anchored at its centre; a touch gives it the keyboard.
class TextField : public Node {
public:
    bool init(Size size, const TextStyle& style, std::string_view placeholder);

    const std::string& getString() const;
};

} // namespace engine

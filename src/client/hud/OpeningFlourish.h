#pragma once

#include "engine/flat/Sprite.h"

namespace client {

/// The swirl and the two characters that open a hand, with their fanfare. For the origin of a content node; it
/// removes itself.
class OpeningFlourish : public engine::Node {
public:
    bool init();

private:
    void addSwirl();
    /// Light that comes up behind the characters, and swells away.
    engine::Placed<engine::Sprite> addGlow(std::string_view image, engine::Vec2 place);
    /// A character that slides in from `offScreenX`, stays a second and slides out.
    void addCharacter(std::string_view image, engine::Vec2 place, float offScreenX);
    /// A picture that appears all at once while the characters stand, and swells away.
    engine::Placed<engine::Sprite> addEcho(std::string_view image, engine::Vec2 place);
};

} // namespace client

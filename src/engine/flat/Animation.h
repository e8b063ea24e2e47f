#pragma once

#include "engine/action/Action.h"
#include "engine/flat/SpriteFrame.h"

namespace engine {

/// A run of pictures.
struct Animation {
    std::vector<SpriteFrame> frames;
    float delayPerUnit = 0;
    bool restoreOriginalFrame = false;
};

class AnimationCache : public Service<AnimationCache> {
public:
    void add(std::string name, Animation animation);
    void remove(std::string_view name);
    Animation* find(std::string_view name);

private:
    std::map<std::string, Animation, std::less<>> animations;
};

/// Shows the frames in turn on the sprite that runs it.
Action animate(Animation animation);

} // namespace engine

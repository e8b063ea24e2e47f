/*
 * Turns numbered pictures into named animations in the shared cache, and makes actions from them
 * on request. Loading must come before running: a name that is not cached yields an empty
 * optional, which the run methods turn into false. The looping and running methods all go through
 * `getAnimation`, so a timing override works the same way in each.
 */
#include "app/AnimationMgr.h"

#include "app/Language.h"
#include "engine/flat/Animation.h"

using namespace engine;

namespace {

SpriteFrame wholeFile(std::string_view path) {
    // A picture that fails to load gives a frame with no texture and zero size, not an error.
    const TextureRef texture = TextureCache::get().load(path);
    const Size size = texture ? texture->getSize() : Size{};
    return {texture, {0, 0, size.width, size.height}};
}

} // namespace

void AnimationMgr::loadAnimationFromFrame(std::string_view pattern, int first, int count, std::string_view name,
                                          FrameSource source) {
    Animation animation;
    // With first 1 and count 6 the numbers run from 1 to 6; a count of zero caches an animation
    // without frames.
    for (int number = first; number < first + count; ++number) {
        const std::string image = withNumber(std::string{pattern}, number);
        animation.frames.push_back(source == FrameSource::Files ? wholeFile(image)
                                                                : SpriteFrameCache::get().find(image));
    }
    AnimationCache::get().add(std::string{name}, std::move(animation));
}

void AnimationMgr::removeCachedAnimation(std::string_view name) {
    AnimationCache::get().remove(name);
}

std::optional<Action> AnimationMgr::getAnimation(const AnimationParam& param) {
    Animation* animation = AnimationCache::get().find(param.name);
    if (!animation)
        return std::nullopt;
    if (param.overrideTiming) {
        animation->delayPerUnit = param.delayPerUnit;
        animation->restoreOriginalFrame = param.restoreOriginalFrame;
    }
    return animate(*animation);
}

std::optional<Action> AnimationMgr::getAniForever(const AnimationParam& param) {
    auto once = getAnimation(param);
    return once ? std::optional{repeatForever(std::move(*once))} : std::nullopt;
}

bool AnimationMgr::runAnimation(Node& node, const AnimationParam& param, Action then) {
    auto once = getAnimation(param);
    // When the name is not cached, `then` is dropped too, so a caller that relies on it must check
    // the result.
    if (once)
        node.run(sequence(std::move(*once), std::move(then)));
    return once.has_value();
}

bool AnimationMgr::runAnimationAndForever(Node& node, const AnimationParam& param) {
    auto forever = getAniForever(param);
    if (forever)
        node.run(std::move(*forever));
    return forever.has_value();
}

// Words that the client's screens share.
#pragma once

#include "app/SceneMgr.h"
#include "table/TableFrame.h"

namespace client {

inline constexpr engine::Vec2 kScreenCentre = kDesignSize.centre();
/// The z of a dialog that covers everything else of its parent.
inline constexpr int kTopmost = 1'000'000;

/// Scales and fades in one stroke.
inline engine::Action morph(float seconds, float scale, int opacity) {
    return together(engine::scaleTo(seconds, scale), engine::fadeTo(seconds, opacity));
}

/// Swells to `scale` while it fades away, and goes.
inline engine::Action dissolve(float seconds, float scale) {
    return sequence(morph(seconds, scale, 0), engine::removeSelf());
}

/// Goes back and forth by `offset` for ever, `seconds` each way.
inline engine::Action bob(float seconds, engine::Vec2 offset) {
    return repeatForever(sequence(engine::moveBy(seconds, offset), engine::moveBy(seconds, -offset)));
}

/// A gain with its plus sign; anything else as it is.
inline std::string signedAmount(std::int64_t amount) {
    return (amount > 0 ? "+" : "") + std::to_string(amount);
}

} // namespace client

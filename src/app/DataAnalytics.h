#pragma once

#include <string_view>

/// The points at which an analytics service would be told. There is none, so all but the feedback do nothing.
namespace DataAnalytics {

inline void sendPackageName() {}
inline void gameStart(int /*gameId*/) {}
/// 1: the player won; 2: another seat won; 3: a draw.
inline void gameResult(int /*gameId*/, int /*result*/) {}
inline void userProp(int /*event*/) {}
inline void lookAdType(int /*advertType*/, int /*prop*/) {}
inline void lookAdFail(int /*code*/) {}

/// Adds the player's comment to "feedback.txt" in the writable directory. False when it could not be kept.
bool playerAdvice(std::string_view comment);

} // namespace DataAnalytics

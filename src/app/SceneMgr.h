#pragma once

#include "app/Singleton.h"
#include "engine/scene/Scene.h"

/// The grid that every screen is laid out on. It is stretched over the whole frame.
inline constexpr engine::Size kDesignSize{1024, 578};

/// Fits the game to the screen and shows the lobby, as it is constructed.
class SceneMgr : public Singleton<SceneMgr> {
public:
    /// The factors that undo the stretch of the design grid. Each is at most 1, and one of them is 1.
    static inline float nRatioX = 1;
    static inline float nRatioY = 1;

    SceneMgr() { runFirstScene(); }

    /// The factors for a frame of that many pixels.
    static engine::Vec2 fitFactors(engine::Size frame);
    /// The lobby that start-up ran; null once it has been left.
    engine::Scene* getCurrScene() const { return currScene.get(); }

private:
    void runFirstScene();

    engine::Size designSize;
    engine::Weak<engine::Scene> currScene;
};

/// A new node in which art keeps its proportions on any screen. Its children are placed with `fit`.
engine::Ref<engine::Node> contentNode();

/// Where a child of a content node goes to appear at a design position.
inline engine::Vec2 fit(float x, float y) {
    return {x / SceneMgr::nRatioX, y / SceneMgr::nRatioY};
}
inline engine::Vec2 fit(engine::Vec2 position) {
    return fit(position.x, position.y);
}

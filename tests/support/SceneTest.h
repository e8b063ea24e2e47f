#pragma once

#include "engine/scene/Director.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace engine {

/// A director with an empty scene and no window, and a diary to record the order of events in.
class SceneTest : public testing::Test {
protected:
    SceneTest() { director.replaceScene(create<Scene>()); }

    Scene& scene() const { return *director.getRunningScene(); }
    Node& addNode() const { return scene().add(create<Node>()); }

    void frames(int count) {
        for (; count > 0; --count)
            director.step(1.0f / 60);
    }

    std::function<void()> note(std::string text) {
        return [this, text = std::move(text)] { diary += text; };
    }
    /// What has been noted since the last reading.
    std::string notes() { return std::exchange(diary, ""); }

    std::string diary;
    Director director;
};

} // namespace engine

#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

/// The first screen, and the one that every table leads back to.
class LobbyScene : public engine::Layer {
public:
    /// A scene that holds one lobby.
    static engine::Ref<engine::Scene> createScene();

    bool init();

private:
    void addPlayer(engine::Node& content);
    void addHiddenTools(engine::Node& content);
    void addCornerButtons(engine::Node& content);
    void addGames(engine::Node& content);

    void onBtnGame(int tag);
    void onBtnFeedback();
    void onBtnGoogle();
};

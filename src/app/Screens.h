#pragma once

#include "app/RunningGame.h"
#include "engine/scene/Scene.h"
#include "rules/CustomRule.h"

/// One game of the lobby.
struct Variant {
    /// The tag of its lobby button; less one, its slot in a player's statistics.
    int id = 0;
    std::function<engine::Ref<engine::Node>()> createRuleDialog;
    /// Makes the controller, which copies the rule and replaces the running scene with its own.
    std::function<std::unique_ptr<RunningGame>(const rules::CustomRule&)> open;
};

/// The factories through which the managers open what stands on the floors above them.
struct Screens {
    using Callback = std::function<void()>;

    std::function<engine::Ref<engine::Scene>()> createLobby;
    std::function<engine::Ref<engine::Node>(std::string_view text)> createTip;
    std::function<engine::Ref<engine::Node>(std::string_view text, int buttonCount, Callback onOk, Callback onCancel)>
        createMessageBox;
    std::function<engine::Ref<engine::Node>()> createWaitLayer;
    std::function<engine::Ref<engine::Node>()> createRatingPrompt;
    std::vector<Variant> variants;
};

/// Adds a pop-up to the running scene. Null, with nothing shown, when either is missing.
engine::Node* showOnRunningScene(const engine::Ref<engine::Node>& popUp, int z);

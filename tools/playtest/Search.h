#pragma once

#include "engine/scene/Director.h"
#include "engine/widget/Button.h"

namespace playtest {

/// The running scene.
inline engine::Scene& scene() {
    return *engine::Director::get().getRunningScene();
}

/// Every shown node of that class from `root` down, parents first.
template <class T = engine::Node>
std::vector<T*> findAll(engine::Node& root = scene()) {
    std::vector<T*> found;
    const auto search = [&found](const auto& self, engine::Node& node) -> void {
        if (!node.isVisible())
            return;
        if (auto* match = dynamic_cast<T*>(&node))
            found.push_back(match);
        for (const auto& child : node.getChildren())
            self(self, *child);
    };
    search(search, root);
    return found;
}

/// The first shown node of that name, or null.
engine::Node* findNode(std::string_view name, engine::Node& root = scene());
/// The texts of the shown labels.
std::vector<std::string> shownTexts(engine::Node& root = scene());

/// Where the middle of a node appears, in design units.
engine::Vec2 screenPositionOf(const engine::Node& node);
/// The buttons that a tap can reach: shown, enabled, and neither scrolled out of view nor behind a dialog.
std::vector<engine::Button*> liveButtons();
/// The live button with that caption, or null.
engine::Button* findButton(std::string_view caption);

} // namespace playtest

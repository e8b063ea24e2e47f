/*
 * Finds nodes, texts and buttons in the part of a scene that is visible. Each search filters what
 * findAll gathers, so where several match, the first in tree order wins. A button counts as live
 * by asking the touch dispatcher who listens at its middle.
 */
#include "playtest/Search.h"

#include "dialogs/Dialog.h"
#include "engine/flat/Label.h"
#include "engine/space/Camera.h"

#include <algorithm>

using namespace engine;

namespace playtest {

namespace {

// The button must turn up among the listeners before any visible dialog does: a dialog met first
// would take the tap.
bool isLive(const Button& button) {
    for (Node* listener : TouchDispatcher::listenersAt(scene(), {screenPositionOf(button)})) {
        if (listener == &button)
            return button.isEnabled();
        if (dynamic_cast<Dialog*>(listener) && listener->isVisible())
            return false;
    }
    return false;
}

} // namespace

Node* findNode(std::string_view name, Node& root) {
    const auto nodes = findAll(root);
    const auto found = std::ranges::find(nodes, name, &Node::getName);
    return found == nodes.end() ? nullptr : *found;
}

std::vector<std::string> shownTexts(Node& root) {
    std::vector<std::string> texts;
    for (const Label* text : findAll<Label>(root))
        texts.push_back(text->getString());
    return texts;
}

Vec2 screenPositionOf(const Node& node) {
    const Vec3 middle = node.toWorld({node.getContentSize().centre(), 0});
    // The first camera that draws the node decides; with none, the world position is returned as
    // it is.
    for (const Camera* camera : scene().cameras)
        if (node.getCameraMask() & camera->getFlag())
            return Touch{camera->project(middle)}.getLocationInView();
    return middle;
}

std::vector<Button*> liveButtons() {
    auto buttons = findAll<Button>();
    std::erase_if(buttons, [](const Button* button) { return !isLive(*button); });
    return buttons;
}

Button* findButton(std::string_view caption) {
    for (Button* button : liveButtons())
        if (std::ranges::count(shownTexts(*button), caption) > 0)
            return button;
    return nullptr;
}

} // namespace playtest

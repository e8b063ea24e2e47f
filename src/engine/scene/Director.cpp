/*
 * Runs the scene's life cycle and clock, and passes touches and text on to it. A replacement only
 * marks the running scene as discarded; the next step retires it, sweeps the graveyard and
 * installs the new one, then advances nodes and scheduler. Retired scenes go through the
 * graveyard, so that code still running in them is not destroyed under itself.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

Director::Director() = default;

Director::~Director() {
    retire(std::move(nextScene));
    retire(std::move(scene));
    graveyard.sweep();
}

void Director::replaceScene(Ref<Scene> replacement) {
    // The latest request wins: a pending builder or scene from an earlier call is dropped.
    buildNextScene = nullptr;
    retire(std::exchange(nextScene, std::move(replacement)));
    if (scene)
        scene->setDiscarded(true);
    else
        changeScene();
}

void Director::replaceScene(std::function<Ref<Scene>()> build) {
    if (!scene) {
        replaceScene(build());
        return;
    }
    retire(std::exchange(nextScene, nullptr));
    buildNextScene = std::move(build);
    scene->setDiscarded(true);
}

void Director::retire(Ref<Scene> old) {
    if (!old)
        return;
    old->setDiscarded(true);
    old->setRunning(false);
    graveyard.bury(std::move(old));
}

void Director::changeScene() {
    scene = std::move(nextScene);
    if (scene)
        scene->setRunning(true);
}

void Director::step(float seconds) {
    if (!animating)
        return;
    // The clock takes the whole step, while the play time is capped: a step of 1 second adds 1000
    // ms but plays 0.25.
    timeMs += seconds * 1000.0;
    seconds = std::clamp(seconds, 0.0f, kLongestStep);

    scheduler.beginFrame();
    if (scene && scene->isDiscarded()) {
        // The graveyard gets a copy of the handle, so the member must be reset as well before the
        // sweep can free the scene.
        retire(scene);
        scene.reset();
        graveyard.sweep();
        const bool built = buildNextScene != nullptr;
        if (built && onSceneReplaced)
            onSceneReplaced();
        // Emptied before the call, so the builder runs once and is not found again at the next
        // step.
        if (built)
            nextScene = std::exchange(buildNextScene, nullptr)();
        changeScene();
        if (!built && onSceneReplaced)
            onSceneReplaced();
    }
    roster.advance(seconds);
    scheduler.finishFrame(seconds);
    roster.beginNewActions();
    graveyard.sweep();
}

void Director::stopAnimation() {
    touches.cancel();
    animating = false;
}

std::int64_t Director::getTimeMs() const {
    return std::llround(timeMs);
}

void Director::touch(TouchPhase phase, Vec2 location) {
    if (!scene || !animating)
        return;
    if (phase == TouchPhase::Began)
        giveKeyboardTo(nullptr);
    touches.dispatch(*scene, phase, {location});
    graveyard.sweep();
}

void Director::giveKeyboardTo(TextReceiver* receiver) {
    // This reaches the present owner, so it must come before the keyboard changes hands.
    composeText("");
    keyboardOwner = receiver;
}

void Director::insertText(std::string_view utf8) {
    if (keyboardOwner)
        keyboardOwner->insertText(utf8);
}

void Director::composeText(std::string_view utf8) {
    if (keyboardOwner)
        keyboardOwner->composeText(utf8);
}

void Director::deleteBackward() {
    if (keyboardOwner)
        keyboardOwner->deleteBackward();
}

} // namespace engine

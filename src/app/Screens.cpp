/*
 * Lets callers open a pop-up without knowing the scene, which is looked up at each call.
 */
#include "app/Screens.h"

#include "engine/scene/Director.h"

engine::Node* showOnRunningScene(const engine::Ref<engine::Node>& popUp, int z) {
    engine::Scene* scene = engine::Director::get().getRunningScene();
    if (!popUp || !scene)
        return nullptr;
    return scene->add(popUp, z);
}

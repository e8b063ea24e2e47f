/*
 * Starts the services, passes the window's size to the director, and has unused textures dropped
 * whenever a scene is replaced. A frame is submitted even without a scene.
 */
#include "engine/Engine.h"

namespace engine {

Engine::Engine(const Options& options) : files(options.assetRoot, options.writableDirectory), window(options.window) {
    const Viewport viewport = window.getViewport();
    director.setFrameSize({float(viewport.width), float(viewport.height)});
    director.onSceneReplaced = [this] { textures.dropUnused(); };
}

void Engine::drawFrame() {
    if (Scene* scene = director.getRunningScene())
        renderer.record(*scene);
    renderer.submit();
}

} // namespace engine

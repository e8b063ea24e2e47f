#pragma once

#include "engine/flat/Animation.h"
#include "engine/flat/FontCache.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/space/ModelCache.h"
#include "engine/space/ModelPrograms.h"

namespace engine {

/// All the services, which a host or a test starts by constructing one. Each may use those declared before it.
class Engine {
public:
    struct Options {
        std::filesystem::path assetRoot;
        std::filesystem::path writableDirectory;
        Window::Options window;
    };

    /// Throws what `Window` throws.
    explicit Engine(const Options& options);

    /// Records and submits the running scene, if there is one. The host swaps the window.
    void drawFrame();

    Files files;
    Settings settings;
    Window window;
    Audio audio;
    UrlOpener urlOpener;
    TextureCache textures;
    SpriteFrameCache spriteFrames;
    AnimationCache animations;
    FontCache fonts;
    ModelCache models;
    ModelPrograms modelPrograms;
    Renderer renderer;
    /// Last, so that the nodes go while all that they hold on to is still there.
    Director director;
};

} // namespace engine

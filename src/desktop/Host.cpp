#include "desktop/Host.h"

#include <malloc.h>

#include <stdexcept>

using namespace engine;

namespace desktop {

namespace {

/// Left alone, malloc learns to carve pictures out of its heap, and then never gives their memory back. What the GL
/// driver takes and frees in every frame is smaller, and must stay there.
void keepPicturesOffTheHeap() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 2 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 8 * kMegabyte);
}

Engine::Options suitedTo(const Application& application, Engine::Options options) {
    options.window.title = "Tessmark";
    options.window.attributes = application.getGlContextAttributes();
    return options;
}

} // namespace

Host::Host(Engine::Options options, std::int64_t timeMs)
    : application(*startApplication()), services(suitedTo(application, std::move(options))) {
    keepPicturesOffTheHeap();
    services.window.onBackground = [this] { application.onBackground(); };
    services.window.onForeground = [this] { application.onForeground(); };
    services.director.setTimeMs(timeMs);
    if (!application.onLaunched()) {
        application.onTerminate();
        throw std::runtime_error("The game could not start");
    }
}

Host::~Host() {
    application.onTerminate();
}

} // namespace desktop

#include "desktop/Host.h"

#include <stdexcept>

using namespace engine;

namespace desktop {

namespace {

Engine::Options suitedTo(const Application& application, Engine::Options options) {
    options.window.title = "Tessmark";
    options.window.attributes = application.getGlContextAttributes();
    return options;
}

} // namespace

Host::Host(Engine::Options options, std::int64_t timeMs)
    : application(*startApplication()), services(suitedTo(application, std::move(options))) {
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

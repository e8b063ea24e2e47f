#include "engine/platform/Log.h"

#include <SDL_log.h>

namespace engine {

void logDebug(const char* tag, const char* text) {
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s: %s", tag, text);
}

} // namespace engine

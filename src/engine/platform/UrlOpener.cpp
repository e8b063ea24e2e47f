#include "engine/platform/UrlOpener.h"

#include <SDL_misc.h>

namespace engine {

bool UrlOpener::open(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace engine

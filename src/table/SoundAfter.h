#pragma once

#include "app/MusicMgr.h"
#include "engine/action/Action.h"

/// Waits, and plays a sound of the common music folder.
inline engine::Action soundAfter(float seconds, std::string name) {
    return engine::after(seconds, [name = std::move(name)] { playSound(name); });
}

/*
 * Puts a stored on/off switch in front of effects, background music and vibration. A switch is
 * tested when something is to start, while stopping and preloading are never gated. At most one
 * background track is remembered, by its audio id, so that it can be stopped or replaced.
 */
#include "app/MusicMgr.h"

#include "app/AssetPaths.h"
#include "app/PlatformHelper.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Settings.h"

#include <fmt/core.h>

using engine::Audio;
using engine::Settings;

// A key that was never stored reads as on. The view is kept for later writes, so its characters
// must outlive the switch; string literals do.
MusicMgr::Switch::Switch(std::string_view key) : key(key), on(Settings::get().getBool(key, true)) {}

void MusicMgr::Switch::set(bool value) {
    // The store is written only when the value really changes.
    if (std::exchange(on, value) != value)
        Settings::get().setBool(key, value);
}

MusicMgr::MusicMgr() : musicTrackId(Audio::kNoSound) {}

int MusicMgr::playEffect(std::string_view path, bool loop, float volume) {
    return effectSwitch.isOn() ? Audio::get().play(path, loop, volume) : Audio::kNoSound;
}

void MusicMgr::stopEffect(int id) {
    Audio::get().stop(id);
}

void MusicMgr::preloadEffect(std::string_view path) {
    Audio::get().preload(path);
}

void MusicMgr::playBackgroundMusic(std::string_view path, bool loop) {
    if (!musicSwitch.isOn())
        return;
    stopBackgroundMusic();
    musicTrackId = Audio::get().play(path, loop);
}

void MusicMgr::stopBackgroundMusic() {
    // The id is forgotten as it is handed over, so a later stop cannot hit an old track's id.
    Audio::get().stop(std::exchange(musicTrackId, Audio::kNoSound));
}

void MusicMgr::doVibrator(int milliseconds) {
    if (vibrationSwitch.isOn())
        PlatformHelper::getInstance().vibrator(milliseconds);
}

void MusicMgr::setIsBgPlay(bool on) {
    musicSwitch.set(on);
    if (!on)
        stopBackgroundMusic();
}

std::string soundPath(std::string_view name) {
    return fmt::format("{}{}.mp3", musicDir, name);
}

void playSound(std::string_view name) {
    MusicMgr::getInstance().playEffect(soundPath(name));
}

void playClick() {
    playSound("buttonclick");
}

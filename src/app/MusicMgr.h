#pragma once

#include "app/Singleton.h"

#include <string>
#include <string_view>

/// The one gate for sound, music and vibration. Each has a switch in the settings store; off, it does nothing.
class MusicMgr : public Singleton<MusicMgr> {
public:
    MusicMgr();

    /// Answers the audio id, or -1 when nothing plays.
    int playEffect(std::string_view path, bool loop = false, float volume = 1);
    void stopEffect(int id);
    void preloadEffect(std::string_view path);
    /// Takes the place of the track that is playing.
    void playBackgroundMusic(std::string_view path, bool loop);
    void stopBackgroundMusic();
    void doVibrator(int milliseconds);

    bool getIsBgPlay() const { return musicSwitch.isOn(); }
    bool getIsEffectPlay() const { return effectSwitch.isOn(); }
    bool getIsVibrator() const { return vibrationSwitch.isOn(); }
    /// Off stops the track; on starts nothing.
    void setIsBgPlay(bool on);
    void setIsEffectPlay(bool on) { effectSwitch.set(on); }
    void setIsVibrator(bool on) { vibrationSwitch.set(on); }

private:
    /// On by default, and written through to the settings store.
    class Switch {
    public:
        explicit Switch(std::string_view key);
        bool isOn() const { return on; }
        void set(bool value);

    private:
        std::string_view key;
        bool on;
    };

    Switch musicSwitch{"IsBGPlay"};
    Switch effectSwitch{"IsEfPlay"};
    Switch vibrationSwitch{"IsVibrator"};
    int musicTrackId;
};

/// The file of a sound in the common music folder, such as "game_dice01".
std::string soundPath(std::string_view name);
/// Plays that sound once, as an effect.
void playSound(std::string_view name);
/// The sound that every button makes.
void playClick();

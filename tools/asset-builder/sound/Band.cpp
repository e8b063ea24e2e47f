/*
 * Renders scores to samples with FluidSynth, without an audio device. The notes of all staves
 * become one list of key events in order of time; play then alternates between rendering up to an
 * event and sending that event. playOnce mixes the result down to one fading signal, while
 * playLoop folds the ringing end back over the start. Each of them builds a synthesiser of its
 * own, so nothing rings over from one score into another.
 */
#include "sound/Band.h"

#include "core/Recipe.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace art::sound {

namespace {

constexpr auto kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kPanController = 10;
constexpr int kReverbController = 91;
constexpr int kReverbSend = 80;
constexpr size_t kMostStaves = 9; // the tenth MIDI channel is the drums'

/// A key going down, or with velocity 0 coming up.
struct KeyEvent {
    size_t sample;
    int velocity;
    int channel;
    int pitch;
};

std::vector<KeyEvent> eventsOf(const Score& score) {
    std::vector<KeyEvent> events;
    for (int channel = 0; channel < std::ssize(score.staves); ++channel) {
        const auto& notes = score.staves[channel].notes;
        for (auto note = notes.begin(); note != notes.end(); ++note) {
            // A string that is plucked again must not be damped by the end of its earlier note.
            const auto again = std::ranges::find(note + 1, notes.end(), note->pitch, &Note::pitch);
            // A note from 0 to 2 s whose pitch is struck again at 0.5 s is released at 0.5 s. The
            // search looks only at later entries, so a staff's notes must be in order of their
            // start.
            const double end = again == notes.end() ? note->end : std::min(note->end, again->start);
            events.push_back({samplesIn(note->start), note->velocity, channel, note->pitch});
            events.push_back({samplesIn(end), 0, channel, note->pitch});
        }
    }
    // At one instant, keys come up before others go down.
    std::ranges::stable_sort(events, {}, [](const KeyEvent& event) { return std::pair(event.sample, event.velocity); });
    return events;
}

class Synthesiser {
public:
    Synthesiser() {
        // FluidSynth sets up its shared state with the first synthesiser, unguarded.
        static std::mutex mutex;
        const std::scoped_lock lock(mutex);
        // The list holds nothing but its terminator, so no audio driver is registered. This has to
        // come before the settings are made.
        const char* noDrivers = nullptr;
        fluid_audio_driver_register(&noDrivers);
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.65);
        fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
        // The sample rate must be set by now, since the synthesiser is built from these settings.
        synth.reset(new_fluid_synth(settings.get()));
        const auto font = installed(kSoundFont, "timgm6mb-soundfont");
        if (!synth || fluid_synth_sfload(synth.get(), font.c_str(), 1) == FLUID_FAILED)
            throw std::runtime_error("cannot load " + font.string());
    }

    Stereo play(const Score& score, double tail) {
        seat(score.staves);
        const size_t length = samplesIn(score.seconds + tail);
        Stereo sound;
        for (const KeyEvent& event : eventsOf(score)) {
            // Events beyond the end are clamped to it. As they are sorted, the buffers never
            // shrink, and a key that is held past the tail is still released.
            extend(sound, std::min(event.sample, length));
            // FluidSynth takes a note-on with velocity 0 as a note-off, so one call serves both
            // kinds of event.
            fluid_synth_noteon(synth.get(), event.channel, event.pitch, event.velocity);
        }
        extend(sound, length);
        return sound;
    }

private:
    void seat(const std::vector<Staff>& staves) {
        if (staves.size() > kMostStaves)
            throw std::runtime_error("a score has too many instruments");
        for (int channel = 0; channel < std::ssize(staves); ++channel) {
            fluid_synth_program_change(synth.get(), channel, staves[channel].program);
            fluid_synth_cc(synth.get(), channel, kPanController, staves[channel].pan);
            fluid_synth_cc(synth.get(), channel, kReverbController, kReverbSend);
        }
    }

    // Grows both channels to `length` samples and renders just the new part. The synthesiser
    // carries its voices on from call to call, so the pieces join up. Events at the same instant
    // add no samples and skip the rendering.
    void extend(Stereo& sound, size_t length) {
        const size_t done = sound.left.size();
        sound.left.resize(length);
        sound.right.resize(length);
        if (length > done)
            fluid_synth_write_float(synth.get(), length - done, sound.left.data(), done, 1, sound.right.data(), done,
                                    1);
    }

    // Members are destroyed in reverse order, so the settings must stay declared before the
    // synthesiser that uses them.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

// Adds each sample at its index modulo the loop: with a length of 100, sample 250 lands on 50. A
// ring longer than the loop thus wraps round several times. The length must not be 0.
Signal wrapped(const Signal& signal, size_t length) {
    Signal loop(length);
    for (size_t i = 0; i < signal.size(); ++i)
        loop[i % length] += signal[i];
    return loop;
}

} // namespace

Signal playOnce(const Score& score, double tail) {
    Stereo sound = Synthesiser().play(score, tail);
    add(sound.left, sound.right);
    fade(sound.left, 0, tail);
    return sound.left;
}

Stereo playLoop(const Score& score) {
    // What still sounds this many seconds after the end is cut off.
    constexpr double kLongestRing = 8;
    const size_t length = samplesIn(score.seconds);
    // Wrapping would otherwise take a remainder by zero.
    if (length == 0)
        throw std::runtime_error("the score is empty");
    const Stereo sound = Synthesiser().play(score, kLongestRing);
    return {wrapped(sound.left, length), wrapped(sound.right, length)};
}

} // namespace art::sound

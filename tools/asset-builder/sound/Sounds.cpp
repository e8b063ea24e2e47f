/*
 * Lists the recipes that produce the game's music, effects and voices as MP3 files. Each recipe
 * names its sources, if it has them, and carries a function that reads them through the Workshop,
 * builds the sound and writes the result. The voice recipes come from one function, which varies
 * the script, the speaker and the target folders.
 */
#include "Catalogue.h"
#include "sound/Band.h"
#include "sound/Effects.h"
#include "sound/Mp3.h"
#include "sound/Speech.h"

#include <fmt/core.h>

#include <algorithm>

namespace art {

namespace {

using namespace sound;

// Used both as the recipe's declared source and as the path read, so the two cannot drift apart.
constexpr auto kTune = "sound/parlour.score";

void makeMusic(Workshop& workshop) {
    Stereo loop = playLoop(parseScore(workshop.read(kTune)));
    // One gain for both channels keeps their balance. The louder one ends at kMusicPeak: with
    // peaks 0.4 and 0.2 the gain is 0.25, which leaves 0.1 and 0.05.
    const float gain = kMusicPeak / std::max(peakOf(loop.left), peakOf(loop.right));
    amplify(loop.left, gain);
    amplify(loop.right, gain);
    workshop.write("game_common/music/bgm_game12.mp3", encodeMp3Loop(loop));
}

void writeEffects(Workshop& workshop, const std::vector<Effect>& effects) {
    for (const Effect& effect : effects)
        workshop.write(fmt::format("game_common/music/{}.mp3", effect.name), encodeMp3(effect.sound));
}

/// One speaker reading one script, into each of the folders.
Recipe voiceSet(const std::string& accent, Speaker speaker, const std::vector<std::string>& folders) {
    const std::string script = fmt::format("sound/voices/{}.txt", accent);
    // Captures by value, because the recipe runs after voiceSet has returned and its arguments are
    // gone.
    const auto make = [=](Workshop& workshop) {
        for (const VoiceLine& line : parseVoiceScript(workshop.read(script))) {
            // Encoded once for each line, so the folders get identical bytes without repeating the
            // work.
            const std::string file = encodeMp3(speak(line, speaker));
            for (const auto& folder : folders)
                workshop.write(fmt::format("{}/{}.mp3", folder, line.name), file);
        }
    };
    return {.name = fmt::format("voice-{}-{}", accent, speaker == Speaker::Man ? "man" : "woman"),
            .sources = {script},
            .make = make};
}

std::vector<std::string> inEachVariant(const std::string& folder) {
    return {"game/g1/" + folder, "game/g2/" + folder, "game/g4/" + folder};
}

} // namespace

Recipes soundRecipes() {
    return {
        {.name = "music", .sources = {kTune}, .make = makeMusic},
        {.name = "effects", .make = [](Workshop& workshop) { writeEffects(workshop, tableEffects()); }},
        {.name = "chimes",
         .sources = {"sound/chimes"},
         .make = [](Workshop& workshop) { writeEffects(workshop, chimeEffects(workshop)); }},
        voiceSet("standard", Speaker::Man, {"game_common/music/Man"}),
        voiceSet("standard", Speaker::Woman, {"game_common/music/Woman"}),
        voiceSet("regional", Speaker::Man, inEachVariant("music/sv_man")),
        voiceSet("regional", Speaker::Woman, inEachVariant("music/sv_woman")),
    };
}

} // namespace art

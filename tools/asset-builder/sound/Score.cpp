/*
 * Turns the text of a score, word by word, into staves of timed notes. ScoreReader keeps a running
 * state: commands set the tempo, tonic, velocity and ring, and a word that is no command fills one
 * step of the current staff. A new instrument starts again at step 0, so staves written one after
 * another sound together. A fault ends the reading with an exception that names the instrument and
 * the bar.
 */
#include "sound/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

namespace art::sound {

namespace {

constexpr std::array kSemitonesOfDegree{0, 2, 4, 5, 7, 9, 11};
constexpr int kOctave = 12;
// The lowest velocity accepted is one more than this, so an offbeat note keeps at least 1; a
// velocity of 0 would mean a key coming up.
constexpr int kOffbeatSoftening = 8;

class ScoreReader {
public:
    explicit ScoreReader(const std::string& text) : words(text) {}

    Score read() {
        for (std::string word; words >> word;)
            readWord(word);
        return score;
    }

private:
    void readWord(std::string& word) {
        // The rest of the line is read into `word` only to be dropped.
        if (word.starts_with('#'))
            std::getline(words, word);
        else if (word == "tempo")
            stepSeconds = 30.0 / number(1, 1000);
        else if (word == "instrument")
            beginStaff();
        else if (word == "pan")
            staff().pan = number(0, 127);
        else if (word == "tonic")
            tonic = number(0, 127);
        else if (word == "velocity")
            velocity = number(kOffbeatSoftening + 1, 127);
        else if (word == "ring")
            ringSteps = number(0, 64);
        else if (word == "|")
            endBar();
        else
            readStep(word);
    }

    int number(int least, int most) {
        int value = 0;
        if (!(words >> value) || value < least || value > most)
            fail(fmt::format("expected a number from {} to {}", least, most));
        return value;
    }

    Staff& staff() {
        if (score.staves.empty())
            fail("name an instrument first");
        return score.staves.back();
    }

    // Step and ring start afresh for each staff, while tempo, tonic and velocity carry over from
    // the one before.
    void beginStaff() {
        score.staves.push_back({.program = number(0, 127)});
        step = 0;
        ringSteps = 0;
    }

    // A bar line only checks the count and changes nothing: it passes wherever the step is a
    // multiple of eight.
    void endBar() const {
        if (step % kStepsPerBar != 0)
            fail(fmt::format("a bar has {} steps", kStepsPerBar));
    }

    void readStep(const std::string& word) {
        if (word == "-")
            hold();
        else if (word != ".")
            play(pitchesOf(word));
        ++step;
        // Rests count too, so the staff with the most steps decides the length. The ring of a last
        // note does not add to it.
        score.seconds = std::max(score.seconds, step * stepSeconds);
    }

    void hold() {
        if (staff().notes.empty())
            fail("there is no note to hold");
        // Only the latest note grows: after `135 -` the 5 is held and the 1 and 3 are not.
        staff().notes.back().end += stepSeconds;
    }

    void play(const std::vector<int>& pitches) {
        // The pitches of one word share its step: `135` at 0.25 s a step gives three notes about
        // 0.083 s apart. The ring is added to each note's end, so notes may overlap.
        const double length = stepSeconds / pitches.size();
        double start = step * stepSeconds;
        for (const int pitch : pitches) {
            staff().notes.push_back({.start = start,
                                     .end = start + length + ringSteps * stepSeconds,
                                     .pitch = pitch,
                                     .velocity = velocity - step % 2 * kOffbeatSoftening});
            start += length;
        }
    }

    // With a tonic of 60, `1'` gives 72 and `5,` gives 67 - 12 = 55. A mark shifts the digit
    // before it and may be repeated; without such a digit it is an error. Words are not empty, so
    // there is at least one pitch and play can divide by their number.
    std::vector<int> pitchesOf(const std::string& word) const {
        std::vector<int> pitches;
        for (const char sign : word) {
            if (sign >= '1' && sign <= '7')
                pitches.push_back(tonic + kSemitonesOfDegree[sign - '1']);
            else if ((sign == '\'' || sign == ',') && !pitches.empty())
                pitches.back() += sign == ',' ? -kOctave : kOctave;
            else
                fail(fmt::format("\"{}\" is not a note", word));
        }
        return pitches;
    }

    // Bars are counted from 1: at step 17 the message names bar 17 / 8 + 1 = 3.
    [[noreturn]] void fail(const std::string& reason) const {
        throw std::runtime_error(
            fmt::format("instrument {}, bar {}: {}", score.staves.size(), step / kStepsPerBar + 1, reason));
    }

    static constexpr int kStepsPerBar = 8;

    std::istringstream words;
    Score score;
    // Half a beat: a tempo of 120 gives 30 / 120 = 0.25 s, the same as this default.
    double stepSeconds = 0.25;
    int step = 0;
    int tonic = 60;
    int velocity = 80;
    int ringSteps = 0;
};

} // namespace

Score parseScore(const std::string& text) {
    return ScoreReader(text).read();
}

} // namespace art::sound

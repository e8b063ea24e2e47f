/*
 * Checks the two text sources of sound: scores parsed into timed notes, and voice lines turned
 * into speech. Mistakes in either must throw, mostly with a message that names the trouble.
 */
#include "sound/Score.h"
#include "sound/Speech.h"

#include <gmock/gmock.h>

namespace art::sound {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Score, ReadsDegreesOctavesHoldsAndSharedSteps) {
    const Score score = parseScore("tempo 30 # a step a second\n"
                                   "instrument 73 tonic 60 velocity 80  1 - . 5,3' . . . . |\n"
                                   "instrument 46 ring 2  6");
    EXPECT_EQ(score.seconds, 8);
    ASSERT_EQ(score.staves.size(), 2);
    // The hold stretches the first note to second 2. The notes 5, and 3' share step 3, so each
    // gets half a second, an octave below and above.
    EXPECT_THAT(score.staves[0].notes,
                ElementsAre(FieldsAre(0, 2, 60, 80), FieldsAre(3, 3.5, 55, 72), FieldsAre(3.5, 4, 76, 72)));
    // The note lasts its own step and rings for 2 more, so it ends at 3.
    EXPECT_THAT(score.staves[1].notes, ElementsAre(FieldsAre(0, 3, 69, 80)));
}

TEST(Score, SaysWhatIsWrong) {
    // Only a part of each message is compared, so its wording can grow around it.
    for (const auto& mistake : {std::pair{"1 2 3", "name an instrument"},
                                {"instrument 0  1 2 3 |", "a bar has 8 steps"},
                                {"instrument 0  . . . . . . . . | 8", "bar 2: \"8\" is not a note"},
                                {"instrument 0  '1", "is not a note"},
                                {"instrument 0  -", "no note to hold"},
                                {"tempo 0", "expected a number"}})
        EXPECT_THAT([&] { parseScore(mistake.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
}

TEST(VoiceScript, RefusesWhatCannotBeSpoken) {
    EXPECT_THROW(parseVoiceScript("m_1 # 一万"), std::runtime_error);
    // Built by hand, so the line reaches speak() without the parser, and the refusal must come
    // from there.
    const VoiceLine line{.name = "m_1", .syllables = {"wan4"}};
    EXPECT_THAT([&] { speak(line, Speaker::Man); }, ThrowsMessage<std::runtime_error>(HasSubstr("wan4")));
}

} // namespace
} // namespace art::sound

/*
 * Taps the claim buttons by screen position and compares what reaches `game.answers`.
 * `showButtonByCode` lays out a button for each claim to the left of Pass, and a claim with
 * several ways to meld opens a chooser first.
 */
#include "table/TableTest.h"

using namespace engine;
using rules::ActionCode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// Pass is number 0 at x = 804, and the claims follow leftwards, so number 4 is at 804 - 520 = 284.
Vec2 button(int fromTheRight) {
    return {804 - 130 * fromTheRight, 157};
}

constexpr Vec2 kFirstOfTwoChoices{410, 140};
constexpr Vec2 kSecondOfTwoChoices{614, 140};

TEST_F(TableTest, EachClaimButtonSendsItsAnswerAndClearsTheRest) {
    constexpr int kEverything = ActionCode::Gang | ActionCode::Peng | ActionCode::ChiCenter | ActionCode::Hu;
    const size_t missingBefore = missingAssets().size();
    for (int k = 0; k < 5; ++k) {
        buttons->showButtonByCode(kEverything, false, 0x15);
        pass(0.5f);
        tap(button(k));
        // The second tap must find nothing: ten taps give five answers.
        tap(button(k));
    }
    EXPECT_THAT(game.answers,
                ElementsAre(Pair(ActionCode::Pass, 0), Pair(ActionCode::Gang, 0x15), Pair(ActionCode::Peng, 0x15),
                            Pair(ActionCode::ChiCenter, 0x15), Pair(ActionCode::Hu, 0x15)));
    EXPECT_EQ(missingAssets().size(), missingBefore);
}

TEST_F(TableTest, DelayedButtonsAlreadyGuardTheHand) {
    buttons->showButtonByCode(ActionCode::Hu, true, 0);
    // Before the delay is over neither the button nor the tile under the finger may react.
    tap(button(1));
    tap(tile(0));
    EXPECT_THAT(game.answers, IsEmpty());
    EXPECT_EQ(game.raised, 0);
    pass(1.1f);
    tap(button(1));
    EXPECT_THAT(game.answers, ElementsAre(Pair(ActionCode::Hu, 0)));
}

TEST_F(TableTest, SeveralWaysToMeldOpenTheChooser) {
    buttons->showButtonByCode(ActionCode::ChiLeft | ActionCode::ChiRight, false, 0x04);
    tap(button(1));
    tap(button(0)); // The buttons are hidden: this misses every choice, and brings them back.
    EXPECT_THAT(game.answers, IsEmpty());
    tap(button(1));
    tap(kSecondOfTwoChoices);

    game.kongs = {0x11, 0x31};
    // No card is given here, so the answer's 0x11 comes from the kong that was chosen.
    buttons->showButtonByCode(ActionCode::Gang, false, 0);
    tap(button(1));
    tap(kFirstOfTwoChoices);
    EXPECT_THAT(game.answers, ElementsAre(Pair(ActionCode::ChiRight, 0x04), Pair(ActionCode::Gang, 0x11)));
    EXPECT_EQ(scene().getChildByName("ComboButton"), nullptr);
}

} // namespace

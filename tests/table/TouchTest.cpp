/*
 * Plays the local player's touches against the table view: taps, drags, the winning-tile panel and
 * the exchange of tiles. Each test starts from the fixture's fourteen tiles, sends touches at
 * projected tile positions and checks the noted discards, the raised tile or the row's children. A
 * first tap raises a tile and a second one discards it, so the order of taps matters throughout.
 * Several tests change the row while a finger, a panel or a timer still refers to one of its
 * tiles.
 */
#include "table/TableTest.h"

#include "app/Language.h"
#include "engine/flat/Label.h"
#include "engine/flat/NineSlice.h"
#include "table/TingTip.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Well above the row, whose tiles the first test finds within the lowest 100 units, so a touch
// here hits no tile.
constexpr Vec2 kMidTable{512, 330};

class OnAnyScreen : public testing::WithParamInterface<Size>, public TableTest {
protected:
    // GetParam() is static in GoogleTest, so it can already be used here, before the base that
    // sets the ratios exists.
    OnAnyScreen() : TableTest(GetParam()) {}
};

TEST_P(OnAnyScreen, ATapRaisesTheTileUnderIt) {
    for (size_t i = 0; i < row().getMahs().size(); ++i) {
        // Without this check a tile that is projected off the screen would show up merely as a tap
        // that does nothing.
        ASSERT_TRUE((Rect{0, 0, kWidth, 100}.contains(tile(i)))) << i;
        tap(tile(i));
        // Looks at the whole row, because raising tile i must also lower tile i - 1 from the round
        // before.
        for (size_t other = 0; other < row().getMahs().size(); ++other)
            EXPECT_EQ(row().getMahs()[other]->isPutUp(), other == i);
        EXPECT_EQ(game.raised, row().getValues()[i]);
    }
    // A tap beside the row lowers the last raised tile. No tile was tapped twice, so nothing may
    // have been discarded.
    tap(kMidTable);
    EXPECT_EQ(game.raised, 0);
    EXPECT_THAT(game.discards, IsEmpty());
}

// The width becomes the test's name, as in "1280". Names must be unique within a suite, so a
// further screen needs a width of its own.
INSTANTIATE_TEST_SUITE_P(Table, OnAnyScreen, testing::Values(Size{1280, 720}, Size{1024, 768}, Size{2400, 1080}),
                         [](const auto& screen) { return std::to_string(static_cast<int>(screen.param.width)); });

// Tiles 3 and 4 are both 0x05. Were the tile looked up by its value, the twin at index 3 would go
// instead of the touched one, and the discarded value alone would not show it.
TEST_F(TableTest, ASecondTapDiscardsTheVeryTileThatWasTouched) {
    const Mah* twin = row().getMahs()[3];
    // Kept in a variable so that both taps hit the same spot, although the first one raises the
    // tile.
    const Vec2 point = tile(4);
    tap(point);
    tap(point);
    EXPECT_THAT(game.discards, ElementsAre(0x05));
    EXPECT_EQ(row().getMahs()[3], twin);
    EXPECT_FALSE(table->isCanTouchMah());
}

// With one-touch discarding on, the wild 0x01 has to survive a single tap, while the drawn tile
// leaves at its first.
TEST_F(TableTest, OneTouchDiscardsAtOnceButNeverAWildTile) {
    GlobalMgr::getInstance().setMahByOneTouch(true);
    game.status.mammonCards = {0x01};
    tap(tile(0));
    tap(tile(13));
    EXPECT_THAT(game.discards, ElementsAre(kDrawn));
}

TEST_F(TableTest, ADragDiscardsUnlessItComesBack) {
    const Vec2 home = tile(2);
    press(home);
    slide(kMidTable);
    // Fourteen tiles and the ghost, which is the row's last child and is what follows the finger.
    ASSERT_EQ(row().getChildren().size(), 15U);
    const Vec2 ghost = onScreen(row().getChildren().back()->getWorldPosition());
    EXPECT_NEAR(ghost.x, kMidTable.x, 0.5f);
    EXPECT_NEAR(ghost.y, kMidTable.y, 0.5f);
    // Letting go at the tile's own place cancels the drag but leaves the tile raised, as a tap
    // would.
    release(home);
    EXPECT_EQ(game.raised, 0x03);
    EXPECT_THAT(game.discards, IsEmpty());

    press(home);
    slide(kMidTable);
    release(kMidTable);
    EXPECT_THAT(game.discards, ElementsAre(0x03));
    // One less than the fourteen at the start: the tile has left and so has its ghost.
    EXPECT_EQ(row().getChildren().size(), 13U);
}

TEST_F(TableTest, ATileThatLeavesUnderTheFingerTakesItsGhostAlong) {
    press(tile(0));
    slide(kMidTable);
    // The view hears that the held tile was discarded while the finger is still down. The later
    // slide must not bring a ghost back, and the release must not discard a second tile.
    table->onUserOutCard(kLocalSeat, 0x01, 1);
    pass(0.1f);
    slide({400, 300});
    EXPECT_EQ(row().getChildren().size(), 13U);
    release(kMidTable);
    EXPECT_THAT(game.discards, IsEmpty());
}

TEST_F(TableTest, TouchComesBackAfterAnIgnoredDiscardButNotAfterTheHandsEnd) {
    // The game notes the discard but never confirms it to the view, so the tile has to stay and
    // the player must be able to try again.
    game.onDiscard = [](int) {};
    tap(tile(0));
    tap(tile(0));
    EXPECT_THAT(game.discards, ElementsAre(0x01));
    EXPECT_TRUE(table->isCanTouchMah());

    table->onUserOutCard(kLocalSeat, kDrawn, 1);
    // The row is the dealt hand again, which shows that the ignored discard of 0x01 took nothing
    // away.
    EXPECT_EQ(row().getValues(), kHand);
    table->takeOutCardArrange(kLocalSeat, kHand);
    table->setCanTouchMah(false);
    // Long enough for a leftover timer to switch touch on again, which must not happen once the
    // hand is over.
    pass(2);
    EXPECT_FALSE(table->isCanTouchMah());
}

TEST_F(TableTest, TheWinningTilePanelLivesWhileItsTileIsRaised) {
    // The tip hangs beside the row, under the same parent. The panel counts as open while the
    // tip's last child is a NineSlice.
    const auto hasPanel = [this] {
        for (const Ref<Node>& tip : row().getParent()->getChildren())
            if (dynamic_cast<TingTip*>(tip.get()))
                return dynamic_cast<NineSlice*>(tip->getChildren().back().get()) != nullptr;
        return false;
    };
    const std::vector<TingItem> items{{kDrawn, 1, {0x31}, {3}, {1}}};
    // The second round shows that the panel can be opened again after it has closed.
    for (int round = 0; round < 2; ++round) {
        table->showTingTip(items);
        tap(tile(13));
        EXPECT_TRUE(hasPanel());
        tap(tile(0));
        // Closing may take a moment, so the check waits; opening is checked at once.
        pass(0.2f);
        EXPECT_FALSE(hasPanel());
    }
    tap(tile(13));
    // The row shrinks from fourteen tiles to two without a tap, so no touch tells the panel to
    // close.
    table->takeOperateArrange(kLocalSeat, {0x01, 0x02}); // The panel's index is now beyond the row.
    pass(0.2f);
    EXPECT_FALSE(hasPanel());
}

TEST_F(TableTest, TheWinningTilePanelListsTenTilesAtMostAndCountsTheirUnseenCopies) {
    // Collects the labels in drawing order, from the panel itself and from one level below, where
    // the cells hold theirs. It needs an open panel, since it reads the tip's last child without a
    // check.
    const auto panelTexts = [this] {
        std::vector<std::string> texts;
        for (const Ref<Node>& tip : row().getParent()->getChildren())
            if (dynamic_cast<TingTip*>(tip.get()))
                for (const Ref<Node>& part : tip->getChildren().back()->getChildren()) {
                    if (const auto* text = dynamic_cast<const Label*>(part.get()))
                        texts.push_back(text->getString());
                    for (const Ref<Node>& inCell : part->getChildren())
                        if (const auto* text = dynamic_cast<const Label*>(inCell.get()))
                            texts.push_back(text->getString());
                }
        return texts;
    };
    // Builds one option with the given number of winning tiles. Values run 1 to 9 and start over,
    // unseen copies run 1 to 4 and start over, and the multiplier is the position counted from 1.
    const auto option = [](int kinds) {
        TingItem item{.outCard = kDrawn, .huCount = kinds};
        for (int kind = 0; kind < kinds; ++kind) {
            item.huCards.push_back(kind % 9 + 1);
            item.remain.push_back(kind % 4 + 1);
            item.multiplier.push_back(kind + 1);
        }
        return std::vector{item};
    };

    table->showTingTip(option(12));
    tap(tile(13));
    // The sum of the cells' copies, 1 + 2 + 3 + 4 + 1 + 2 + 3 + 4 + 1 + 2, then ten cells of "n bei".
    const std::vector<std::string> texts = panelTexts();
    // Two labels for the total and one for each of the ten cells. Summing all twelve kinds would
    // add 3 and 4 more and give 30 instead of 23.
    ASSERT_EQ(texts.size(), 12U);
    EXPECT_THAT(std::vector(texts.begin(), texts.begin() + 2), ElementsAre(tr("zhang"), "23"));
    EXPECT_EQ(texts.back(), "10" + tr("bei"));

    table->showTingTip(option(26));
    // Tile 13 is still raised, so tapping it directly would discard it. Raising another tile first
    // lowers it.
    tap(tile(0));
    tap(tile(13));
    EXPECT_THAT(panelTexts(), ElementsAre(tr("husuoyou")));
}

TEST_F(TableTest, AnExchangeSelectsAtMostItsCount) {
    Cards selection;
    game.status.mammonCards = {0x35};
    // Tiles can be chosen for the exchange although touch for discarding is off.
    table->setCanTouchMah(false);
    // The callback runs at once with the proposed tiles. It refers to a local variable, so it must
    // not be called after the test's body ends.
    table->startChangeMah({0x05, 0x11, 0x31}, [&](const Cards& cards) { selection = cards; });
    EXPECT_THAT(selection, ElementsAre(0x05, 0x11, 0x31));

    // Index 5 is 0x11, which is already chosen, so that tap takes it out. Index 0 then fills the
    // free place, and the selection is reported in ascending order, not in the order of the taps.
    const std::pair<size_t, Cards> taps[] = {
        {12, {0x05, 0x11, 0x31}}, // wild: refused
        {5, {0x05, 0x31}},
        {0, {0x01, 0x05, 0x31}},
        {1, {0x02}}, // a fourth starts afresh
    };
    for (const auto& [index, expected] : taps) {
        tap(tile(index));
        EXPECT_EQ(selection, expected) << index;
    }

    table->delMahByChange(kLocalSeat, {0x21, 0x22, 0x23}); // The driver's choice, not the player's.
    // Three of the fourteen are gone. The player's own choice, 0x02, was not among them and must
    // sink back all the same.
    EXPECT_EQ(row().getMahs().size(), 11U);
    EXPECT_TRUE(std::ranges::none_of(row().getMahs(), &Mah::isPutUp));
}

TEST_F(TableTest, AFingerHeldThroughTheExchangeDiscardsNothing) {
    table->setCanTouchMah(false);
    table->startChangeMah({0x21, 0x22, 0x23}, [](const Cards&) {});
    // The press belongs to the exchange. When touch for discarding comes on under the same finger,
    // the drag must not turn into a discard.
    press(tile(0));
    table->delMahByChange(kLocalSeat, {0x21, 0x22, 0x23});
    table->setCanTouchMah(true);
    slide(kMidTable);
    release(kMidTable);
    EXPECT_THAT(game.discards, IsEmpty());
}

TEST_F(TableTest, ReceivedTilesSinkAfterASecondWhateverTheRowDoesMeanwhile) {
    // Halfway through the second the three received tiles stand raised. The hand holds 0x05 twice,
    // but only one of the two may rise, so the count is 3 and not 4.
    const auto receive = [this] {
        table->onChangeMahEnd(game.status.handCards, -1, kLocalSeat, {0x01, 0x05, 0x35});
        pass(0.5f);
        EXPECT_EQ(std::ranges::count_if(row().getMahs(), &Mah::isPutUp), 3);
    };
    receive();
    // Rearranges the row half a second before the tiles are due to sink. The check comes at 0.5 +
    // 0.6 = 1.1 seconds, just after that moment.
    table->takeOperateArrange(kLocalSeat, Cards(kHand.begin() + 1, kHand.end()));
    pass(0.6f);
    EXPECT_TRUE(std::ranges::none_of(row().getMahs(), &Mah::isPutUp)) << "one tap would discard it";

    receive();
    // Here the hand is laid open in the meantime, and the sinking that is still due must not stand
    // its last tile up.
    table->userShowHuCard(kLocalSeat, kHand);
    pass(0.6f);
    EXPECT_FALSE(row().getMahs().back()->isStandUp()) << "the winning tile got up again";
}

} // namespace

/*
 * Plays table animations step by step and checks where tiles, marks, clocks and cameras are at
 * chosen moments. Many tests drive `table` through the calls that a game makes, let time run with
 * `pass`, then read the scene graph rather than pixels. The helpers below gather the boxes of
 * shown tiles and require them to lie on the felt without overlapping. The last tests check plain
 * lookups and the choice of markers, which need no time to run.
 */
#include "table/TableTest.h"

#include "app/FakeJava.h"
#include "engine/flat/BitmapLabel.h"
#include "engine/space/Camera.h"
#include "table/Countdown.h"
#include "table/Desk.h"
#include "table/MahChangeLayer.h"
#include "table/TableEffects.h"
#include "table/TileSprites.h"
#include "table/WallMah.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <set>

using namespace engine;
using rules::ActionCode;
using rules::GangKind;
using testing::ElementsAre;

namespace {

// Walks the tree and takes the box of each shown tile's model, which has to be the tile's first
// child for the cast to hold. Children are visited even below a hidden node, as the test for being
// shown is made on each tile itself.
void collectTileBoxes(const Node& node, std::vector<Box>& boxes) {
    if (dynamic_cast<const Mah*>(&node) && node.isShown())
        boxes.push_back(static_cast<const BatchSprite3D&>(*node.getChildren().front()).getAABB());
    for (const Ref<Node>& child : node.getChildren())
        collectTileBoxes(*child, boxes);
}

/// Every tile below `root` rests on the felt, and none is inside another.
void expectTilesAtRest(const Node& root, size_t count) {
    // Lets neighbours touch and allows for rounding.
    constexpr float kSlack = 0.02f;
    std::vector<Box> boxes;
    collectTileBoxes(root, boxes);
    EXPECT_EQ(boxes.size(), count);
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_NEAR(boxes[i].min.y, kTableTop, kSlack) << i;
        for (size_t j = 0; j < i; ++j) {
            // The overlap along each axis, negative where there is a gap. Two boxes meet only if
            // all three are positive, so the smallest one decides: overlaps of (2, 1.5, 0.01)
            // still count as side by side.
            const Vec3 shared = glm::min(boxes[i].max, boxes[j].max) - glm::max(boxes[i].min, boxes[j].min);
            EXPECT_LT(std::min({shared.x, shared.y, shared.z}), kSlack) << i << " and " << j;
        }
    }
}

TEST_F(TableTest, MeldsFromEverySideAndTheirAddedKongsLieApart) {
    // The card value equals the provider, so each added kong finds its own Peng. Three kongs of 4
    // and the concealed one below make 16 tiles.
    for (int provider = 1; provider < kSeatCount; ++provider) {
        table->addComboMah(0, ActionCode::Peng, provider, Cards(3, provider), GangKind::None);
        table->addComboMah(0, ActionCode::Gang, provider, Cards(4, provider), GangKind::Add);
    }
    table->addComboMah(0, ActionCode::Gang, 0, {0, 0x31, 0, 0}, GangKind::Concealed);
    pass(2);
    const ComboMah& melds = table->getDirect(0).getMelds();
    expectTilesAtRest(melds, 16);
    // Slot 0 came from seat 1, slot 1 from seat 2 and slot 2 from seat 3, so the claimed tile's
    // index in its meld happens to equal the slot.
    for (size_t slot = 0; slot < 3; ++slot)
        EXPECT_FALSE(melds.getMelds()[slot].mahs[slot]->isVertical()) << "the claimed tile points at its provider";

    // One tile leaves the second meld, which falls back from Gang to Peng, hence 16 - 1 = 15. The
    // concealed kong knew one value of four before it is laid open, and must show 0x31 on all four
    // after.
    table->showHuDiscardCard(0, 2, true);
    table->tanPaiAnGang(0, {0x31});
    pass(1);
    expectTilesAtRest(melds, 15);
    EXPECT_EQ(melds.getMelds()[1].operateCode, ActionCode::Peng);
    EXPECT_THAT(melds.getMelds()[3].mahs, testing::Each(testing::Property(&Mah::getValue, 0x31)));
}

TEST_F(TableTest, ExchangedTilesTravelToTheirReceiversAndAreGoneWhenTheyArrive) {
    MahChangeLayer& exchange = scene().add(create<MahChangeLayer>(3));
    // The shown group's tiles, in world space, or nothing while it is hidden.
    const auto shownTiles = [&] {
        std::vector<Vec3> places;
        // A `std::function`, since the lambda has to call itself by name.
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            if (dynamic_cast<const Mah*>(&node) && node.isShown())
                places.push_back(node.getWorldPosition());
            for (const Ref<Node>& child : node.getChildren())
                visit(*child);
        };
        visit(exchange);
        return places;
    };
    // Ignores the offset along the row, where the three tiles spread out, and checks the other two
    // axes. For `along` = (0, 0, 1) the factor is (1, 0, 0), so only x must match, while y must be
    // about 1 above the centre given.
    const auto allNear = [](Vec3 centre, Vec3 along) {
        return testing::Each(testing::Truly([=](Vec3 at) {
            const Vec3 off = at - centre;
            return std::abs(off.y - 1) < 0.1f && glm::length(glm::abs(off) * (Vec3{1, 0, 1} - along)) < 0.01f;
        }));
    };

    // Seat 1 sits at x = 20 and seat 3 at x = -20, so seat 0's tiles end at 20 when they go to the
    // next seat and at -20 when they go to the previous one.
    const std::tuple<int, int, Vec3, Vec3> cases[] = {
        // type, seat shown, where its tiles end, the axis along which they lie in a row
        {MahChangeLayer::ToNext, 0, {20, kTableTop, 0}, {0, 0, 1}},
        {MahChangeLayer::ToPrevious, 0, {-20, kTableTop, 0}, {0, 0, 1}},
        {MahChangeLayer::Across, 1, {-20, kTableTop, 0}, {0, 0, 1}},
        {MahChangeLayer::Across, 2, {0, kTableTop, 20}, {1, 0, 0}},
    };
    for (const auto& [type, seat, destination, along] : cases) {
        exchange.showChangeMah(seat);
        EXPECT_EQ(shownTiles().size(), 3U);
        exchange.rotateAct(type);
        // At 0.75 s the tiles have arrived and still show; at 1.35 s they are gone. The same layer
        // serves all cases, so each also depends on the one before having been put back.
        pass(0.75f);
        EXPECT_THAT(shownTiles(), allNear(destination, along)) << type << " from " << seat;
        pass(0.6f);
        EXPECT_THAT(shownTiles(), testing::IsEmpty());
    }
    exchange.showChangeMah(3);
    EXPECT_THAT(shownTiles(), allNear({-20, kTableTop, 0}, {0, 0, 1})) << "back in place for the next hand";
}

TEST_F(TableTest, AnotherSeatsDiscardShowsLargeOnItsSideLongEnoughToBeRead) {
    const auto effects =
        std::ranges::find_if(table->getChildren(), [](auto& node) { return dynamic_cast<TableEffects*>(node.get()); });
    ASSERT_NE(effects, table->getChildren().end());
    // Where each enlarged tile shows on the screen, y up.
    const auto enlarged = [&] {
        // The effects node may hold other children, so enlarged tiles are told apart by the camera
        // that sees them.
        std::vector<Vec2> shown;
        for (const Ref<Node>& node : (*effects)->getChildren())
            if (node->getCameraMask() == kHandCamera && node->isVisible())
                shown.push_back(onScreen(node->getWorldPosition()));
        return shown;
    };
    // The hand's plane leans a little less than the hand camera looks down, which moves the tile a few pixels.
    const auto near = [](Vec2 spot) {
        return testing::ElementsAre(testing::Truly([=](Vec2 at) { return glm::distance(at, spot) < 6; }));
    };

    table->onUserOutCard(1, 0x11, 1);
    pass(0.5f);
    table->onUserOutCard(2, 0x12, 1);
    pass(0.2f);
    EXPECT_THAT(enlarged(), near({0.5f * kWidth, 0.784f * kHeight})) << "the last one, and alone";
    table->onUserOutCard(kLocalSeat, kDrawn, 1); // the local player's own does not show, and hides the last
    EXPECT_THAT(enlarged(), near({0.5f * kWidth, 0.784f * kHeight}));
    // Now 1.3 s have passed since seat 2's discard and the tile is still visible; at 1.45 s it no
    // longer is.
    pass(1.1f);
    EXPECT_EQ(enlarged().size(), 1U) << "fading";
    pass(0.15f);
    EXPECT_THAT(enlarged(), testing::IsEmpty());

    table->onUserOutCard(3, 0x13, 1);
    pass(1.1f);
    EXPECT_THAT(enlarged(), near({0.3f * kWidth, 0.6f * kHeight}));
    table->addComboMah(0, ActionCode::Peng, 3, Cards(3, 0x13), GangKind::None);
    EXPECT_THAT(enlarged(), testing::IsEmpty()) << "one that has been seen for a second goes at once";
}

TEST_F(TableTest, ARaisedTileTintsItsEqualsAndItsSuitNeighboursOnTheTable) {
    OutMah& pile = table->getDirect(1).getPile();
    for (const int card : {0x11, 0x12, 0x14, 0x19, 0x21, 0x34, 0x35, 0x36, 0x41, 0x42, 0x43})
        pile.addOutMah(card, 0);
    table->addComboMah(2, ActionCode::Peng, 3, Cards(3, 0x13), GangKind::None);
    // Three of these tiles are given as 0. They must stay white when 0x13 is raised, and also in
    // the last case, where the raised card itself is 0.
    table->addComboMah(2, ActionCode::Gang, 2, {0, 0x13, 0, 0}, GangKind::Concealed);
    std::vector<const Mah*> tiles(pile.getMahs().begin(), pile.getMahs().end());
    for (const ComboViewData& meld : table->getDirect(2).getMelds().getMelds())
        tiles.insert(tiles.end(), meld.mahs.begin(), meld.mahs.end());

    constexpr Color kEqual{97, 191, 255};
    constexpr Color kNeighbour{165, 232, 255};
    const std::pair<int, std::map<int, Color>> cases[] = {
        {0x12, {{0x12, kEqual}, {0x11, kNeighbour}, {0x13, kNeighbour}}},
        {0x13, {{0x13, kEqual}, {0x12, kNeighbour}, {0x14, kNeighbour}}},
        {0x19, {{0x19, kEqual}}}, // the next suit's first rank is no neighbour
        {0x35, {{0x35, kEqual}}}, // nor are honours
        {0x42, {{0x42, kEqual}}}, // nor flowers
        {0, {}},
    };
    // The same tiles go through all the cases, so each one also checks that the tints of the case
    // before were taken off.
    for (const auto& [card, tinted] : cases) {
        table->setPromptColor(card, true);
        for (const Mah* mah : tiles) {
            const auto tint = tinted.find(mah->getValue());
            EXPECT_EQ(mah->getChildren().front()->getColor(), tint == tinted.end() ? kWhite : tint->second)
                << std::hex << "raised " << card << ", tile " << mah->getValue();
        }
    }
}

// Each turn lasts 0.3 s, shorter than any of the four discard styles, so the next call arrives
// while tiles are still moving. Whatever was interrupted must still end in its proper place and
// fully opaque.
TEST_F(TableTest, AWholeRoundLeavesEveryTileAtRestThoughItsAnimationsAreCutShort) {
    table->onUserOutCard(0, 0x01, 1);
    Cards hand = row().getValues();
    std::ranges::sort(hand);
    table->takeOutCardArrange(0, hand);
    pass(0.4f);
    table->takeOperateArrange(0, hand);
    for (int round = 0; round < 8; ++round) {
        for (int seat = 1; seat < kSeatCount; ++seat) {
            table->takeOneMah(seat, 0, MahLayer::WallEnd::Front, DrawStyle::Plain);
            pass(0.1f);
            // Ranks run from 0x11 to 0x18, and the styles 1 to 4 take turns.
            table->onUserOutCard(seat, 0x11 + round, 1 + round % 4);
            table->takeOutCardArrange(seat, Cards(13));
            pass(0.2f);
        }
    }
    pass(2);
    // Four hands of 13, and 1 + 8 * 3 = 25 discards, make 77 tiles.
    expectTilesAtRest(*table, 4 * 13 + 25);
    for (int seat = 0; seat < kSeatCount; ++seat)
        for (const Mah* mah : table->getDirect(seat).getRow().getMahs())
            EXPECT_EQ(mah->getChildren().front()->getDisplayedOpacity(), kOpaque);

    // The winning tile goes last and is not sorted in, and the row must keep that order at the
    // end. It is the one tile more in the count below.
    hand.push_back(0x19);
    table->userShowHuCard(0, hand);
    pass(0.9f);
    table->tanPai(0, hand, true);
    for (int seat = 1; seat < kSeatCount; ++seat)
        table->tanPai(seat, kHand, false);
    pass(2);
    expectTilesAtRest(*table, 4 * 13 + 25 + 1);
    EXPECT_EQ(row().getValues(), hand);
}

// Two takes in a row must give the top and the bottom of one stack, with the top exactly one tile
// thickness above.
TEST_F(TableTest, TheWallGivesUpEveryTileOnceFromItsTwoEnds) {
    for (const int count : {136, 100}) {
        WallMah& wall = scene().add(create<WallMah>(count));
        wall.takeFaPai(0, 34);
        std::set<const WallMahItem*> taken;
        for (int stack = 0; stack < count / 2; ++stack) {
            const auto take = [&]() -> WallMahItem& {
                // Every fifth stack comes from the back. Of the 68 stacks of a 136 tile wall, 14
                // are taken there and 54 from the front.
                return stack % 5 == 0 ? wall.getWallLastMah() : wall.getWallNextMah();
            };
            const WallMahItem& top = take();
            const WallMahItem& bottom = take();
            const Vec3 step = top.getWorldPosition() - bottom.getWorldPosition();
            EXPECT_NEAR(glm::distance(step, Vec3{0, wallTileSize.thickness, 0}), 0, 0.001f) << stack;
            taken.insert({&top, &bottom});
        }
        // A set keeps an item once, so this fails if any tile was handed out twice.
        EXPECT_EQ(std::ssize(taken), count);
    }
}

TEST_F(TableTest, ADiscardTakesTheTimeOfItsStyle) {
    // The returned time is that of the style, counted from 1.
    for (int style = 1; const float seconds : {0.6f, 0.9333f, 0.9333f, 0.8333f})
        EXPECT_NEAR(table->onUserOutCard(1, 0x11, style++), seconds, 0.001f);

    Hand& hand = table->getDirect(1).getHand();
    // Replaces the styles, so style 1 now means this entry. As it is played with an empty hand, no
    // tile may hang from the attach node. With no entries at all, as below, a discard takes no
    // time.
    hand.setOutCardAction({{.startFrame = 0, .releaseFrame = 9, .endFrame = 30, .soundId = 1, .emptyHand = true}});
    EXPECT_FLOAT_EQ(table->onUserOutCard(1, 0x11, 1), 1.1f);
    EXPECT_EQ(hand.getAttachNode("Dummy001").getChildByName("mah"), nullptr);
    hand.setOutCardAction({});
    EXPECT_EQ(table->onUserOutCard(1, 0x11, 1), 0);
}

TEST_F(TableTest, ATileWearsOneMarkOfEachKind) {
    Mah& mah = *table->getMahListBySeat(kLocalSeat).front();
    // Marks hang from the tile's model, not from the tile itself.
    const auto marks = [&] { return mah.getChildren().front()->getChildren().size(); };
    game.status.mammonCards = {mah.getValue()};
    for (const char* model : {"gx.c3t", "gx.c3t", "xuanf.c3t"}) {
        // Repeating a mark, or giving another model for the second kind, must replace the old one:
        // the count stays at 2 instead of growing.
        mah.dealMammon();
        mah.addOtherSign(deskAsset(model));
        EXPECT_EQ(marks(), 2U);
    }
    game.status.mammonCards.clear();
    // The tile's value is no longer in the list, so the same call now takes the mark off.
    mah.dealMammon();
    mah.delOtherSign();
    EXPECT_EQ(marks(), 0U);
}

TEST_F(TableTest, ACountdownStopsAtZero) {
    std::vector<int> shown;
    const Countdown::Style style{.font = deskAsset("DJS.fnt"), .warningFont = deskAsset("DJS1.fnt")};
    Countdown& clock = scene().add(create<Countdown>(style, [&](int seconds) { shown.push_back(seconds); }));
    // By 1.5 s it has reported 10 and 9. Starting again drops the old count and reports 2 at once,
    // and nothing more comes in the 8 s after zero.
    clock.start(10);
    pass(1.5f);
    clock.start(2);
    pass(10);
    EXPECT_THAT(shown, ElementsAre(10, 9, 2, 1, 0));
}

TEST_F(TableTest, TheDeskCameraClosesInWithoutLosingTheTableAndComesBackFromACloseUp) {
    const Camera& camera = *scene().findCamera(kDeskCamera);
    const auto furniture =
        std::ranges::find_if(table->getChildren(), [](auto& node) { return dynamic_cast<Desk*>(node.get()); });
    ASSERT_NE(furniture, table->getChildren().end());
    // The shade of the first part that is not white, or 255 when all of them are.
    const auto roomGrey = [&] {
        for (const Ref<Node>& part : (*furniture)->getChildren())
            if (part->getColor() != kWhite)
                return static_cast<int>(part->getColor().r);
        return 255;
    };
    const auto expectPose = [&](const CameraPose& pose) {
        EXPECT_NEAR(glm::distance(camera.getPosition3D(), pose.position), 0, 0.001f);
        EXPECT_NEAR(glm::distance(camera.getRotation3D(), pose.rotation), 0, 0.001f);
    };

    table->resetUI();
    expectPose(GameLogic::getDeskCameraFirst());
    EXPECT_EQ(roomGrey(), 255);

    // The point of the felt at the lower edge of the view stays there while the camera tilts down to the play pitch.
    const CameraPose opening = GameLogic::getDeskCameraFirst();
    // Follows the view's lower edge, 10 degrees below its centre, down to the felt. The angle is
    // negative, so the quotient is too and the point lies ahead of the camera: an edge at -45
    // degrees meets the felt as far ahead as the camera is high.
    const Vec3 pinned{0, kTableTop,
                      opening.position.z +
                          (opening.position.y - kTableTop) / std::tan(glm::radians(opening.rotation.x - 10))};
    const CameraPose play = GameLogic::getDeskCamera();
    table->moveCamera2Game();
    for (int frame = 0; frame < 30; ++frame) {
        pass(1.0f / 60);
        const float pitch = camera.getRotation3D().x;
        EXPECT_GE(pitch, play.rotation.x - 0.001f) << frame;
        // The point is held only while the camera tilts. Once the play pitch is reached, the
        // camera may go on to its final place and let it leave the edge.
        if (pitch > play.rotation.x + 0.01f) {
            EXPECT_NEAR(GameLogic::deskCameraPos2screenPos(pinned)->y, 0, 0.5f) << frame;
        }
    }
    expectPose(play);
    EXPECT_EQ(roomGrey(), 100);

    table->takeFaPai({}, 40, 0);
    table->appearMammon(0x31, true, true);
    pass(0.5f);
    // The close-up looks down at 75 degrees, and 1.2 s later the camera must be back at the play
    // pose.
    EXPECT_NEAR(camera.getRotation3D().x, -75, 0.001f);
    pass(1.2f);
    expectPose(play);
}

TEST_F(TableTest, TheTableClockBlinksTheWindOfTheSeatOnTurnAndThePersonalOneWarns) {
    FakeJava java;
    std::vector<const Countdown*> clocks;
    std::vector<const Node*> winds;
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        if (const auto* clock = dynamic_cast<const Countdown*>(&node))
            clocks.push_back(clock);
        if (std::ranges::count(std::array{"dong", "nan", "xi", "bei"}, node.getName()) > 0)
            winds.push_back(&node);
        for (const Ref<Node>& child : node.getChildren())
            collect(*child);
    };
    collect(*table);
    // The code below indexes both lists, so a wrong count has to end the test here.
    ASSERT_EQ(clocks.size(), 2U);
    ASSERT_EQ(winds.size(), 4U);
    const auto shownWinds = [&] {
        std::vector<std::string> names;
        for (const Node* wind : winds)
            if (wind->isVisible())
                names.push_back(wind->getName());
        return names;
    };
    // The visible one of a clock's two labels, and whether it is the warning one.
    const auto reading = [](const Countdown& clock) {
        // The first label is the normal one and the second the warning, and the casts rely on both
        // being `BitmapLabel`.
        const auto& labels = clock.getChildren();
        const bool warning = labels[1]->isVisible();
        return std::pair(static_cast<const BitmapLabel&>(*labels[warning ? 1 : 0]).getString(), warning);
    };
    // The personal clock is the one in 2D.
    const bool personalFirst = clocks[0]->getCameraMask() == CameraFlag::kDefault;
    const Countdown& personalClock = *clocks[personalFirst ? 0 : 1];
    const Countdown& tableClock = *clocks[personalFirst ? 1 : 0];

    table->setEast(2);
    // Winds are counted from the east seat in the order dong, nan, xi, bei: with east at 2, seat 1
    // is (1 - 2 + 4) % 4 = 3, which is bei. Each start must also hide the wind shown before.
    for (const auto& [seat, wind] : {std::pair(0, "xi"), {3, "nan"}, {2, "dong"}, {1, "bei"}}) {
        table->startClock(seat, 15);
        EXPECT_THAT(shownWinds(), ElementsAre(wind)) << seat;
    }
    EXPECT_TRUE(tableClock.getParent()->isShown());
    EXPECT_EQ(reading(tableClock), std::pair(std::string("15"), false));
    // The table clock pads to two digits and has changed to its warning label by 3. The next 5 s
    // run past the end, where it must stay at 00.
    pass(12);
    EXPECT_EQ(reading(tableClock), std::pair(std::string("03"), true));
    pass(5);
    EXPECT_EQ(reading(tableClock), std::pair(std::string("00"), true));
    table->stopClock();
    EXPECT_THAT(shownWinds(), testing::IsEmpty());
    EXPECT_FALSE(tableClock.getChildren()[0]->isVisible() || tableClock.getChildren()[1]->isVisible());

    // Taken after the table clock has stopped, so that only the personal clock's beeps are
    // counted.
    const int soundsBefore = engine.audio.getPlayedCount();
    table->startPersonalClock(10);
    EXPECT_EQ(reading(personalClock), std::pair(std::string("10"), false));
    pass(12);
    EXPECT_EQ(reading(personalClock), std::pair(std::string("0"), true));
    EXPECT_EQ(engine.audio.getPlayedCount() - soundsBefore, 4) << "a beep at 3, 2, 1 and 0";
    EXPECT_THAT(java.calls, ElementsAre("doVibrator 200"));
}

TEST_F(TableTest, TilesFindTheirModelAndTheirAtlasCell) {
    // Models are card + 16 in the first three rows, as 0x29 = 41 gives 57, but not in the later
    // ones. Cells are 112.3 wide and 162 high, so rank 9 is at 3 + 8 * 112.3 = 901.4. 0x42 takes
    // the ninth cell of its row, which sends 0x43 to the start of the next. 0x55 shares the cell
    // of 0x11.
    const std::tuple<int, int, Vec2> cases[] = {
        {0x01, 17, {3, 187}},      {0x11, 33, {3, 25}},  {0x29, 57, {901.4f, 349}}, {0x37, 83, {676.8f, 511}},
        {0x42, 98, {901.4f, 511}}, {0x43, 99, {3, 673}}, {0x55, 114, {3, 25}},
    };
    for (const auto& [card, model, cell] : cases) {
        EXPECT_EQ(GameBaseMgr::getMahPath(card), mahModelDir + "mah_" + std::to_string(model) + ".c3b");
        EXPECT_NEAR(GameLogic::getMahTextureRect(card).x, cell.x, 0.01f) << card;
        EXPECT_EQ(GameLogic::getMahTextureRect(card).y, cell.y) << card;
    }
}

TEST(TingMarkers, SingleOutTheBetterDiscards) {
    using enum TingMarker;
    const auto markers = [](std::initializer_list<std::pair<int, int>> worthAndCopies) {
        std::vector<TingItem> items;
        // The second winning card has no copies left, so its multiplier of 99 must not count
        // towards the worth.
        for (const auto& [worth, copies] : worthAndCopies)
            items.push_back({.huCount = 2, .huCards = {1, 2}, .remain = {copies, 0}, .multiplier = {worth, 99}});
        return chooseTingMarkers(items);
    };
    // The third leads in both worth and copies, if only by ties, and takes the one marker. Where
    // no discard leads in both, the one with more tiles is marked; where the worth is equal, all
    // with the most tiles are; and where the copies are equal, none is.
    EXPECT_THAT(markers({{2, 5}, {1, 8}, {2, 8}}), ElementsAre(Plain, Plain, Best));
    EXPECT_THAT(markers({{2, 8}, {1, 9}}), ElementsAre(Plain, MostTiles));
    EXPECT_THAT(markers({{1, 4}, {1, 2}, {1, 4}}), ElementsAre(MostTiles, Plain, MostTiles));
    EXPECT_THAT(markers({{1, 4}, {2, 4}}), ElementsAre(Plain, Plain));
}

} // namespace

/*
 * Implements the steps from which the game tests are built: starting the program, entering a game,
 * stacking a deal, and acting for the player and the robots. The player acts by taps on the
 * screen, while robots act directly on the table. After deal the robots stand still, so a test has
 * to move them with robotDiscards, robotsPass or playRound. Many steps assert what they need, and
 * such a failure ends that step without ending the test that called it.
 */
#include "game/GameTest.h"

#include "client/scene/GameScene.h"
#include "engine/flat/Label.h"
#include "table/Direct.h"
#include "table/MahLayer.h"

#include <glm/geometric.hpp>

#include <algorithm>

using namespace playtest;
using namespace rules;
using engine::Vec2;

namespace {

constexpr float kDialogPopsIn = 0.5f;

/// Rewrites the deal, which the screen has not begun to show.
void stack(TableState& state, const TileSet& set, PerSeat<Cards> hands, const Cards& draws) {
    // Starts from the full set and takes out the named tiles, so a tile named too often fails
    // here. Going through the set copy by copy keeps equal tiles apart, and hands filled from the
    // end get mixed kinds.
    Cards rest;
    for (int copy = 0; copy < kCopiesPerKind; ++copy)
        for (int kind = 0; kind < set.kindCount(); ++kind)
            rest.push_back(set.SwitchToCardData(kind));
    for (const Cards& named : {hands[0], hands[1], hands[2], hands[3], draws})
        for (const int card : named) {
            const auto found = std::ranges::find(rest, card);
            ASSERT_NE(found, rest.end()) << "no copy left of " << card;
            rest.erase(found);
        }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Robots' hands are filled up to kHandSize. The player's already holds one tile more and
        // is left as named.
        for (; hands[seat].size() < kHandSize; rest.pop_back())
            hands[seat].push_back(rest.back());
        state.seats[seat].hand = set.SwitchToCardIndex(hands[seat]);
    }
    // The draws go on in reverse, so the first one named becomes the last element of the wall.
    rest.insert(rest.end(), draws.rbegin(), draws.rend());
    state.wall = Wall(rest);
    state.sendCard = state.offerCard = hands[kPlayerSeat].back();
}

} // namespace

void GameTest::launch() {
    // The previous run is judged before its driver goes, as its statistics go with it. The data
    // directory stays the same, so a new launch finds what the last one saved.
    if (driver)
        expectSoundRun();
    driver.reset();
    driver.emplace(Driver::Options{.width = 320, .height = 180, .dataDirectory = savedData.path});
}

void GameTest::expectSoundRun() {
    EXPECT_EQ(driver->stats().viewMismatches, expectedMismatches);
    EXPECT_THAT(driver->stats().missingAssets, ::testing::IsEmpty());
}

void GameTest::openRules(int gameId) {
    const auto cards = liveButtons();
    const auto card = std::ranges::find(cards, gameId, &engine::Node::getTag);
    ASSERT_NE(card, cards.end());
    tapAndWait(screenPositionOf(**card));
}

void GameTest::enter(int gameId, const CustomRule& rule) {
    global().openGame(gameId, rule);
    driver->wait(0.1f);
}

void GameTest::pressStart() {
    driver->tap({512, 200});
    ASSERT_TRUE(game().isHandRunning());
}

void GameTest::deal(const Deal& stacked) {
    pressStart();
    // The hand has started with a deal of its own, which is now overwritten in two places: the
    // table's state and the client's status. Both must agree on the hand, the tile drawn and the
    // action offered. The client keeps the last of the player's tiles apart as sendCard, so its
    // hand is one shorter.
    auto& state = const_cast<TableState&>(table().getState());
    PerSeat<Cards> hands;
    std::ranges::transform(stacked.hands, hands.begin(), tiles);
    ASSERT_EQ(hands[kPlayerSeat].size(), kHandSize + 1);
    stack(state, table().getLogic(), hands, tiles(stacked.draws));
    state.seats[kPlayerSeat].offeredAction = stacked.offer;

    auto& status = const_cast<GameBaseStatus&>(game().getStatus());
    status.handCards[kPlayerSeat].assign(hands[kPlayerSeat].begin(), hands[kPlayerSeat].end() - 1);
    status.sendCard = state.sendCard;
    status.actionMask = stacked.offer;
    CMD_S_TING_DATA hints{table().getLogic().GetTingDataEx(seat(kPlayerSeat).hand, {})};
    // Gives each awaited tile a count of one copy left where no count was set.
    for (TingOption& option : hints.options)
        option.remain.resize(option.huCard.size(), 1);
    game().onTingData(hints);

    global().getSelfPlayer().statOf(status.gameId).csw = 99; // On a winning run, the player's draws are left alone.
    game().setRobotStop(true);
    driver->wait(8);
}

void GameTest::tapTile(std::string_view name) {
    const auto& mahs = game().getGameScene().getMahLayer().getDirect(kLocalSeat).getRow().getMahs();
    const auto found = std::ranges::find(mahs, tile(name), &Mah::getValue);
    ASSERT_NE(found, mahs.end()) << name;
    driver->tap(**found);
}

void GameTest::discard(std::string_view name) {
    ASSERT_TRUE(driver->waitUntil([] { return game().getGameScene().getMahLayer().isCanTouchMah(); }, 3));
    // The first tap raises the tile and the second plays it.
    tapTile(name);
    tapTile(name);
    ASSERT_THAT(seat(kPlayerSeat).discards, ::testing::Contains(tile(name)));
    robotsPass();
}

void GameTest::claim(std::string_view button) {
    ASSERT_TRUE(driver->waitUntil([button] { return findNode(button) != nullptr; }, 2)) << button;
    driver->tap(*findNode(button));
}

void GameTest::press(std::string_view key) {
    ASSERT_TRUE(driver->press(tr(key))) << key;
    driver->wait(kDialogPopsIn);
}

void GameTest::choose(std::string_view key) {
    const auto labels = findAll<engine::Label>();
    const auto option = std::ranges::find(labels, tr(key), &engine::Label::getString);
    ASSERT_NE(option, labels.end()) << key;
    driver->tap(**option);
}

void GameTest::tapAndWait(Vec2 position) {
    driver->tap(position);
    driver->wait(kDialogPopsIn);
}

void GameTest::chooseFromMenu(MenuItem item) {
    // Entries are 72 apart, so item 0 is at height 476 and item 2 at 332. If no live button lies
    // within 9 units of the place, the menu is closed and is opened first.
    const Vec2 place{988, 476 - 72 * static_cast<int>(item)};
    const auto isThere = [place](const engine::Node* node) {
        return glm::distance(screenPositionOf(*node), place) < 9;
    };
    if (std::ranges::none_of(liveButtons(), isThere))
        tapAndWait({988, 542});
    tapAndWait(place);
}

void GameTest::robotDiscards() {
    const TableState& state = table().getState();
    ASSERT_GT(state.currentSeat, kPlayerSeat);
    // An offer has to be turned down before the robot can discard. It then throws the tile it has
    // just drawn, so its stacked hand stays as it was.
    if (seat(state.currentSeat).offeredAction != 0)
        table().onUserOperateCard(state.currentSeat, {ActionCode::Pass});
    table().onUserOutCard(state.currentSeat, {state.sendCard});
}

void GameTest::robotsPass() {
    for (int robot = 1; robot < kSeatCount; ++robot)
        if (table().getState().currentSeat == kNoSeat)
            table().onUserOperateCard(robot, {ActionCode::Pass});
}

void GameTest::playRound() {
    // A failed assertion in robotDiscards merely returns from it, so the loop checks for one
    // itself, or it could go round forever.
    while (table().isRunning() && table().getState().currentSeat > kPlayerSeat && !HasFatalFailure()) {
        driver->wait(1);
        robotDiscards();
        robotsPass();
    }
    driver->wait(0.6f);
}

bool GameTest::shows(std::string_view text) {
    return std::ranges::count(shownTexts(), text) > 0;
}

bool GameTest::waitForDialog(std::string_view name, float seconds) {
    return driver->waitUntil([name] { return findNode(name) != nullptr; }, seconds);
}

bool GameTest::playOutHand() {
    // False means that the hand was still running after 200 seconds.
    return driver->waitUntil([] { return !game().isHandRunning(); }, 200);
}

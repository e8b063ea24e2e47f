#pragma once

#include "app/GlobalMgr.h"
#include "client/GameMgr.h"
#include "playtest/Driver.h"
#include "rules/Notation.h"

#include <gmock/gmock.h>

using rules::testing::tile;
using rules::testing::tiles;

/// The whole game, played by touch. Every test also insists that the screen matched the table and missed no asset.
class GameTest : public testing::Test {
protected:
    static constexpr rules::CustomRule kPlainRule{.maiMaMode = rules::MaiMaMode::None,
                                                  .magicMode = rules::MagicMode::None};
    /// Ready for nothing, and offered nothing. Its last tile is the drawn one.
    static constexpr std::string_view kIdleHand = "147s 258p 9s ESWN FP 3p";

    /// A hand in which the player is banker. What is left unsaid is filled up with the other tiles.
    struct Deal {
        /// Of the player's fourteen tiles, the last is the drawn one.
        rules::PerSeat<std::string_view> hands;
        /// The next tiles of the wall, first to last.
        std::string_view draws;
        int offer = 0;
    };

    GameTest() { launch(); }
    void TearDown() override { expectSoundRun(); }

    /// Starts the program, or starts it again on what it has saved.
    void launch();
    /// Presses a lobby card.
    void openRules(int gameId);
    /// Goes straight to a table.
    void enter(int gameId, const rules::CustomRule& rule = kPlainRule);
    void pressStart();
    /// Presses Start with the tiles stacked, and waits for the deal. The robots then only move when they are told to.
    void deal(const Deal& stacked);

    // The player

    void tapTile(std::string_view name);
    /// Two taps, after which the robots decline to claim.
    void discard(std::string_view name);
    /// "pass", "chow", "pung", "kong" or "win".
    void claim(std::string_view button);
    /// By the language key of a button's caption, or of an option.
    void press(std::string_view key);
    void choose(std::string_view key);
    void tapAndWait(engine::Vec2 position);
    enum class MenuItem { Settings, Help, Exit };
    void chooseFromMenu(MenuItem item);

    // The robots

    /// The robot on turn throws the tile that it has drawn. The other robots have yet to answer.
    void robotDiscards();
    void robotsPass();
    /// Every robot draws and throws, until the player is on turn or is offered a claim.
    void playRound();

    // What there is to see

    static client::GameMgr& game() { return *client::GameMgr::getInstance(); }
    static rules::GameServer& table() { return const_cast<rules::GameServer&>(game().getGameServer()); }
    static const rules::SeatState& seat(int number) { return table().getState().seats[number]; }
    static GlobalMgr& global() { return GlobalMgr::getInstance(); }
    static bool shows(std::string_view text);
    std::vector<std::string> dialogs() const { return driver->stats().dialogs; }
    bool waitForDialog(std::string_view name, float seconds = 15);
    bool playOutHand();

    playtest::ScratchDirectory savedData;
    std::optional<playtest::Driver> driver;
    int expectedMismatches = 0;

private:
    void expectSoundRun();
};

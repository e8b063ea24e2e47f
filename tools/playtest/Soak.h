#pragma once

#include "playtest/Monkey.h"
#include "rules/CustomRule.h"

#include <string>
#include <vector>

namespace playtest {

/// What a soak went through. Times are seconds of the game's.
struct SoakReport {
    /// One line.
    std::string toJson() const;

    int gameId = 0;
    double secondsAtTable = 0;
    /// Of those, the ones with a hand running and no dialog open.
    double secondsInPlay = 0;
    int hands = 0;
    int backgroundTrips = 0;
    int framesDrawn = 0;
    int lobbyNodes = 0;
    /// At each return to the lobby.
    std::vector<std::size_t> heapKilobytes;
};

/// Keeps the monkey at one variant's table, visit after visit, under random rules and with props in stock, and does to
/// the game what a day does: fingers that linger, a player who looks away, slow frames, trips to the background.
class Soak {
public:
    Soak(Driver& driver, int gameId, unsigned seed);

    /// Goes on until hands have been in play for that long. Throws a `std::runtime_error` at a stalled table, a view
    /// mismatch, a missing asset, or nodes or memory that pile up.
    SoakReport run(float secondsInPlay);

private:
    void visitTable(double untilSecondsInPlay);
    void visitLobby();
    rules::CustomRule randomRule();

    void act();
    void lookAway();
    void linger();
    void goToBackground();

    /// Books the frames since the last call, and sees that the table has not stood still for too long.
    void keepWatch();
    void checkLobby();
    void checkHeap() const;
    void require(bool sound, std::string_view fault) const;

    Driver& driver;
    Monkey monkey;
    SoakReport report;
    std::int64_t watchedFrames = 0;
    std::size_t lastProgress = 0;
    double secondsStill = 0;
    double secondsStillInPlay = 0;
};

} // namespace playtest

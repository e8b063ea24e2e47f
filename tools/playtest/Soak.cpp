#include "playtest/Soak.h"

#include "app/GlobalMgr.h"
#include "client/GameMgr.h"
#include "dialogs/Dialog.h"
#include "playtest/AllocationCount.h"
#include "playtest/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace playtest {

namespace {

constexpr float kLongestVisit = 400;
constexpr float kLobbySeconds = 5;
constexpr float kLongestAbsence = 40;
constexpr float kLongestTouch = 3;
/// The longest that a running hand rightly stands still is its deal. Between hands it takes the monkey to go on.
constexpr double kStalledHandSeconds = 25;
constexpr double kStalledTableSeconds = 300;
/// Mesa keeps what it compiles for each new mix of state that it meets, and a soak of a few hundred visits lifts the
/// heap by up to half a megabyte at many of them before it levels off. A leaked scene or set of pictures is several
/// megabytes.
constexpr double kLeakKilobytesPerVisit = 512;
constexpr std::size_t kVisitsToTellALeak = 16;

bool isDialogOpen() {
    return !findAll<Dialog>().empty();
}

bool isInPlay() {
    const client::GameMgr* game = client::GameMgr::getInstance();
    return game && game->isHandRunning() && !isDialogOpen();
}

/// A figure that changes with every move of a hand.
std::size_t progressOf(const client::GameMgr& game) {
    std::size_t progress = game.isHandRunning();
    for (const rules::SeatState& seat : game.getGameServer().getState().seats)
        progress = progress * 256 + seat.discards.size() * 5 + seat.weaveItems.size();
    return progress;
}

void stockProps() {
    GlobalMgr& global = GlobalMgr::getInstance();
    for (const PropType type : {PropType::ChangeOneCard, PropType::ChangeAllCard, PropType::LookOtherCard})
        if (global.getPropNum(type) == 0)
            global.onAdvertResult(AdvertCode::kWatched, AdvertType::FreeProp, type, 0);
}

} // namespace

std::string SoakReport::toJson() const {
    return fmt::format(R"({{"gameId":{},"secondsAtTable":{:.0f},"secondsInPlay":{:.0f},"hands":{},)"
                       R"("backgroundTrips":{},"framesDrawn":{},"lobbyVisits":{},"lobbyNodes":{},)"
                       R"("heapKilobytes":{{"halfway":{},"last":{}}}}})",
                       gameId, secondsAtTable, secondsInPlay, hands, backgroundTrips, framesDrawn, heapKilobytes.size(),
                       lobbyNodes, heapKilobytes.at(heapKilobytes.size() / 2), heapKilobytes.back());
}

Soak::Soak(Driver& driver, int gameId, unsigned seed) : driver(driver), monkey(seed), report{.gameId = gameId} {}

SoakReport Soak::run(float secondsInPlay) {
    checkLobby();
    while (report.secondsInPlay < secondsInPlay) {
        visitLobby();
        visitTable(std::min<double>(secondsInPlay, report.secondsInPlay + monkey.fraction() * kLongestVisit));
        checkLobby();
    }
    checkHeap();
    return report;
}

void Soak::visitLobby() {
    driver.monkey(kLobbySeconds, monkey.below(1'000'000));
    driver.type("麻将 ok");
    driver.draw();
}

void Soak::visitTable(double untilSecondsInPlay) {
    GlobalMgr& global = GlobalMgr::getInstance();
    if (global.getCurrentGameMgr()) // The monkey has found a table of its own.
        global.backToLobby();
    stockProps();
    global.openGame(report.gameId, randomRule());
    require(global.getCurrentGameMgr(), "there is no such game");
    driver.wait(0.1f);

    const int handsBefore = driver.getProbe().getHandsFinished();
    watchedFrames = driver.getFrameCount();
    secondsStill = secondsStillInPlay = 0;
    // No player can leave from under a dialog.
    while (global.getCurrentGameMgr() && (report.secondsInPlay < untilSecondsInPlay || isDialogOpen())) {
        act();
        keepWatch();
    }
    report.hands += driver.getProbe().getHandsFinished() - handsBefore;
}

rules::CustomRule Soak::randomRule() {
    return {.cellMode = 1 + monkey.below(2),
            .maiMaMode = 1 + monkey.below(7),
            .magicMode = 1 + monkey.below(4),
            .maiMaPaiMode = 1 + monkey.below(2),
            .jiHuDianPao = monkey.oneIn(2),
            .siGuiHuPai = monkey.oneIn(2),
            .yiPaoDuoXiang = monkey.oneIn(2),
            .huan3Zhang = monkey.oneIn(2)};
}

void Soak::act() {
    if (monkey.oneIn(200)) {
        driver.draw();
        ++report.framesDrawn;
    }
    if (monkey.oneIn(50))
        Director::get().step(monkey.fraction()); // A slow frame.
    if (monkey.oneIn(findNode("Interlude") ? 15 : 200))
        goToBackground();
    else if (monkey.oneIn(300))
        lookAway();
    else if (monkey.oneIn(20))
        linger();
    else if (isInPlay() && !monkey.oneIn(20)) // Left to itself, it would spend its time in the dialogs.
        monkey.play(driver);
    else
        monkey.act(driver);
}

void Soak::lookAway() {
    for (int left = std::ceil(monkey.fraction() * kLongestAbsence); left > 0; --left) {
        driver.wait(1);
        keepWatch();
    }
}

/// The table moves on under the finger.
void Soak::linger() {
    Vec2 finger = monkey.aim(driver);
    driver.touch(TouchPhase::Began, finger);
    for (int moves = monkey.below(3); moves >= 0; --moves) {
        driver.wait(monkey.fraction() * kLongestTouch / 3);
        if (moves > 0)
            driver.touch(TouchPhase::Moved, finger = monkey.anywhere());
    }
    if (monkey.oneIn(4))
        goToBackground();
    driver.touch(TouchPhase::Ended, finger);
}

void Soak::goToBackground() {
    keepWatch();
    driver.background();
    driver.tap(monkey.aim(driver));
    driver.wait(monkey.fraction());
    driver.foreground();
    watchedFrames = driver.getFrameCount();
    ++report.backgroundTrips;
}

void Soak::keepWatch() {
    const std::int64_t frames = driver.getFrameCount() - std::exchange(watchedFrames, driver.getFrameCount());
    const double seconds = static_cast<double>(frames) / Driver::kFramesPerSecond;
    const client::GameMgr* game = client::GameMgr::getInstance();
    if (!game)
        return;
    const bool inPlay = isInPlay();
    report.secondsAtTable += seconds;
    report.secondsInPlay += inPlay ? seconds : 0;

    // A dialog may hold the hand up.
    const bool moved = std::exchange(lastProgress, progressOf(*game)) != progressOf(*game);
    secondsStill = moved ? 0 : secondsStill + seconds;
    secondsStillInPlay = moved || !inPlay ? 0 : secondsStillInPlay + seconds;
    require(secondsStillInPlay < kStalledHandSeconds, "the hand has stalled");
    require(secondsStill < kStalledTableSeconds, "the monkey finds no way on");
    require(driver.getProbe().getViewMismatches() == 0, "the view differs from the table");
}

void Soak::checkLobby() {
    // A lobby may open with the rating prompt, which the next one will not repeat.
    do {
        GlobalMgr::getInstance().backToLobby();
        driver.wait(1);
    } while (isDialogOpen());
    driver.draw();

    const Stats stats = driver.stats();
    if (report.heapKilobytes.empty())
        report.lobbyNodes = stats.nodes;
    report.heapKilobytes.push_back(heapBytes() / 1024);
    require(stats.nodes == report.lobbyNodes, "the number of nodes in the lobby has changed");
    require(stats.missingAssets.empty(), "an asset is missing");
}

// Pictures, sounds and shaders are cached as they are first met, which lifts the heap by fits and starts and ever more
// rarely. A leak lifts it at nearly every visit.
void Soak::checkHeap() const {
    const auto& heap = report.heapKilobytes;
    if (heap.size() <= kVisitsToTellALeak)
        return;
    Series growth;
    for (std::size_t visit = heap.size() / 2; visit < heap.size(); ++visit)
        growth.add(static_cast<double>(heap[visit]) - static_cast<double>(heap[visit - 1]));
    require(growth.percentile(0.25) < kLeakKilobytesPerVisit, "the heap keeps growing");
}

void Soak::require(bool sound, std::string_view fault) const {
    if (!sound)
        throw std::runtime_error(fmt::format("Frame {}: {}\n{}\n{}", driver.getFrameCount(), fault,
                                             driver.stats().toJson(), report.toJson()));
}

} // namespace playtest

/*
 * Stages the deal as one timed sequence whose steps fetch tiles, dice and seats from the game when
 * they run, not when the sequence is built. The wild-tile branch is the exception: it is chosen
 * from the custom rule while the timeline is put together, so the rule must be known by then. The
 * steps capture this object, which has to stay alive until they have run.
 */
#include "client/scene/HandOpening.h"

#include "client/GameMgr.h"
#include "client/hud/GameUILayer.h"
#include "table/MahLayer.h"

using namespace engine;
using rules::MagicMode;

namespace client {

Action HandOpening::timeline() {
    return sequence(after(0.6f, [this] { table.appearWall(); }),   //
                    after(1.4f, [this] { openingAnimStep(); }),    //
                    after(0.5f, [this] { rollDiceStep(); }),       //
                    after(1.9f, [this] { onGameFaPai(); }),        //
                    after(1.6f, [this] { drawBankerTileStep(); }), //
                    wildTileTimeline(),                            //
                    after(0.3f, [this] { arrangeDealtHandStep(); }));
}

// A turned-up tile adds 4.0 s to the opening (0.5 + 1.5 + 2.0) and a dragon 0.8 s; other modes
// only pause for 0.5 s.
Action HandOpening::wildTileTimeline() {
    switch (game.getCustomRule().magicMode) {
    case MagicMode::TurnedUp:
        return sequence(after(0.5f, [this] { revealFlippedWildStep(); }), //
                        after(1.5f, [this] { showWildInfoStep(); }),      //
                        after(2.0f, [this] { flyFlippedWildStep(); }));
    case MagicMode::RedDragon:
    case MagicMode::WhiteDragon: return after(0.8f, [this] { flyFixedWildStep(); });
    default: return delay(0.5f);
    }
}

void HandOpening::openingAnimStep() {
    display.showKaijuAni();
    table.moveCamera2Game();
}

void HandOpening::rollDiceStep() {
    const GameBaseStatus& status = game.getStatus();
    table.takeDice(game.getLocalBackerSeat(), std::span(status.dice).first(status.diceCount));
}

void HandOpening::onGameFaPai() {
    const GameBaseStatus& status = game.getStatus();
    table.takeFaPai(status.handCards, status.wallStartIndex, game.getLocalBackerSeat());
    display.refreshLeftMahNum(true);
}

void HandOpening::drawBankerTileStep() {
    const GameBaseStatus& status = game.getStatus();
    table.takeOneMah(status.currentSeat, status.sendCard, MahLayer::WallEnd::Front, DrawStyle::Plain);
}

void HandOpening::revealFlippedWildStep() {
    // Must come first: the indicator is read on the next line, and the later steps read the wild
    // tile itself.
    game.createMammon();
    table.appearMammon(game.getMammonIndicator(), true, true);
}

void HandOpening::showWildInfoStep() {
    display.showFanGuiAni(game.getMammonIndicator(), game.getMammon());
}

void HandOpening::flyFlippedWildStep() {
    table.removeWallMammon();
    display.showFlyMommonAni(game.getMammon());
}

void HandOpening::flyFixedWildStep() {
    game.createMammon();
    display.showFlyMommonAni(game.getMammon());
}

void HandOpening::arrangeDealtHandStep() {
    // By now the wild tile has been made in the modes that stage one, and the sort precedes the
    // display, which reads the hand from the status.
    game.sortMyMah();
    showDealtHand(DrawStyle::Still);
}

void HandOpening::showDealtHand(DrawStyle fourteenth) {
    const GameBaseStatus& status = game.getStatus();
    table.takeFaPaiArrange(kLocalSeat, status.handCards[kLocalSeat]);
    // In the timeline this tile has already left the wall in drawBankerTileStep, so here it is
    // placed without taking one from either end.
    if (status.currentSeat == kLocalSeat)
        table.takeOneMah(kLocalSeat, status.sendCard, MahLayer::WallEnd::None, fourteenth);
}

} // namespace client

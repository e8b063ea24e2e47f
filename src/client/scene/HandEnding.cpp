/*
 * Plays out a finished hand from its conclusion record, which it keeps as its own constant copy.
 * Control splits on whether anyone won: a draw shows its banner after a pause, while a win shows
 * banners at once and then goes through hands, horses and scores, and both finish at the result
 * screen. The timed steps capture this object, so it must outlive the action that begin returns.
 */
#include "client/scene/HandEnding.h"

#include "app/MusicMgr.h"
#include "client/GameMgr.h"
#include "client/Layout.h"
#include "client/Outcome.h"
#include "client/hud/GameUILayer.h"
#include "client/result/MaiMaLayer.h"
#include "client/result/MaiMaSJLayer.h"
#include "client/result/ResultLayer.h"
#include "client/scene/GameScene.h"
#include "table/MahLayer.h"

using namespace engine;
using namespace rules;

namespace client {

// The winners are read from the member because the parameter has been moved from by then, which
// relies on record being declared before winners.
HandEnding::HandEnding(GameMgr& game, GameScene& scene, CMD_S_GameConclude conclusion)
    : game(game), scene(scene), table(scene.getMahLayer()), display(scene.getUILayer()), record(std::move(conclusion)),
      winners(winnersOf(record)) {}

Action HandEnding::begin() {
    return winners.empty() ? beginDraw() : beginWin();
}

Action HandEnding::beginDraw() {
    display.refreshPlayerCoin(); // The step that would have shown a last kong's payment has just been cancelled.
    return sequence(after(1.5f, [this] { display.showHZMAni(kNoSeat, true); }), //
                    after(1.8f, [this] { laydownOthersStep(); }),               //
                    after(2.0f, [this] { openResultStep(); }));
}

Action HandEnding::beginWin() {
    // With winners {2} and provider 2 the win is self-drawn; with winners {1, 3} and provider 0 it
    // is not, and seat 0's tile is marked below.
    const bool selfDrawn = winners.front() == record.providerSeat;
    for (const int winner : winners)
        display.showHZMAni(winner, selfDrawn);
    if (!selfDrawn) {
        const bool robbedKong = record.huRight[winners.front()] & game.getVariant().winNames.qiangGangHu;
        table.showHuDiscardCard(record.providerSeat, record.huCard, robbedKong);
    }
    // Each delay counts from the step before. Without horses the winning hands are shown at 0.5 s
    // and laid down at 1.4, the others at 1.9, the scores at 2.9 and the result at 4.2.
    return sequence(after(0.5f, [this] { showWinnerHandsStep(); }),       //
                    after(0.9f, [this] { laydownWinnerHandsStep(); }),    //
                    after(0.5f, [this] { laydownOthersStep(); }),         //
                    call([this] { openHorseDialog(); }),                  //
                    after(horseDelay(), [this] { concludeScoreStep(); }), //
                    after(1.3f, [this] { openResultStep(); }));
}

// The same value is the lifetime of the horse dialog, so the scores appear as it goes. The cases
// must be tested in the same order as in openHorseDialog.
float HandEnding::horseDelay() const {
    if (record.seatMaiMaCount > 0)
        return 3.5f;
    return record.maiMaCards.empty() ? 1.0f : MaiMaLayer::duration(record.maiMaCards.size()) + 1.5f;
}

void HandEnding::showWinnerHandsStep() {
    for (const int winner : winners)
        table.userShowHuCard(winner, winningHand(record, winner));
}

void HandEnding::laydownWinnerHandsStep() {
    for (const int winner : winners)
        layDown(winner, winningHand(record, winner), true);
}

void HandEnding::laydownOthersStep() {
    // A seat marked Hu is passed over, so that its plain hand cards do not replace the winning
    // hand laid down before.
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (record.huKind[seat] != ActionCode::Hu)
            layDown(seat, record.handCards[seat], false);
}

void HandEnding::layDown(int seat, const Cards& cards, bool shown) {
    table.tanPai(seat, cards, shown);
    if (!record.anGangCards[seat].empty())
        table.tanPaiAnGang(seat, record.anGangCards[seat]);
}

void HandEnding::openHorseDialog() {
    Ref<Node> dialog;
    if (record.seatMaiMaCount > 0)
        dialog = create<MaiMaSJLayer>(record);
    else if (!record.maiMaCards.empty())
        dialog = create<MaiMaLayer>(game.getVariant(), record);
    if (dialog)
        scene.add(dialog, kTopmost).run(after(horseDelay(), removeSelf()));
}

void HandEnding::concludeScoreStep() {
    for (int seat = 0; seat < kSeatCount; ++seat)
        display.showScoreAni(seat, record.gameScore[seat]);
    display.refreshPlayerCoin();
    playSound("roulette_tally");
}

void HandEnding::openResultStep() {
    scene.add(create<ResultLayer>(game, record), kTopmost);
}

} // namespace client

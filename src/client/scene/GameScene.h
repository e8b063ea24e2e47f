#pragma once

#include "client/scene/HandEnding.h"
#include "client/scene/HandOpening.h"
#include "engine/scene/Layer.h"
#include "table/TingItem.h"

class ButtonLayer;

namespace client {

/// The play screen: the 3D table, the claim buttons and the heads-up display. The controller hands it each event
/// after updating the status, and it stages the event at once or in timed steps.
class GameScene : public engine::Layer {
public:
    bool init(GameMgr& controller);

    MahLayer& getMahLayer() const { return *mahLayer; }
    GameUILayer& getUILayer() const { return *uiLayer; }
    /// False from the start of a hand until its deal has been shown.
    bool hasPlayBegun() const { return playBegun; }

    void onGameStart();
    void onUserSendCard(const rules::CMD_S_SendCard& record);
    void onUserOutCard(const rules::CMD_S_OutCard& record);
    void onOperateNotify(const rules::CMD_S_OperateNotify& record);
    void onUserOperateCard(const rules::CMD_S_OperateResult& record);
    void onGangResult(const rules::CMD_S_GangResult& record);
    void onTingData(std::vector<TingItem> items);
    void onChangeOneCard();
    void onChangeAllCard();
    /// Cancels every step that is still waiting.
    void onGameConclude(const rules::CMD_S_GameConclude& record);

    /// Closes the dialogs in which a change of one tile was asked for.
    void usePropChangeOneCard();
    /// The two halves of the change-all-tiles prop, which no variant offers at present: ask for new tiles; play on.
    void onUseChangeAllCardCb1();
    void onUseChangeAllCardCb2();

protected:
    /// What follows the deal.
    virtual void beginPlayStep();
    /// Forgets the ready-hand hints, shown or waiting.
    void dropTingData();

private:
    /// A row that is yet to be closed after its seat's discard.
    struct OpenRow {
        Cards cards;
        int discardNumber;
    };

    /// Writes the variant's name on the felt.
    virtual void addDeskTitle();

    void addDeskStake();
    void startTurnClocks(int seat);
    void stopClocks();
    void showOwnTurnOffer();
    void showTingTipStep();
    /// Does nothing unless the row is open. Play may outrun the throw, so whatever else changes a row calls it first.
    void arrangeAfterDiscardStep(int seat);
    void gangScoreStep(const rules::Scores& scores);

    GameMgr* game = nullptr;
    /// Runs every timed step, so that the end of a hand can cancel them all.
    engine::Node* actionRunner = nullptr;
    MahLayer* mahLayer = nullptr;
    GameUILayer* uiLayer = nullptr;
    ButtonLayer* buttonLayer = nullptr;

    std::optional<HandOpening> opening;
    std::optional<HandEnding> ending;
    bool playBegun = false;
    std::vector<TingItem> pendingTingData;
    rules::PerSeat<std::optional<OpenRow>> openRows;
    int discardCount = 0;
};

} // namespace client

#pragma once

#include "app/Profile.h"
#include "client/VariantSettings.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Scheduler.h"
#include "rules/GameServer.h"
#include "table/GameBaseMgr.h"

namespace client {

class GameScene;

/// The controller of the running variant. It owns the table, mirrors the hand for the screens, relays what the player
/// does and books the results.
///
/// Calls nest: a request enters the table, whose records reach the receivers here before the request returns.
class GameMgr : public GameBaseMgr, public rules::TableListener {
public:
    ~GameMgr() override;
    /// Null in the lobby.
    static GameMgr* getInstance() { return static_cast<GameMgr*>(GameBaseMgr::getInstance()); }

    /// Sets the table up and shows it in place of the running scene. Nothing is dealt yet.
    void init(const rules::CustomRule& rule);
    /// Deals a hand.
    void startGame();
    /// Makes the hand's wild tile known, once the deal has shown it.
    void createMammon();
    void sortMyMah() { sortMah(status.handCards[kLocalSeat]); }

    const VariantTraits& getVariant() const { return variant; }
    const rules::CustomRule& getCustomRule() const { return gameServer->getCustomRule(); }
    /// The real table, hidden tiles and all: for checks and tests, never for the screens.
    const rules::GameServer& getGameServer() const { return *gameServer; }
    GameScene& getGameScene() const { return *gameScene; }
    bool isHandRunning() const { return tableClock != nullptr; }
    std::int64_t getPlayerCoin(int seat) const { return getPlayerData(seat)->coin; }
    /// For how many hands in a row the banker has kept the bank.
    int getBankerNum() const { return bankerNum; }
    /// The turned-up tile and the wild one; 0 until `createMammon`, or when the hand has none.
    int getMammonIndicator() const { return mammonIndicator; }
    int getMammon() const { return status.mammonCards.empty() ? rules::kNoCard : status.mammonCards.front(); }
    /// The seconds on the clocks.
    int getTimeOutCard() const { return getCustomRule().timeOutCard; }
    int getTimeOperateCard() const { return getCustomRule().timeOperateCard; }

    /// A `DubType`. A change is saved at once.
    int getDubType() const { return dubType; }
    void setDubType(int type);
    /// The robots keep their pace, whatever the speed.
    void setRobotSpeed(int speed) override;
    void setRobotStop(bool stop) { gameServer->setRobotStop(stop); }

    // The player

    void outCard(int card) override;
    void getGangList(Cards& out) override;
    /// Drops an action that is not on offer.
    void operateCard(int code, int card) override;
    void fellMah(int card) override;
    /// The wild tiles first, the others ascending.
    void sortMah(Cards& cards) override;

    // Props, each spent only when it takes effect

    /// A refusal shows a tip that says why.
    bool isCanUseProp(PropType type) const;
    /// Trades a tile of the hand for one of the wall.
    void changeOneCard(int handCard, int targetCard);
    void changeAllCard();
    /// Fills in the hands of seats 1 to 3. Only the first look of a hand costs a prop.
    void lookOtherCard(std::vector<Cards>& hands);

    // The table's records

    const PlayerData& getLocalPlayer() const override { return *getPlayerData(kLocalSeat); }
    void onGameStart(const rules::CMD_S_GameStart& record) override;
    void onUserSendCard(const rules::CMD_S_SendCard& record) override;
    void onUserOutCard(const rules::CMD_S_OutCard& record) override;
    void onOperateNotify(const rules::CMD_S_OperateNotify& record) override;
    void onUserOperateCard(const rules::CMD_S_OperateResult& record) override;
    void onGangResult(const rules::CMD_S_GangResult& record) override;
    void onTingData(const rules::CMD_S_TING_DATA& record) override;
    void onChangeOneCard(const rules::CMD_S_ChangeOneCard& record) override;
    void onChangeAllCard(const rules::CMD_S_ChangeAllCard& record) override;
    void onGameConclude(const rules::CMD_S_GameConclude& record) override;

protected:
    using MakeServer = std::unique_ptr<rules::GameServer> (*)(rules::TableListener&);
    template <class Server>
    static std::unique_ptr<rules::GameServer> makeServer(rules::TableListener& listener) {
        return std::make_unique<Server>(listener);
    }

    GameMgr(const VariantTraits& variant, MakeServer makeServer);

    /// The language key of the reason why no tile can be changed in the running hand just now; empty when one can.
    virtual std::string_view whyNoChange() const;

    const std::unique_ptr<rules::GameServer> gameServer;

private:
    virtual engine::Ref<GameScene> createGameScene();

    void loadData();
    void resetGameData();
    std::string_view whyNoProp(PropType type) const;
    void playCardMusic(int seat, int card) const;
    void playOperateMusic(int seat, int code, bool selfDrawn) const;
    void bookResult(const rules::CMD_S_GameConclude& record, const std::vector<int>& winners);
    void passBank(int nextBankerSeat);

    const VariantTraits& variant;
    const VariantSettings settings;
    GameScene* gameScene = nullptr;
    /// Drives the table for exactly as long as a hand runs.
    engine::Subscription tableClock;
    rules::CMD_S_GameStart lastGameStart;
    int mammonIndicator = rules::kNoCard;
    int bankerNum = 0;
    int dubType = 0;
};

} // namespace client

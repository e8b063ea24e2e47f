#pragma once

#include "app/RunningGame.h"
#include "table/GameBaseStatus.h"

/// The running variant, as the table view knows it. It is the current instance for as long as it lives.
///
/// `danFang` says that the tile in question stands apart from the sorted hand, just drawn or received.
class GameBaseMgr : public RunningGame {
public:
    GameBaseMgr();
    GameBaseMgr(const GameBaseMgr&) = delete;
    GameBaseMgr& operator=(const GameBaseMgr&) = delete;
    ~GameBaseMgr() override;

    /// Null in the lobby.
    static GameBaseMgr* getInstance();
    static void setInstance(GameBaseMgr* instance);
    /// The model file of a tile; the back for a value that has none.
    static std::string getMahPath(int card);

    /// Hands the local player's discard to the table.
    virtual void outCard(int card) = 0;
    /// Lists the kongs that the local player may declare now.
    virtual void getGangList(Cards& out) = 0;
    /// Hands the local player's answer or own-turn action to the table.
    virtual void operateCard(int code, int card) = 0;
    /// A tile of the local hand was raised; 0 when all were lowered.
    virtual void fellMah(int card) = 0;
    /// Sorts a hand into the order in which it is shown.
    virtual void sortMah(Cards& cards) = 0;

    const GameBaseStatus& getStatus() const { return status; }
    int getCurrGameId() const override { return status.gameId; }
    PlayerData* getPlayerData(int seat) const override { return status.playerData[seat]; }
    /// The local player always sits at seat 0, so seats are shown where they are.
    virtual int getLocalSeat(int seat) const { return seat; }
    int getLocalBackerSeat() const { return getLocalSeat(status.bankerSeat); }
    virtual bool isMammon(int card) const;
    const std::string& getMammonImage() const { return status.mammonImage; }
    /// Whether the local player may discard the tile now. Refusing a wild tile shows a tip.
    virtual bool isCanOutCard(int card, bool danFang) const;
    virtual bool isLimitCard(int card, bool danFang) const;
    /// Whether the tile may not be given away in an exchange.
    virtual bool isLimitChangeCard(int /*card*/, bool /*danFang*/) const { return false; }

protected:
    GameBaseStatus status;
};

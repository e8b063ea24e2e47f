#pragma once

#include "rules/CustomRule.h"
#include "rules/PlayerHelp.h"
#include "rules/ServerLogic.h"
#include "rules/TableListener.h"
#include "rules/TableState.h"

#include <memory>

namespace rules {

class GameBot;

/// A variant's bits for the rights that come from the course of a hand, not from its tiles; 0 where it has none.
struct SituationRights {
    CChiHuRight tianHu = 0;
    CChiHuRight diHu = 0;
    CChiHuRight gangShangHua = 0;
    CChiHuRight qiangGangHu = 0;
    CChiHuRight haiDiLaoYue = 0;
};

/// The ways in which the variants' tables differ that are mere data.
struct TableTraits {
    int gameId = 0;
    int deadWall = 0; ///< the tiles that are never drawn
    HelpThresholds help;
    SituationRights rights;
    /// The rights of a hand that needs the jiHuDianPao option to win on a discard.
    CChiHuRight basicHand = 0;
    /// Without this a seat wins only on its own draw or by robbing a kong, and never beside another.
    bool winsOnDiscard = false;
    /// On its own turn a seat that asks for anything but a kong, a win or a pass loses its offer.
    bool strayCodeClearsOffer = false;
    /// Whoever fed a kong pays alone for a win on its replacement tile.
    bool kongFeederPaysWin = false;
    bool horsesFromWall = true; ///< the maiMaPaiMode option is heeded
    /// The spare set is shuffled after every win, also when the horses come from the wall.
    bool alwaysShufflesHorses = false;
};

/// The table: it owns the tiles, runs a hand from the shuffle to the score and tells its listener what happens.
///
/// A request that does not fit the state of the hand is ignored without a word. The robot driver acts for whichever
/// seat the table waits on, the player's too, so the player takes part by acting first.
class GameServer {
public:
    virtual ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    void setCustomRule(const CustomRule& rule) { customRule = rule; }
    void setRobotConfig(const RobotConfig& config) { robotConfig = config; }
    /// Names the banker of the next hand.
    void setBanker(int seat);
    /// Stops or restarts the robots' clock. A new hand restarts it.
    void setRobotStop(bool stop) { robotStop = stop; }

    /// Shuffles and deals a new hand.
    void onGameStart();
    /// Advances the robots' clock; true if a decision fell due. Does nothing between hands.
    bool update(float dt);

    /// A seat discards.
    void onUserOutCard(int seat, const CMD_C_OutCard& request);
    /// A seat answers an offered claim, or declares a kong or a win or passes on its own turn.
    void onUserOperateCard(int seat, const CMD_C_OperateCard& request);
    /// A seat chooses its tiles for the exchange, in a variant that has one.
    virtual void onUserH3zCard(int /*seat*/, const CMD_C_Huan3Zhang& /*request*/) {}

    /// Fills the list with the kongs that the player is offered on this turn, an added one first.
    void getGangList(Cards& list) const;
    /// The look-at-hands prop: the concealed tiles of seats 1 to 3, ascending. Between hands the lists are left alone.
    void lookOtherCard(std::vector<Cards>& lists) const;
    /// The change-one-tile prop: on the player's turn, trades a tile of the hand for one of the wall.
    void changeOneCard(int seat, int oldCard, int newCard);
    /// The change-all-tiles prop: before the first discard or meld, deals the player a new hand.
    void changeAllCard(int seat);

    /// Whether a hand is being played, its exchange included.
    bool isRunning() const { return state.gamePhase != GamePhase::Idle; }
    /// The true state of the hand, for the robots and for tests: melds, discards, the wall, whose turn it is.
    const TableState& getState() const { return state; }
    /// A seat's concealed tiles, a drawn one included: the wild tiles first, the others ascending.
    Cards getHandCards(int seat) const;
    const ServerLogic& getLogic() const { return *serverLogic; }
    const CustomRule& getCustomRule() const { return customRule; }
    const RobotConfig& getRobotConfig() const { return robotConfig; }

protected:
    GameServer(TableListener& listener, const TableTraits& traits, std::unique_ptr<ServerLogic> logic);

    /// Replaces the plain robot driver with the variant's own.
    void setGameBot(std::unique_ptr<GameBot> bot);
    /// How often a seat holds a valid tile.
    int& heldCount(int seat, int card) { return state.seats[seat].hand[serverLogic->SwitchToCardIndex(card)]; }
    /// Lets a tile that the seat holds count as just drawn, and offers the win or the concealed kong now open.
    void takeAsDrawn(int seat, int card);
    /// Whether the player's dealt tiles are still free to be returned.
    virtual bool canRedeal() const;

    TableListener& listener;
    TableState state;

private:
    /// What a win is worth in base stakes, before the doubling for no wild tile.
    virtual int getWinValue(int seat, int winnerCount) const = 0;
    /// The variant's last word on a deal, before it is announced.
    virtual void finishDeal(CMD_S_GameStart& /*record*/) {}
    /// The same for the new hand of the change-all-tiles prop.
    virtual void finishRedeal(CMD_S_ChangeAllCard& /*record*/) {}

    // Deal, draw and discard
    void deal();
    void chooseMagicCard();
    void dispatchCardData(int seat, bool afterKong);
    void beginTurn(int seat);
    int drawInto(int seat);
    CChiHuRight selfDrawnRights(int seat, int card) const;
    int winOffer(int seat, int drawnCard) const;
    int kongOffer(int seat, int drawnCard) const;
    bool isOnTurn(int seat) const;

    // Claims
    enum class Offer { Discard, AddedKong };
    bool estimateUserRespond(int provider, int card, Offer offer);
    int claimsOnDiscard(int seat, int provider, int card) const;
    void sendOperateNotify();
    void answerClaim(int seat, int code);
    void settleWin();
    void makeClaimedMeld(int seat, int code);
    void clearOffers();
    void answerOwnTurn(int seat, const CMD_C_OperateCard& request);
    void declareKong(int seat, int card);
    void declareWin(int seat);
    void announceKong(int seat, const tagWeaveItem& kong);

    // Scoring
    void calGangScore();
    void onGameConclude();
    CChiHuRight filtrateRight(int seat, CChiHuRight rights) const;
    bool isNoMagicCard(int seat, int card) const;
    void calGameScore(CMD_S_GameConclude& record) const;
    void payWinner(Scores& scores, int winner, std::int64_t share) const;
    void buyHorses(CMD_S_GameConclude& record, bool noWinnerUsedWild) const;

    // The player's help and hints
    void helpPlayerDraw();
    void sendTingData(int seat);
    Counts getRemainingCount(int viewer) const;

    TableTraits traits;
    CustomRule customRule;
    RobotConfig robotConfig;
    bool robotStop = false;
    GoodCardPicker goodCards;
    std::unique_ptr<ServerLogic> serverLogic;
    std::unique_ptr<GameBot> gameBot;
};

} // namespace rules

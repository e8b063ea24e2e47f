/*
 * Sits between the table and the screens of one variant. Player input goes down to `gameServer`,
 * and the table's records come back to the `on...` receivers, which bring `status` or the players'
 * coins up to date before they tell `gameScene`, so that a screen reads the new state. `init` has
 * to run before `startGame`, as it creates the scene that the receivers call. The clock
 * subscription made at the deal drives the table and also marks a hand as running, until the
 * conclusion drops it.
 */
#include "client/GameMgr.h"

#include "app/AssetPaths.h"
#include "app/DataAnalytics.h"
#include "app/GlobalMgr.h"
#include "app/MusicMgr.h"
#include "app/Saturating.h"
#include "client/HandMirror.h"
#include "client/Outcome.h"
#include "client/Voices.h"
#include "client/scene/GameScene.h"
#include "engine/flat/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "table/MahLayer.h"

#include <algorithm>

using namespace engine;
using namespace rules;

namespace client {
namespace {

constexpr std::string_view kSheetFile = "game1_ui.plist";

/// How long the banker's first turn is held back while the deal is shown.
float dealSeconds(int magicMode) {
    switch (magicMode) {
    case MagicMode::TurnedUp: return 10.5f;
    case MagicMode::RedDragon:
    case MagicMode::WhiteDragon: return 7.1f;
    default: return 6.5f;
    }
}

// The empty list is tested first, because `front()` needs an element. `winnersOf` lists seats in
// ascending order, so of several winners only the lowest seat is compared with the local one.
int analyticsResult(const std::vector<int>& winners) {
    enum { Won = 1, Lost, Drawn };
    return winners.empty() ? Drawn : winners.front() == kLocalSeat ? Won : Lost;
}

} // namespace

// `gameServer` is the first member to be built, so the factory gets a listener whose other members
// do not exist yet. A server may keep the reference but must not call it from its constructor.
GameMgr::GameMgr(const VariantTraits& variant, MakeServer makeServer)
    : gameServer(makeServer(*this)), variant(variant), settings(variant) {
    status.gameId = variant.gameId;
    status.gameName = variant.variantName;
    status.wallCardCount = variant.tiles.cardCount();
    status.mammonImage = deskDir + "GuiP.png";
}

GameMgr::~GameMgr() {
    SpriteFrameCache::get().removeSheet(variant.asset(kSheetFile));
}

void GameMgr::init(const CustomRule& rule) {
    // The rule goes in before `loadData`, which ends in `setRobotSpeed` and there reads the rule's
    // magic mode.
    gameServer->setCustomRule(rule);
    loadData();
    SpriteFrameCache::get().addSheet(variant.asset(kSheetFile));

    auto scene = create<Scene>();
    // The pointer only observes; the scene handed to the Director keeps the node.
    // `createGameScene` is virtual, which is why it is called here and not from the constructor,
    // where an override would not be reached.
    gameScene = scene->add(createGameScene());
    Director::get().replaceScene(std::move(scene));
}

Ref<GameScene> GameMgr::createGameScene() {
    return create<GameScene>(*this);
}

void GameMgr::loadData() {
    resetGameData();
    const VariantSettings::Bank bank = settings.loadBank();
    status.bankerSeat = bank.seat;
    bankerNum = bank.streak;
    dubType = settings.loadDubType();
    // Addresses are kept, not copies, so the players in `GlobalMgr` must stay where they are as
    // long as `status` is read.
    for (int seat = 0; seat < kSeatCount; ++seat)
        status.playerData[seat] = &GlobalMgr::getInstance().getPlayer(seat);

    gameServer->setBanker(bank.seat);
    setRobotSpeed(GlobalMgr::getInstance().getRobotSpeed());
}

// Runs at set-up and before each deal. The banker's seat, the streak and the voice set are left
// alone, since they outlast a hand.
void GameMgr::resetGameData() {
    mirror::clear(status);
    mammonIndicator = kNoCard;
}

void GameMgr::startGame() {
    DataAnalytics::gameStart(variant.gameId);
    // Must come before the call into the table: the new hand's record arrives during that call,
    // and a later reset would wipe it.
    resetGameData();
    gameServer->onGameStart();
}

void GameMgr::createMammon() {
    mammonIndicator = lastGameStart.magicIndicator;
    // Cleared first, so that a repeated call does not list the tile twice. Without a wild tile the
    // list stays empty and `getMammon` returns `kNoCard`.
    status.mammonCards.clear();
    if (lastGameStart.magicCard != kNoCard)
        status.mammonCards.push_back(lastGameStart.magicCard);
}

void GameMgr::setDubType(int type) {
    dubType = type;
    settings.saveDubType(type);
}

void GameMgr::setRobotSpeed(int /*speed*/) {
    // The magic mode is read at this moment, so a rule set later needs another call. With
    // `RedDragon`, for example, the start time is 7.1 seconds.
    gameServer->setRobotConfig({.startTime = dealSeconds(getCustomRule().magicMode)});
}

void GameMgr::outCard(int card) {
    gameServer->onUserOutCard(kLocalSeat, {card});
}

void GameMgr::getGangList(Cards& out) {
    gameServer->getGangList(out);
}

void GameMgr::operateCard(int code, int card) {
    // Codes up to `Pass` go through whatever the mask says; a higher one needs a bit in common
    // with it. As the mask is zeroed below, a second click on the same offer is dropped.
    if (code > ActionCode::Pass && !(code & status.actionMask))
        return;
    status.actionMask = 0; // First, since the table's reply may bring a new offer.
    gameServer->onUserOperateCard(kLocalSeat, {code, card});
}

void GameMgr::fellMah(int card) {
    if (card != kNoCard)
        playSound("game_handselect");
    // A wild tile is passed on as `kNoCard`, exactly as when no tile is picked.
    gameScene->getMahLayer().setPromptColor(isMammon(card) ? kNoCard : card, true);
}

void GameMgr::sortMah(Cards& cards) {
    // False sorts before true, so the wild tile leads. With 9 wild, the hand 3, 9, 1 becomes 9, 1,
    // 3. Without a wild tile the order is plainly ascending.
    std::ranges::sort(cards, {}, [wild = getMammon()](int card) { return std::pair(card != wild, card); });
}

void GameMgr::onGameStart(const CMD_S_GameStart& record) {
    tableClock = Scheduler::get().scheduleUpdate([this](float seconds) { gameServer->update(seconds); });
    // Kept for `createMammon`, which is called later and has no record of its own.
    lastGameStart = record;
    // No sorting follows here, so the local hand keeps the shuffled order that `deal` gives it.
    mirror::deal(status, record);
    status.wallStartIndex = mirror::wallStartIndex(variant.wallStacks, record.dice, record.bankerSeat);
    gameScene->onGameStart();
}

void GameMgr::onUserSendCard(const CMD_S_SendCard& record) {
    mirror::draw(status, record);
    gameScene->onUserSendCard(record);
}

void GameMgr::onUserOutCard(const CMD_S_OutCard& record) {
    mirror::discard(status, record);
    // The mirror appends a drawn tile to the end of the hand before it removes the discard, so the
    // order has to be restored.
    sortMyMah();
    playCardMusic(record.outSeat, record.outCard);
    gameScene->onUserOutCard(record);
}

void GameMgr::onOperateNotify(const CMD_S_OperateNotify& record) {
    status.actionMask = record.actionMask;
    gameScene->onOperateNotify(record);
}

void GameMgr::onUserOperateCard(const CMD_S_OperateResult& record) {
    mirror::meld(status, record);
    sortMyMah();
    // A code that names no meld moves the turn, and there is nothing to say or show.
    if (mirror::meldCards(record).empty())
        return;
    // The last argument has no effect on these calls, as only `Hu` has a separate self-drawn
    // voice.
    playOperateMusic(record.operateSeat, record.operateCode, false);
    gameScene->onUserOperateCard(record);
}

void GameMgr::onGangResult(const CMD_S_GangResult& record) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Only the last seat's call asks for a save, after the other scores have been added.
        const bool save = seat == kSeatCount - 1;
        GlobalMgr::getInstance().addPlayerCoin(getPlayerData(seat)->id, record.gangScore[seat], save);
    }
    gameScene->onGangResult(record);
}

void GameMgr::onTingData(const CMD_S_TING_DATA& record) {
    std::vector<TingItem> items;
    items.reserve(record.options.size());
    for (const TingOption& option : record.options)
        items.push_back({.outCard = option.outCard,
                         .huCount = static_cast<int>(option.huCard.size()),
                         .huCards = option.huCard,
                         .remain = option.remain,
                         .multiplier = option.multiplier});
    gameScene->onTingData(std::move(items));
}

void GameMgr::onGameConclude(const CMD_S_GameConclude& record) {
    // Dropped first, so that `isHandRunning` is already false when the scene reacts.
    tableClock.reset();
    const std::vector<int> winners = winnersOf(record);
    bookResult(record, winners);
    // Of several winners only the first in seat order is heard. A winner who also provided the
    // tile has drawn it himself.
    if (!winners.empty())
        playOperateMusic(winners.front(), ActionCode::Hu, winners.front() == record.providerSeat);
    DataAnalytics::gameResult(variant.gameId, analyticsResult(winners));
    passBank(record.nextBankerSeat);
    gameScene->onGameConclude(record);
}

// Adds the scores with saving switched off and gathers the ids on the way. A drawn hand is
// reported as well, with no winner ids.
void GameMgr::bookResult(const CMD_S_GameConclude& record, const std::vector<int>& winners) {
    GlobalMgr& global = GlobalMgr::getInstance();
    std::vector<int> playerIds;
    std::vector<int> winnerIds;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int id = getPlayerData(seat)->id;
        global.addPlayerCoin(id, record.gameScore[seat], false);
        playerIds.push_back(id);
        if (std::ranges::count(winners, seat) > 0)
            winnerIds.push_back(id);
    }
    global.setWinerByGameEnd(variant.gameId, winnerIds, playerIds);
}

// With seat 2 as banker and a streak of 1, keeping the bank makes it 2, and passing it to any
// other seat makes it 0. The count stops at its limit instead of overflowing.
void GameMgr::passBank(int nextBankerSeat) {
    // The status keeps the banker of the finished hand, which the result screen still shows.
    if (nextBankerSeat == status.bankerSeat)
        addSaturating(bankerNum, 1);
    else
        bankerNum = 0;
    settings.saveBank({nextBankerSeat, bankerNum});
}

void GameMgr::playCardMusic(int seat, int card) const {
    MusicMgr::getInstance().playEffect(cardVoice(variant, dubType, seat, card));
}

void GameMgr::playOperateMusic(int seat, int code, bool selfDrawn) const {
    MusicMgr::getInstance().playEffect(operateVoice(variant, dubType, seat, code, selfDrawn));
}

} // namespace client

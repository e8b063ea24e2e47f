/*
 * Joins the parts of the application: it starts them, keeps the profile and the texts, and swaps
 * between the lobby and a variant's table. Screens are built by the factories in `screens`, which
 * must therefore be set before `init`. The scheduler calls `update`, which drives the advert
 * timers, and a finished advert comes back through `onAdvertResult` to change the stock of props.
 * Opening a game replaces the controller, and returning to the lobby deletes it.
 */
#include "app/GlobalMgr.h"

#include "app/AnimationMgr.h"
#include "app/AssetPaths.h"
#include "app/DataAnalytics.h"
#include "app/MusicMgr.h"
#include "app/PlatformHelper.h"
#include "app/ProfileFile.h"
#include "app/Rating.h"
#include "app/Saturating.h"
#include "engine/flat/SpriteFrame.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace {

// Tips, message boxes and the rating prompt share this height, far below the advert spinner's
// 2000000.
constexpr int kPopUpZ = 1000;
constexpr int kFirstPropEvent = 100;

// clang-format off
constexpr std::array kCommonSounds{
    "bgm_game12", "buttonclick", "eff_zoomin", "game_agaripae02", "game_dice01", "game_dice02", "game_doraopen02",
    "game_dropkk", "game_droptpk", "game_handgive01", "game_handgive02", "game_handgive03", "game_handopenyakuman02",
    "game_handselect", "game_ndrop01", "game_ndrop02", "game_ndrop03", "game_paeslide03", "game_ready01", "kaima",
    "roulette_tally", "sys_start", "sys_timer"};
// clang-format on

HandOutcome outcomeOf(int id, const std::vector<int>& winners) {
    // Tested first, since with an empty list every player would otherwise be booked a loss.
    if (winners.empty())
        return HandOutcome::Draw;
    return std::ranges::count(winners, id) > 0 ? HandOutcome::Win : HandOutcome::Loss;
}

int advertReward(PropType prop) {
    return prop == PropType::Unoffered ? 10 : 3;
}

/// Has the other cores decode the large ones.
void prefetchTablePictures() {
    for (const std::string& picture :
         {gameSceneDir + "GameScene.png", mahModelDir + "mah1.png", deskDir + "zuoz.jpg", deskDir + "BeiJ.jpg"})
        TextureCache::get().prefetch(picture);
}

} // namespace

void GlobalMgr::init() {
    // The texts come first: the default profile takes the players' names from them.
    loadLanguage();
    loadData();
    loadLobbyRes();
    frameUpdate = Scheduler::get().scheduleUpdate([this](float seconds) { update(seconds); });
    AdvertMgr::getInstance().init();
    DataAnalytics::sendPackageName();
}

void GlobalMgr::loadLanguage() {
    languageTable.load(Files::get().read(kLanguageFile).value_or(""));
}

void GlobalMgr::loadData() {
    profile = Profile::makeDefault(languageTable);
    showPropTip = true;
    loadProfile(profile);
}

void GlobalMgr::saveData() const {
    saveProfile(profile);
}

void GlobalMgr::loadLobbyRes() {
    TextureCache::get().prefetch(kLobbyBackdrop);
    SpriteFrameCache::get().addSheet(kLobbySheet);
}

void GlobalMgr::loadGameCommonRes() {
    // The flag is set before the loading starts, so the work is done on the first table only and
    // later visits return at once.
    if (std::exchange(commonResLoaded, true))
        return;
    // Requested ahead of the sounds and the sheet, so that the pictures can decode while this
    // thread does the rest.
    prefetchTablePictures();
    for (const char* name : kCommonSounds)
        MusicMgr::getInstance().preloadEffect(soundPath(name));
    SpriteFrameCache::get().addSheet(gameSceneDir + "GameScene.plist");
    AnimationMgr::getInstance().loadAnimationFromFrame("kaiju_ani_%d.png", 1, 6, kOpeningAnimation, FrameSource::Sheet);
}

void GlobalMgr::update(float seconds) {
    AdvertMgr::getInstance().updateFrame(seconds);
}

void GlobalMgr::showTipMsg(std::string_view text) const {
    showOnRunningScene(screens.createTip(text), kPopUpZ);
}

void GlobalMgr::showMsgLayer(std::string_view text, int buttonCount, Screens::Callback onOk,
                             Screens::Callback onCancel) const {
    showOnRunningScene(screens.createMessageBox(text, buttonCount, std::move(onOk), std::move(onCancel)), kPopUpZ);
}

void GlobalMgr::addPlayerCoin(int id, std::int64_t delta, bool save) {
    PlayerData* player = profile.findPlayer(id);
    // An unknown id changes nothing, and then nothing is saved either, even with `save` set.
    if (!player)
        return;
    addCoins(*player, delta);
    if (save)
        saveData();
}

void GlobalMgr::setWinerByGameEnd(int gameId, const std::vector<int>& winners, const std::vector<int>& players) {
    // The limit is the smaller of the two sizes, because `first` must not ask for more than the
    // span holds. Were there five ids and four players in the profile, the fifth id would be
    // passed over.
    for (const int id : std::span{players}.first(std::min(players.size(), profile.players.size()))) {
        PlayerData* player = profile.findPlayer(id);
        if (!player)
            continue;
        const HandOutcome outcome = outcomeOf(id, winners);
        bookHand(player->statOf(gameId), outcome);
        // The hand is booked under `gameId`, but experience depends on `currentGameId`: it is
        // granted only while that names a listed variant.
        if (findVariant(currentGameId))
            addSaturating(player->exp, experienceFor(outcome));
    }
    // One save after the loop covers all the players.
    saveData();
}

void GlobalMgr::getExpData(int id, ExpData& out) {
    if (const PlayerData* player = profile.findPlayer(id))
        out = levelOf(player->exp, languageTable);
}

int GlobalMgr::getWinCount() {
    int wins = 0;
    // The sum saturates, so very large counts cannot overflow it.
    for (const GameStat& stat : getSelfPlayer().stat)
        addSaturating(wins, stat.win);
    return wins;
}

int GlobalMgr::getPropNum(PropType type) {
    const PropItem* prop = profile.findProp(type);
    return prop ? prop->cnt : 0;
}

void GlobalMgr::usePropSuccess(PropType type) {
    // The stock never drops below zero here; the save and the event follow even when there was
    // nothing to take.
    if (PropItem* prop = profile.findProp(type); prop && prop->cnt > 0)
        --prop->cnt;
    saveData();
    // The event number is 100 plus the prop's enum value, so renumbering `PropType` changes what
    // is reported.
    DataAnalytics::userProp(kFirstPropEvent + static_cast<int>(type));
}

void GlobalMgr::watchAdvert(AdvertType type, PropType prop, int extra) {
    AdvertMgr::getInstance().playRewardAdvert(type, prop, extra);
}

void GlobalMgr::onAdvertResult(int code, AdvertType type, PropType prop, int /*extra*/) {
    // Anything but a full viewing ends here without a reward. Only a skipped video gets its own
    // text and code; the other outcomes are reported as unavailable.
    if (code != AdvertCode::kWatched) {
        const bool skipped = code == AdvertCode::kSkipped;
        showTipMsg(getLanguage(skipped ? "No_full_ad" : "No_available_ad"));
        DataAnalytics::lookAdFail(skipped ? AdvertCode::kSkipped : AdvertCode::kUnavailable);
        return;
    }
    if (type == AdvertType::FreeProp) {
        // A prop that the profile does not list gets nothing; a listed one gains 3, or 10 for
        // `Unoffered`, without overflowing.
        if (PropItem* stock = profile.findProp(prop))
            addSaturating(stock->cnt, advertReward(prop));
        saveData();
    }
    // Advert types are reported from 1, so `FreeProp`, whose value is 0, is sent as 1.
    DataAnalytics::lookAdType(static_cast<int>(type) + 1, static_cast<int>(prop));
}

void GlobalMgr::setMahByOneTouch(bool on) {
    profile.mahByOneTouch = on;
    saveData();
}

void GlobalMgr::setRobotSpeed(int speed) {
    profile.robotSpeed = speed;
    saveData();
    // Without this the new speed would be saved but a table already open would not be told.
    if (currentGameMgr)
        currentGameMgr->setRobotSpeed(speed);
}

const Variant* GlobalMgr::findVariant(int id) const {
    const auto found = std::ranges::find(screens.variants, id, &Variant::id);
    // The pointer leads into `screens.variants`, so it must not be kept across a call to
    // `setScreens`.
    return found == screens.variants.end() ? nullptr : &*found;
}

Ref<Node> GlobalMgr::getSettingRuleLayer(int id, int /*second*/) const {
    prefetchTablePictures(); // While the player reads the rules.
    const Variant* variant = findVariant(id);
    return variant ? variant->createRuleDialog() : nullptr;
}

void GlobalMgr::openGame(int id, const rules::CustomRule& rule) {
    loadGameCommonRes();
    // Set before the variant opens, so that code running during the opening already sees the new
    // id.
    currentGameId = id;
    if (const Variant* variant = findVariant(id)) {
        // A controller clears the instance pointers as it goes, so it must never outlive its successor's arrival.
        currentGameMgr.reset();
        currentGameMgr = variant->open(rule);
    }
}

void GlobalMgr::backToLobby() {
    // From here on nothing of the old scene runs, so nothing of it can reach the controller.
    Director::get().replaceScene(screens.createLobby);
    currentGameMgr.reset();
    currentGameId = 0;
}

void GlobalMgr::checkGotoGoogle() {
    if (Rating::takePrompt(getWinCount()))
        showOnRunningScene(screens.createRatingPrompt(), kPopUpZ);
}

void GlobalMgr::gotoGoogle() {
    // Marked before the link is opened, so the mark does not depend on whether the store page
    // appears.
    Rating::markFollowed();
    PlatformHelper::getInstance().openUrl(Rating::storeLink());
}

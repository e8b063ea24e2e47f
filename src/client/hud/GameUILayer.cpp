/*
 * Lays out the controls over the table and plays the short effects of a hand on request. What
 * belongs to the table hangs from one content node, while the dialogs are added to the layer
 * itself. Figures such as the streak and the wall count are read from the game at each refresh, so
 * a change shows only after the matching call. Short effects remove themselves; end banners stay
 * until the reset, which finds them by name.
 */
#include "client/hud/GameUILayer.h"

#include "app/GlobalMgr.h"
#include "client/GameMgr.h"
#include "client/Layout.h"
#include "client/hud/Banners.h"
#include "client/hud/DropMenu.h"
#include "client/hud/OpeningFlourish.h"
#include "client/hud/PlayerUI.h"
#include "client/hud/WildTileEffects.h"
#include "client/options/HelpLayer.h"
#include "client/options/SettingLayer.h"
#include "client/props/LookOtherCardLayer.h"
#include "client/props/PropsLayer.h"
#include "dialogs/UserInfoScoreLayer.h"
#include "engine/flat/Armature.h"
#include "engine/flat/BitmapLabel.h"
#include "engine/flat/NineSlice.h"

using namespace engine;
using namespace rules;

namespace client {
namespace {

constexpr PerSeat<Vec2> seatPanelPoint{{{42, 142}, {979, 394}, {740, 540}, {42, 394}}};
constexpr PerSeat<Vec2> bannerPoint{{{512, 231.2f}, {716.8f, 346.8f}, {512, 462.4f}, {307.2f, 346.8f}}};
// Each start is a seat's banner point pushed outward along one axis, by 500 up or down or 1000
// sideways: seat 1 starts at 716.8 + 1000 = 1716.8. An amount therefore flies in from its owner's
// side.
constexpr PerSeat<Vec2> scoreStartPoint{{{512, -268.8f}, {1716.8f, 346.8f}, {512, 962.4f}, {-692.8f, 346.8f}}};
constexpr const char* kEndBannerName = "end_ani";

// The name serves twice, for the exported file and for the animation inside it, so the two have to
// match.
Ref<Armature> attentionLoop(const std::string& name) {
    auto loop = create<Armature>(gameSceneDir + "wxqAni/" + name + ".ExportJson");
    loop->play(name);
    return loop;
}

} // namespace

// The order matters: the game and the content node must be set before the helpers, which read
// player data and the variant and add to the node. The reset touches five of the nodes made here
// without a null check, so it must not come before this.
bool GameUILayer::init(GameMgr& controller) {
    game = &controller;
    root = add(contentNode());
    addSeatPanels();
    startButton = root->add(imageButton("btnS-s.png", [this] { game->startGame(); })).at(fit(512, 200));
    addMenu();
    addWallCounter();
    mammonPanel = root->add(create<WildIndicator>()).at(fit(78, 540)).hidden();
    addPropButtons();
    addStreakPanel();
    return true;
}

void GameUILayer::addSeatPanels() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        playerUIs[seat] = root->add(create<PlayerUI>()).at(fit(seatPanelPoint[seat]));
        // Each panel keeps a pointer to its player's data, so the game must have data for every
        // seat by now and keep it in place while the panels live.
        playerUIs[seat]->setPlayerData(*game->getPlayerData(seat), [this, seat] { onShowUserInfoLayerCb(seat); });
    }
}

void GameUILayer::addMenu() {
    root->add(create<DropMenu>(DropMenu::Handlers{
        .onBtnSet = [this] { add(create<SettingLayer>(*game)); },
        .onBtnHelp = [this] { add(create<HelpLayer>(game->getVariant()), kTopmost); },
        .onBtnExit = [this] { onBtnExit(); },
    }));
}

void GameUILayer::addWallCounter() {
    Node& card = root->add(sprite("card_back.png")).at(fit(32, 538));
    leftMahLabel = card.add(label("", textStyle(18, {253, 242, 179}))).at(17, 26).hidden();
}

void GameUILayer::addPropButtons() {
    const auto onBtnDaoju = [this] { add(create<PropsLayer>(*game), kTopmost); };
    const auto onBtnDaojuKanpai = [this] { add(create<LookOtherCardLayer>(*game), kTopmost); };
    root->add(attentionLoop("ty_icontishig")).at(fit(926, 540)).scaled(0.7f);
    root->add(imageButton("daoju.png", onBtnDaoju)).at(fit(924, 540)).scaled(0.5f);
    root->add(attentionLoop("ty_icontishigxx")).at(fit(926, 540)).scaled(0.7f);
    lookButton = root->add(imageButton("daoju_kanpai.png", onBtnDaojuKanpai)).at(fit(844, 534)).hidden();
}

void GameUILayer::addStreakPanel() {
    const std::string font = game->getVariant().asset("SarnoviMaJ_DuiJ.fnt");
    lianZhuangPanel = root->add(nineSlice("bg_zhuang.png", {14, 14, 16, 15}, {80, 37})).hidden();
    lianZhuangPanel->add(sprite("SVMJ_LianZhuang.png")).at(28.4f, 20.35f).scaled(0.8f);
    lianZhuangLabel = lianZhuangPanel->add(bitmapLabel("", font)).at(59.84f, 21.85f);
}

void GameUILayer::resetUI() {
    // Several winners can leave several banners under one name. Looking the name up afresh after
    // each removal clears them all and avoids walking a list of children while it changes.
    while (Node* banner = root->getChildByName(kEndBannerName))
        banner->removeFromParent();
    for (Node* node : std::array<Node*, 5>{lianZhuangPanel, leftMahLabel, mammonPanel, startButton, lookButton})
        node->setVisible(false);
}

void GameUILayer::setBanker(int seat) {
    for (int i = 0; i < kSeatCount; ++i)
        playerUIs[i]->showBanker(i == seat);
}

void GameUILayer::refreshLianZhuang() {
    const int streak = game->getBankerNum();
    // A streak of 10 or more widens the panel from 80 to 86 and moves its centre from 150 to 153.
    // The left edge stays at 110, since 150 - 40 = 153 - 43, and the growth goes to the right.
    const float secondDigit = streak < 10 ? 0 : 6;
    lianZhuangLabel->setString(std::to_string(streak));
    Placed(*lianZhuangPanel).sized({80 + secondDigit, 37}).at(fit(150 + secondDigit / 2, 550)).shown(true);
}

void GameUILayer::refreshLeftMahNum(bool show) {
    leftMahLabel->setVisible(show);
    leftMahLabel->setString(std::to_string(game->getStatus().leftCardCount));
}

void GameUILayer::refreshPlayerCoin() {
    for (PlayerUI* panel : playerUIs)
        panel->refreshCoin();
}

void GameUILayer::removePropLayer() {
    // The search is in the layer, not in the content node, because that is where the button's
    // handler adds the dialog. Nothing happens when it isn't open.
    if (Node* props = getChildByName(PropsLayer::kName))
        props->removeFromParent();
}

void GameUILayer::showLookProp(bool show) {
    lookButton->setVisible(show);
}

void GameUILayer::showKaijuAni() {
    root->add(create<OpeningFlourish>());
}

void GameUILayer::showFanGuiAni(int flippedCard, int wildCard) {
    root->add(wildTilePanel(flippedCard, wildCard)).at(fit(kScreenCentre));
}

void GameUILayer::showFlyMommonAni(int wildCard) {
    mammonPanel->flyIn(wildCard);
}

void GameUILayer::showOperateAction(int seat, int operateCode) {
    root->add(claimBanner(operateCode)).at(fit(bannerPoint[seat]));
}

void GameUILayer::showHZMAni(int seat, bool selfDrawn) {
    // The drawn hand has to be sorted out first, as `kNoSeat` is no index into the seats' points.
    // Both kinds carry the name that the reset looks for.
    if (seat == kNoSeat)
        root->add(drawBanner()).at(fit(kScreenCentre)).named(kEndBannerName);
    else
        root->add(winBanner(selfDrawn)).at(fit(bannerPoint[seat])).named(kEndBannerName);
}

void GameUILayer::showScoreAni(int seat, std::int64_t amount) {
    // Zero shares the font of the losses, as only amounts above zero take the first one. The
    // number lands on the seat's banner point after 10 frames and goes 1.4 seconds later.
    root->add(bitmapLabel(signedAmount(amount), gameSceneDir + (amount > 0 ? "js_sz.fnt" : "js_sz1.fnt")))
        .at(fit(scoreStartPoint[seat]))
        .faded(0)
        .run(sequence(together(moveTo(frames(10), fit(bannerPoint[seat])), fadeIn(frames(10))),
                      after(1.4f, removeSelf())));
}

void GameUILayer::onShowUserInfoLayerCb(int seat) {
    add(create<UserInfoScoreLayer>())->setDatdBySeat(seat);
}

void GameUILayer::onBtnExit() {
    // Captures nothing, so it can be handed to the message box without tying the box to this
    // layer's lifetime. Outside a running hand it is called at once, with no question.
    const auto leave = [] { GlobalMgr::getInstance().backToLobby(); };
    if (game->isHandRunning())
        GlobalMgr::getInstance().showMsgLayer(tr("gameing_ask_exit"), 2, leave);
    else
        leave();
}

} // namespace client

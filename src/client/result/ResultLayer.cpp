/*
 * Shows what a hand brought: a card per seat, the first winner's scores and tiles, and buttons to
 * leave or go on. init builds two views and switches between them by visibility alone: resultNode
 * holds the settlement, endNode the button that brings it back. The exit and continue buttons
 * belong to neither view, so they stay on screen in both. The button and the timer both go on
 * through onBtnContinue, which starts the next hand and removes the layer.
 */
#include "client/result/ResultLayer.h"

#include "app/GlobalMgr.h"
#include "app/MusicMgr.h"
#include "app/Tools.h"
#include "client/GameMgr.h"
#include "client/Layout.h"
#include "client/Outcome.h"
#include "client/result/SeatCard.h"
#include "client/result/WinnerTiles.h"
#include "engine/flat/ColorLayer.h"
#include "engine/flat/Sprite.h"

#include <fmt/core.h>

using namespace engine;
using namespace rules;

namespace client {
namespace {

constexpr float kAutoContinueAfter = 2;
constexpr float kDetailsAfter = 0.6f;
constexpr TextStyle kDetailText{
    .font = kGameFont, .size = 22, .color = {244, 203, 179}, .outlineColor = {71, 49, 16}, .outline = 1};

constexpr float cardX(int seat) {
    return 184 + 220.0f * seat;
}

/// The cards fall from above the screen one after another, and bounce.
void dropIn(Node& card, int seat) {
    // Later seats start later and fall more slowly: seat 0 reaches y = 393 at frame 1 + 10 = 11,
    // seat 3 at frame 10 + 16 = 26. The steps after that are the bounce, and y = 403 is where a
    // card rests.
    const auto moveToY = [seat](float frameCount, float y) { return moveTo(frames(frameCount), fit(cardX(seat), y)); };
    card.setPosition(fit(cardX(seat), 673));
    card.run(sequence(delay(frames(1 + 3 * seat)), moveToY(10 + 2 * seat, 393), moveToY(5, 378), moveToY(4, 388),
                      moveToY(2, 403)));
}

Placed<Button> addLateButton(Node& content, std::string_view image, Vec2 place, OnClick onClick) {
    // The button is at full opacity by frame 65 + 5 + 10 = 80.
    return content.add(imageButton(image, std::move(onClick)))
        .at(fit(place))
        .faded(0)
        .run(sequence(delay(frames(65)), fadeTo(frames(5), 120), fadeIn(frames(10))));
}

void addTextRow(Node& panel, float y, std::string_view title, std::int64_t score) {
    Node& row = panel.add(sprite("gameend_js_bg_5.png")).at(443, y);
    // The title's box runs from x = 100 to 490, just short of the score at 500.
    Tools::autoLabel(row.add(label(title, kDetailText)).at(100, 18).anchored(anchor::kLeft), {390, 36});
    // The format puts a sign before gains too, and turns 0 into "+0".
    row.add(label(fmt::format("{:+}", score), kDetailText)).at(500, 18).anchored(anchor::kLeft);
}

std::string getCardTypeString(const WinNames& names, const CMD_S_GameConclude& record, int winner) {
    std::string text;
    // The dash goes in only once there is text before it, so one key stands alone and no keys give
    // an empty string.
    for (const std::string_view key : winKeys(names, record, winner))
        text += (text.empty() ? "" : "-") + tr(key);
    return text;
}

} // namespace

bool ResultLayer::init(GameMgr& controller, const CMD_S_GameConclude& record) {
    game = &controller;
    Dialog::init("ResultLayer");
    addHandView();
    addResultView(record);
    addButtons();
    // Uses both views unchecked, so it must follow the calls that build them.
    showEndNode(true);
    // The two seconds count from the opening. The action runs on the layer itself, so changing the
    // view neither stops nor restarts it.
    run(sequence(after(kAutoContinueAfter, playClick), call([this] { onBtnContinue(); })));
    return true;
}

void ResultLayer::addHandView() {
    endNode = add(contentNode());
    endNode->add(imageButton("gameend_btnJieSuan.png", [this] { showEndNode(true); })).at(fit(512, 325));
    endNode->add(sprite("gameend_JianT.png")).at(fit(435, 329)).run(bob(frames(25), {-10, 0}));
    endNode->add(sprite("gameend_JianT.png")).at(fit(587, 329)).scaled(-1, 1).run(bob(frames(25), {10, 0}));
}

void ResultLayer::addResultView(const CMD_S_GameConclude& record) {
    resultNode = add(create<Node>());
    resultNode->add(colorLayer(kBlack, kStandardDim));
    Node& content = resultNode->add(contentNode());
    for (int seat = 0; seat < kSeatCount; ++seat)
        dropIn(content.add(create<SeatCard>(*game, record, seat)), seat);

    // Of several winners, only the first is described.
    const std::vector<int> winners = winnersOf(record);
    // The frame at the winner's card and the bottom panel share this node, so that a single
    // delayed show reveals them together.
    Node& details = content.add(create<Node>()).hidden().run(after(kDetailsAfter, show()));
    if (!winners.empty())
        details.add(sprite("gameend_js_bg_4.png")).at(fit(cardX(winners.front()), 282));
    Node& bottomPanel = details.add(sprite("gameend_js_bg_3.png")).at(fit(512, 183));
    if (winners.empty())
        bottomPanel.add(sprite("LiuJu.png")).at(443, 93);
    else
        addWinDetails(bottomPanel, record, winners.front());

    addLateButton(content, "gameend_btnChaKanPaiXin.png", {160, 538}, [this] { showEndNode(false); });
}

void ResultLayer::addWinDetails(Node& panel, const CMD_S_GameConclude& record, int winner) const {
    // A hand has either horses by seat or shared ones. Only the shared ones put the number of hits
    // into the caption; the score comes from maiMaScore in both cases.
    const std::string horses =
        record.seatMaiMaCount > 0 ? tr("maimazi") : tr("zhongxma", std::ssize(record.maiMaHitCards));
    addTextRow(panel, 62, getCardTypeString(game->getVariant().winNames, record, winner), record.huScore[winner]);
    addTextRow(panel, 22, horses, record.maiMaScore[winner]);

    const auto tiles = panel.add(create<WinnerTiles>(record, winner));
    // The row's width is known only after its tiles are laid out, so it is placed afterwards. A
    // row of 600 in a panel of 900 would start at x = 150; one wider than the panel sticks out
    // equally on both sides.
    tiles.at((panel.getContentSize().width - tiles->getWidth()) / 2, 140);
}

void ResultLayer::addButtons() {
    Node& content = add(contentNode());
    addLateButton(content, "gameend_js_exit.png", {43, 538}, [] { GlobalMgr::getInstance().backToLobby(); });
    // The caption is a child of the button's image, so cascading is set on the button and on the
    // image for the fade to reach it.
    Button& next = addLateButton(content, "btn_huang.png", {512, 40}, [this] { onBtnContinue(); }).cascading();
    Placed(next.getImage()).cascading()->add(sprite("btn_continue.png")).at(83, 38);
}

void ResultLayer::showEndNode(bool showResult) {
    resultNode->setVisible(showResult);
    endNode->setVisible(!showResult);
}

void ResultLayer::onBtnContinue() {
    // game is used before removeFromParent, which may destroy the layer; nothing of the layer may
    // be touched after that.
    game->startGame();
    removeFromParent();
}

} // namespace client

/*
 * Lets the player pick one tile of the hand and one kind to have for it, and passes the pair to
 * the game. Each of the two Pickers keeps its own choice: a click on a tile stores its value in
 * card and moves that group's mark there. The game hears nothing of this until onBtnChange has
 * checked both choices and calls changeOneCard.
 */
#include "client/props/ChangeOneCardLayer.h"

#include "client/FlatTiles.h"
#include "client/GameMgr.h"
#include "client/Tips.h"

using namespace engine;
using namespace rules;

namespace client {
namespace {

constexpr DialogLayout kChange{
    .size = {780, 510}, .panelY = 244, .titleBarY = 498, .plateY = 500, .title = "daoju_mingzi_0", .y = 280};
constexpr Vec2 kPitch{50, -70};
constexpr float kDrawnTileGap = 20;
/// Its own gold would be lost on the dialog's cream paper.
constexpr Color kMarkTint{255, 70, 40};

} // namespace

bool ChangeOneCardLayer::init(GameMgr& controller) {
    game = &controller;
    Dialog::init("ChangeOneCardLayer");
    Node& frame = addDialogFrame(kChange);

    self.addTo(frame, "xuanzeshoupai", 440, 388);
    addHandRow();
    target.addTo(frame, "xuanzemubiaopai", 330, 275);
    addTargetGrid();
    frame.add(greenButton("querengenghuan", [this] { onBtnChange(); })).at(633, 66);
    frame.add(closeButton([this] { removeFromParent(); }, kTableCloseImage)).at(765, 506);
    return true;
}

void ChangeOneCardLayer::addHandRow() {
    const GameBaseStatus& status = game->getStatus();
    // A copy, so that a drawn tile can be appended without changing the game's own hand.
    Cards hand = status.handCards[kLocalSeat];
    if (status.sendCard > kNoCard)
        hand.push_back(status.sendCard);

    for (size_t i = 0; i < hand.size(); ++i) {
        // The last tile stands 20 further right: of 14 tiles it is at 50 * 13 + 20 = 670.
        const float x = kPitch.x * i + (i + 1 == hand.size() ? kDrawnTileGap : 0);
        markIfWild(self.addChoice(hand[i], {x, 0}).getImage(), hand[i]);
    }
}

void ChangeOneCardLayer::addTargetGrid() {
    const TileSet& tiles = game->getVariant().tiles;
    for (int kind = 0; kind < tiles.kindCount(); ++kind) {
        // Fills rows of kRanksPerSuit from the left. The pitch's y is negative, so kinds of the
        // next row land 70 lower.
        const Vec2 cell(kind % kRanksPerSuit, kind / kRanksPerSuit);
        target.addChoice(tiles.SwitchToCardData(kind), cell * kPitch);
    }
}

void ChangeOneCardLayer::onBtnChange() {
    // The first check that fails decides the tip. isCanUseProp comes last, so it is asked only
    // about two chosen tiles that differ.
    if (self.card == kNoCard)
        showTip("qingxuanzeshoupaipai");
    else if (target.card == kNoCard)
        showTip("qingxuanzemubiaopai");
    else if (self.card == target.card)
        showTip("genghuanxiangtongpai");
    else if (game->isCanUseProp(PropType::ChangeOneCard))
        game->changeOneCard(self.card, target.card);
}

// Must run before addChoice, which uses tiles and mark unchecked.
void ChangeOneCardLayer::Picker::addTo(Node& frame, std::string_view captionKey, float captionY, float tilesY) {
    frame.add(label(tr(captionKey), kHeadingText)).at(33, captionY).anchored(anchor::kLeft);
    tiles = frame.add(create<Node>()).at(56, tilesY);
    mark = tiles->add(sprite(kHitMark)).scaled(0.7f, 0.68f).tinted(kMarkTint).hidden();
}

Button& ChangeOneCardLayer::Picker::addChoice(int choice, Vec2 place) {
    // The closure keeps the Picker's address, so a Picker must not be copied or moved once it has
    // choices.
    const auto choose = [this, choice, place] {
        card = choice;
        Placed(*mark).at(place + Vec2{0, 1}).shown(true);
    };
    Button& button = tiles->add(imageButton(kChoiceTile.image, choose)).at(place).scaled(0.8f).tagged(choice);
    addFace(button.getImage(), kChoiceTile, choice);
    return button;
}

} // namespace client

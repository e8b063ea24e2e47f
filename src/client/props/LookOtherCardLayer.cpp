/*
 * Lists the hands of three seats, a row for each. They are fetched once, as init begins, and are
 * not refreshed while the dialog is open.
 */
#include "client/props/LookOtherCardLayer.h"

#include "app/Language.h"
#include "client/FlatTiles.h"
#include "client/GameMgr.h"

using namespace engine;

namespace client {
namespace {

constexpr DialogLayout kLook{
    .size = {780, 450}, .panelY = 215, .titleBarY = 439, .plateY = 441, .title = "daoju_mingzi_2"};
constexpr std::array kSeatKeys{"xiajia", "duijia", "shangjia"};

} // namespace

bool LookOtherCardLayer::init(GameMgr& game) {
    std::vector<Cards> hands;
    game.lookOtherCard(hands);
    // Makes exactly one hand per caption: missing ones become empty rows and surplus ones are cut,
    // so kSeatKeys[row] stays in range.
    hands.resize(kSeatKeys.size());

    Dialog::init("LookOtherCardLayer");
    Node& frame = addDialogFrame(kLook);
    for (size_t row = 0; row < hands.size(); ++row) {
        // The rows lie at y = 321, 201 and 81.
        const float y = 321 - 120.0f * row;
        frame.add(label(tr(kSeatKeys[row]), kHeadingText)).at(65.5f, y + 52);
        for (size_t i = 0; i < hands[row].size(); ++i) {
            const int card = hands[row][i];
            markIfWild(frame.add(flatTile(kListedTile, card)).at(56 + 50.0f * i, y).scaled(0.8f), card);
        }
    }
    frame.add(closeButton([this] { removeFromParent(); })).at(765, 447);
    return true;
}

} // namespace client

/*
 * Draws one seat's card: portrait, name, the result in stakes and in coins, and the seat's own
 * horses. Everything is read from the game and the record once, in init, so the card doesn't
 * follow later changes. Whether the hand has horses by seat decides the heights of the text lines,
 * the same for the four cards.
 */
#include "client/result/SeatCard.h"

#include "app/Language.h"
#include "client/FlatTiles.h"
#include "client/Layout.h"
#include "dialogs/TextStyles.h"
#include "table/GameBaseMgr.h"

using namespace engine;

namespace client {
namespace {

constexpr TextStyle outlined(float size, Color color, Color outline) {
    return {.font = kGameFont, .size = size, .color = color, .outlineColor = outline, .outline = 1};
}
constexpr TextStyle kNameText = outlined(18, {255, 233, 174}, {64, 64, 64});
constexpr TextStyle kMultipleText = outlined(24, {255, 233, 174}, {64, 64, 64});
constexpr TextStyle kGainText = outlined(24, {244, 203, 179}, {93, 53, 0});
constexpr TextStyle kLossText = outlined(24, {35, 174, 225}, {0, 39, 93});
constexpr SeatHorseLook kHorse{.plate = kSmallHorseTile, .markAt = {0, 1}, .markScale = 0.6f, .pitch = 60};

/// The heights of a card's lines.
struct Lines {
    float player;
    float multiple;
    float coins;
};
constexpr Lines kPlainLines{30, -23, -60};
// Raises the lines to clear the horses, which are added at y = -67; the plain coin line at -60
// would run into them.
constexpr Lines kAboveHorses{60, 15, -20};

/// The result in base stakes.
std::string multipleText(std::int64_t score, std::int64_t cellScore) {
    // The division drops the remainder towards zero: at a stake of 100, -250 gives -2, and 50
    // gives 0, which gets the same text as no score at all. A stake of 0 is sorted out first, as
    // it can't be divided by.
    const std::int64_t multiple = cellScore == 0 ? 0 : score / cellScore;
    if (multiple == 0)
        return tr("bushubuyin");
    return multiple > 0 ? tr("gongyinbei", multiple) : tr("gongshubei", -multiple);
}

} // namespace

bool SeatCard::init(const GameBaseMgr& game, const rules::CMD_S_GameConclude& record, int seat) {
    // The seat must have player data, since the pointer is used unchecked.
    const PlayerData& player = *game.getPlayerData(seat);
    const std::int64_t score = record.gameScore[seat];
    const Lines y = record.seatMaiMaCount > 0 ? kAboveHorses : kPlainLines;

    add(sprite(seat == kLocalSeat ? "gameend_js_bg_2.png" : "gameend_js_bg_1.png"));
    add(sprite(player.faceImage)).at(-42.5f, y.player).scaled(0.26f);
    add(sprite("pic_txk_0.png")).at(-42.5f, y.player).scaled(0.44f);
    if (seat == game.getLocalBackerSeat())
        add(sprite("pic_banker.png")).at(-72, y.player + 26).scaled(0.8f);
    add(label(player.name, kNameText)).at(-8, y.player).anchored(anchor::kLeft);
    add(label(multipleText(score, record.cellScore), kMultipleText)).at(0, y.multiple);

    // The slide is first subtracted from the coin label's place and then run as a move, so the
    // label goes from x = 95 to exactly 25. Changing this one value keeps the end in place.
    constexpr Vec2 kSlideIn{-70, 0};
    add(sprite("pic_dt_jb.png")).at(-46, y.coins).scaled(0.75f);
    // Only a score above 0 takes the gain colour.
    add(label(signedAmount(score), score > 0 ? kGainText : kLossText))
        .named("labCoin")
        .at(Vec2{25, y.coins - 2} - kSlideIn)
        .faded(0)
        .run(after(frames(50), together(fadeIn(frames(10)), moveBy(frames(10), kSlideIn))));

    add(seatHorses(kHorse, record, seat)).at(0, -67);
    return true;
}

} // namespace client

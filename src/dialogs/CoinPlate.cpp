/*
 * Builds a plate with a coin and a balance, then hands the figures to autoLabel with the width
 * that is left for them.
 */
#include "dialogs/CoinPlate.h"

#include "app/Tools.h"
#include "dialogs/TextStyles.h"
#include "engine/flat/Sprite.h"

using namespace engine;

Ref<Node> coinPlate(std::int64_t coins, Color textColor) {
    constexpr Vec2 kFiguresAt{32, 18};
    constexpr float kRightMargin = 10;

    auto plate = sprite("lobby_Images_qdtr_public_bg_main_gold.png");
    plate->add(sprite("pic_dt_jb.png")).at(11, 21.5f);
    Label& figures =
        plate->add(label(std::to_string(coins), textStyle(24, textColor))).at(kFiguresAt).anchored(anchor::kLeft);

    // A plate 150 wide leaves 150 - 32 - 10 = 108; one of 42 or less leaves nothing, and the
    // fitting is skipped.
    const float room = plate->getContentSize().width - kFiguresAt.x - kRightMargin;
    if (room > 0)
        Tools::autoLabel(figures, {room, figures.getContentSize().height});
    return plate;
}

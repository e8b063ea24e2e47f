#include "client/hud/PlayerUI.h"

#include "dialogs/TextStyles.h"
#include "engine/flat/NineSlice.h"

using namespace engine;

namespace client {

namespace {

constexpr float kCoinScale = 0.55f;
/// From the left of the coin count to the right edge of the name plate.
constexpr float kCoinRoom = 51;

} // namespace

bool PlayerUI::init() {
    const auto onPress = [this] { onBtnShowUserInfoLayer(); };
    avatar = add(sprite("tx_face_1.png")).scaled(0.26f);
    add(imageButton("pic_txk_0.png", onPress, 0)).scaled(0.43f);

    Node& plate = add(nineSlice("nameMask.png", {14, 15, 7, 3}, {77, 35})).at(0, -49);
    nameLabel = plate.add(label("", textStyle(15))).at(37, 27);
    plate.add(sprite("pic_dt_jb.png")).at(12, 13).scaled(0.4f);
    coinLabel = plate.add(bitmapLabel("", gameSceneDir + "dating_shuzi-export.fnt"))
                    .at(23, 15)
                    .anchored(anchor::kLeft)
                    .scaled(kCoinScale);

    bankerMark = add(sprite("pic_banker.png")).at(-25, 25).scaled(0.8f).hidden();
    return true;
}

void PlayerUI::setPlayerData(const PlayerData& data, OnClick handler) {
    player = &data;
    onClick = std::move(handler);
    nameLabel->setString(data.name);
    avatar->setImage(data.faceImage);
    refreshCoin();
}

void PlayerUI::refreshCoin() {
    coinLabel->setString(std::to_string(player->coin));
    // A fortune of many digits is shrunk rather than run over the plate's edge.
    const float width = coinLabel->getContentSize().width;
    coinLabel->setScale(width * kCoinScale > kCoinRoom ? kCoinRoom / width : kCoinScale);
}

void PlayerUI::onBtnShowUserInfoLayer() const {
    if (onClick)
        onClick();
}

} // namespace client

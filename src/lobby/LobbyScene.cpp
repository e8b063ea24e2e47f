/*
 * Builds the lobby in one pass: the backdrop first, then a content node that takes the player's
 * data, the hidden tools, the corner buttons and the game cards. After that the screen just reacts
 * to its buttons. A game card asks GlobalMgr for the rule dialog of its variant, while the corner
 * buttons create their dialogs here and add them at kDialogZ.
 */
#include "lobby/LobbyScene.h"

#include "app/GlobalMgr.h"
#include "app/MusicMgr.h"
#include "app/SceneMgr.h"
#include "dialogs/CoinPlate.h"
#include "dialogs/LobbyBackdrop.h"
#include "engine/flat/Armature.h"
#include "engine/flat/Sprite.h"
#include "lobby/FeedbackLayer.h"
#include "lobby/GotoGoogleLayer.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kDialogZ = 1000000;
constexpr Color kGold{255, 165, 0};
/// A game button's tag is its variant's id, or this many times the id plus a second value.
constexpr int kCompoundTag = 100;

struct GameCard {
    int tag;
    float x;
};
// The tag picks both the card's picture and its variant, so 4 means lobby_select_bg_4.png and
// variant 4. The cards stand 278 apart, with the middle one at 512.
constexpr GameCard kGameCards[] = {{1, 234}, {2, 512}, {4, 790}};

// The name serves twice, for the animation's file and for the movement to play. If the armature
// cannot be created, the lobby simply goes without this hint.
void addHiddenHint(Node& content, std::string_view name) {
    const std::string path = fmt::format("{}wxqAni/{}.ExportJson", gameSceneDir, name);
    if (const auto hint = create<Armature>(path))
        content.add(hint).at(fit(899, 510)).scaled(0.7f).hidden()->play(name);
}

} // namespace

Ref<Scene> LobbyScene::createScene() {
    auto scene = create<Scene>();
    scene->add(create<LobbyScene>());
    return scene;
}

bool LobbyScene::init() {
    setName("LobbyScene");
    add(lobbyBackdrop());

    Node& content = add(contentNode());
    addPlayer(content);
    addHiddenTools(content);
    addCornerButtons(content);
    addGames(content);

    MusicMgr::getInstance().stopBackgroundMusic();
    return true;
}

void LobbyScene::addPlayer(Node& content) {
    const PlayerData& player = GlobalMgr::getInstance().getSelfPlayer();
    // The portrait and its frame share one spot, as do the shade and the coin plate, so the order
    // of adding matters within each pair.
    content.add(sprite(player.faceImage)).at(fit(75, 510)).scaled(0.4f);
    content.add(sprite("pic_txk_0.png")).at(fit(75, 510)).scaled(0.65f);
    content.add(sprite("coin_shade.png")).at(fit(215, 510));
    content.add(coinPlate(player.coin, kGold)).at(fit(215, 510));
}

/// The props and settings buttons, which the lobby holds but does not offer.
void LobbyScene::addHiddenTools(Node& content) {
    addHiddenHint(content, "ty_icontishig");
    content.add(imageButton("daoju.png", {})).at(fit(897, 510)).scaled(0.5f).hidden();
    addHiddenHint(content, "ty_icontishigxx");
    content.add(imageButton("btn-SZ-n.png", {})).at(fit(970, 510)).hidden();
}

void LobbyScene::addCornerButtons(Node& content) {
    const auto feedback = [this] { onBtnFeedback(); };
    const auto rate = [this] { onBtnGoogle(); };
    content.add(imageButton("lobby/lobby_Images_feedback.png", feedback, kLightPress)).at(fit(950, 530));
    content.add(imageButton("lobby/givelike.png", rate, kLightPress)).at(fit(870, 533)).scaled(0.8f);
}

void LobbyScene::addGames(Node& content) {
    content.add(sprite("lobby/lobby_lab_mj.png")).at(fit(512, 65));
    for (const GameCard& card : kGameCards) {
        const std::string image = fmt::format("lobby/lobby_select_bg_{}.png", card.tag);
        // The handler outlives the loop, so it keeps its own copy of the tag.
        const auto choose = [this, tag = card.tag] { onBtnGame(tag); };
        content.add(imageButton(image, choose, kLightPress)).at(fit(card.x, 267)).tagged(card.tag);
    }
}

// Splits a compound tag back into its parts: 4 is below 100 and asks for variant 4 alone, while
// 203 asks for variant 2 with the second value 3. Without a dialog for the tag, the press has no
// effect.
void LobbyScene::onBtnGame(int tag) {
    const GlobalMgr& global = GlobalMgr::getInstance();
    const auto dialog = tag < kCompoundTag ? global.getSettingRuleLayer(tag)
                                           : global.getSettingRuleLayer(tag / kCompoundTag, tag % kCompoundTag);
    if (dialog)
        add(dialog);
}

void LobbyScene::onBtnFeedback() {
    add(create<FeedbackLayer>(), kDialogZ);
}

void LobbyScene::onBtnGoogle() {
    add(create<GotoGoogleLayer>(), kDialogZ);
}

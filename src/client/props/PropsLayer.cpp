/*
 * Builds a column for each prop, with its stock, a button to use it and a button that starts an
 * advert for it. The stock belongs to GlobalMgr; the layer keeps only the labels and reads the
 * numbers again ten times a second, so changes made elsewhere show while it is open. Using a prop
 * first needs the game's consent.
 */
#include "client/props/PropsLayer.h"

#include "app/GlobalMgr.h"
#include "client/GameMgr.h"
#include "client/props/ChangeOneCardLayer.h"
#include "client/props/LookOtherCardLayer.h"
#include "engine/flat/Sprite.h"

using namespace engine;

namespace client {
namespace {

constexpr DialogLayout kProps{.size = {700, 480}, .panelY = 227, .titleBarY = 464, .plateY = 466, .title = "daoju"};
constexpr TextStyle kNameText = textStyle(22, {118, 73, 43});
constexpr TextStyle kStockText = textStyle(22, {129, 88, 59});
constexpr TextStyle kDescriptionText = textStyle(18, {174, 116, 58}, Align::Centre);

} // namespace

bool PropsLayer::init(GameMgr& controller) {
    game = &controller;
    Dialog::init(kName);
    Node& frame = addDialogFrame(kProps);

    for (size_t i = 0; i < kColumns.size(); ++i)
        frame.add(createItem(kColumns[i])).at(125 + 225.0f * i, 323);
    for (const float x : {235.0f, 462.0f})
        frame.add(sprite("line_2.png")).at(x, 230).scaled(1, 0.5f);
    frame.add(label(tr("guanggaotishiyu"), kHintText)).at(350, 43);
    frame.add(closeButton([this] { removeFromParent(); }, kTableCloseImage)).at(685, 471);

    // Fills in the counts at once, as they would otherwise read "0" until the first tick. It must
    // come after the loop over createItem, which sets the labels that myUpdate uses unchecked.
    myUpdate();
    schedule(0.1f, [this] { myUpdate(); });
    return true;
}

Ref<Node> PropsLayer::createItem(PropType type) {
    // The type's number selects the picture, the name and the description by suffix, and also the
    // label's slot, so it must be below kColumns.size().
    const int index = static_cast<int>(type);
    const std::string number = std::to_string(index);
    auto item = create<Node>();

    item->add(sprite("kuang_2.png")).scaled(0.7f);
    item->add(sprite("kuang_1.png")).at(0, 79).scaled(0.7f, 1);
    item->add(sprite("daoju_" + number + ".png")).at(0, type == PropType::LookOtherCard ? 1 : 0).scaled(0.45f);
    item->add(label(tr("daoju_mingzi_" + number), kNameText)).at(0, 79);
    item->add(label(tr("shuliang"), kStockText)).at(-12, -67);
    countLabel[index] = item->add(label("0", kStockText)).at(24, -67).anchored(anchor::kLeft).named("count");
    item->add(sprite("line_1.png")).at(0, -90).scaled(0.6f, 1);

    const auto description = item->add(label(tr("daoju_miaoshu_" + number), kDescriptionText));
    description.at(0, -101).anchored(anchor::kTop);
    if (type == PropType::ChangeAllCard)
        description.at(0, -97).scaled(0.8f);

    const auto onBtnMianFeiHuoQu = [type] { GlobalMgr::getInstance().watchAdvert(AdvertType::FreeProp, type); };
    item->add(greenButton("lijishiyong", [this, type] { onBtnLiJiShiYong(type); })).at(0, -183).scaled(0.8f);
    item->add(yellowButton("mianfeihuoqu", onBtnMianFeiHuoQu)).at(0, -239).scaled(0.8f);
    return item;
}

void PropsLayer::myUpdate() {
    // Slots are read here by column but filled in createItem by the type's number. The two agree
    // only while kColumns lists the types in the order of their numbers, from 0.
    for (size_t i = 0; i < kColumns.size(); ++i)
        countLabel[i]->setString(std::to_string(GlobalMgr::getInstance().getPropNum(kColumns[i])));
}

void PropsLayer::onBtnLiJiShiYong(PropType type) {
    // Asked before a dialog is built, because LookOtherCardLayer calls lookOtherCard in its init,
    // with no further question to the player.
    if (!game->isCanUseProp(type))
        return;
    if (type == PropType::ChangeOneCard)
        add(create<ChangeOneCardLayer>(*game));
    else if (type == PropType::LookOtherCard)
        add(create<LookOtherCardLayer>(*game));
}

} // namespace client

/*
 * Turns an action mask into buttons and the player's click into a call of
 * GameBaseMgr::operateCard. showButtonByCode stores the mask and tile that the click handlers read
 * later. Pass, pung and win answer directly, while kong and chow collect choices, which choose
 * either answers or lays out in a ComboButton. The stored mask also decides whether touches are
 * swallowed, so clearing it lets them through again.
 */
#include "table/ButtonLayer.h"

#include "app/SceneMgr.h"
#include "table/ClaimButton.h"
#include "table/ComboButton.h"
#include "table/GameBaseMgr.h"
#include "table/GameLogic.h"

using namespace engine;
using namespace rules;

bool ButtonLayer::init() {
    if (!ModeLayer::init())
        return false;
    buttons = add(contentNode());
    return true;
}

void ButtonLayer::showButtonByCode(int offer, bool delayed, int offeredCard) {
    // Buttons are placed by the number of children, so the old ones must go first.
    clearAll();
    mask = offer;
    card = offeredCard;
    if (mask == 0)
        return;

    const auto addButton = [&](ClaimButton::Kind kind, std::function<void()> onClick) {
        // Pass stands at 804 and each further button 130 to its left: Gang | Peng puts kong at 674
        // and pung at 544.
        const float x = 804 - 130.0f * buttons->getChildren().size();
        const auto button = buttons->add(create<ClaimButton>(kind, std::move(onClick))).at(fit(x, 157));
        if (delayed)
            button.hidden().run(after(1, show()));
    };
    using enum ClaimButton::Kind;
    addButton(Pass, [this] { onBtnQi(); });
    if (mask & ActionCode::Gang)
        addButton(Kong, [this] { onBtnGang(); });
    if (mask & ActionCode::Peng)
        addButton(Pung, [this] { onBtnPeng(); });
    if (mask & ActionCode::AnyChi)
        addButton(Chow, [this] { onBtnChi(); });
    if (mask & ActionCode::Hu)
        addButton(Win, [this] { onBtnHu(); });
}

void ButtonLayer::clearAll() {
    mask = 0;
    card = 0;
    buttons->removeAllChildren();
    closeChooser();
}

void ButtonLayer::onTouchEnded(const Touch& touch) {
    if (!chooser)
        return;
    const auto point = GameLogic::screenPos2handCameraPos(touch.getLocationInView());
    constexpr float kStandOff = 50; // The ray must start in front of the choices, which stand on that plane.
    // On a hit, hitTest has already given the answer. A miss, or a touch with no place on the
    // hand's plane, brings the buttons back.
    if (!point || !chooser->hitTest({*point - kStandOff * kHandCameraDirection, kHandCameraDirection}))
        closeChooser();
}

void ButtonLayer::onBtnGang() {
    Cards kongs;
    if (card > 0)
        kongs.push_back(card);
    else
        GameBaseMgr::getInstance()->getGangList(kongs);

    std::vector<Choice> choices;
    for (const int kong : kongs)
        choices.push_back({ActionCode::Gang, kong});
    choose(choices);
}

void ButtonLayer::onBtnChi() {
    std::vector<Choice> choices;
    // For tile 0x15, ChiLeft offers 0x15 to 0x17 and ChiRight 0x13 to 0x15.
    for (const int code : {ActionCode::ChiLeft, ActionCode::ChiCenter, ActionCode::ChiRight})
        if (card > 0 && (mask & code))
            choices.push_back({code, card});
    choose(choices);
}

void ButtonLayer::choose(const std::vector<Choice>& choices) {
    if (choices.empty())
        return clearAll();
    if (choices.size() == 1)
        return answer(choices.front());

    std::vector<Cards> melds;
    melds.reserve(choices.size());
    for (const Choice& choice : choices)
        melds.push_back(GameLogic::getComboCard(choice.code, choice.card));
    closeChooser();
    // The chooser hangs on the parent, so removing the buttons does not take it away; closeChooser
    // has to.
    chooser = getParent()->add(create<ComboButton>(), 100).named("ComboButton");
    chooser->setComboList(melds, [this, choices](int index) { answer(choices[index]); });
    buttons->setVisible(false);
}

// Takes the choice by value, since clearAll resets the stored tile and removes the chooser whose
// callback holds the list.
void ButtonLayer::answer(Choice choice) {
    // First, since the table's reply comes inside the call and may bring new buttons.
    clearAll();
    GameBaseMgr::getInstance()->operateCard(choice.code, choice.card);
}

void ButtonLayer::closeChooser() {
    if (chooser)
        chooser->removeFromParent();
    buttons->setVisible(true);
}

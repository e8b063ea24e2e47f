/*
 * Builds the furniture from models, hangs the moving parts inside the table model, and plays short
 * actions on them. The winds go through showWind(), which first puts the four markers back to rest
 * and then shows at most one. startClock() works out a seat's wind from the seat that setEast()
 * stored, so setEast() has to come first in a hand.
 */
#include "table/Desk.h"

#include "app/MusicMgr.h"
#include "table/Countdown.h"
#include "table/TileSprites.h"

#include <array>

using namespace engine;

namespace {

constexpr std::array<std::string_view, kSeatCount> kWindMarkers{"dong", "nan", "xi", "bei"};
constexpr int kEast = 0;
constexpr int kNoWind = -1;

/// The turn that brings each face of the first die up. The second rests upside down, so it takes the opposite face's.
constexpr std::array<Vec3, 6> kFaceUp{{{0, 180, 0}, {0, -90, 0}, {0, 0, 90}, {0, 0, -90}, {0, 90, 0}, {0, 0, 0}}};
constexpr int kDiceAtRestFrame = 50;

Placed<Sprite3D> addModel(Node& parent, std::string_view file) {
    return parent.add(create<Sprite3D>(deskAsset(file))).litBy(LightGroup::kFurniture);
}

} // namespace

bool Desk::init() {
    // Inside the table model z is up, x is the world's -x, and y the world's z.
    tableModel = addModel(*this, "zuoz.c3t").turned(90, 0, 180);
    lift = addModel(*tableModel, "zuoz1.c3t").named("ShenJiangTai");
    windBox = addModel(*tableModel, "desk_s.c3t").at(0, 0, -4.39f).turned(90, 0, 0);
    showWind(kNoWind);
    addModel(*tableModel, "desk_sz.c3t");

    clockBox = addModel(*tableModel, "desk_h.c3t").hidden();
    const Countdown::Style digits{.font = deskAsset("sz.fnt"), .warningFont = deskAsset("sz_1.fnt"), .digits = 2};
    clock = clockBox->add(create<Countdown>(digits)).at(0, 0.3f, 13.9f).turned(180).scaled(0.1f);

    addDice();
    background = addModel(*this, "BeiJ.c3b").turned(-90, 0, 0);
    setCameraMask(kDeskCamera);
    return true;
}

void Desk::addDice() {
    // Playing only the last step of the roll, frames 49 to 50, leaves the box in its resting pose.
    diceBox = addModel(*tableModel, "dicedz.c3t").at(0, 0, 12.5f).run(playClip(kDiceAtRestFrame - 1, kDiceAtRestFrame));
    const auto addDie = [this](std::string_view bone) {
        Node& holder = diceBox->getAttachNode(bone);
        holder.setRotation3D({-90, 180, 0});
        return addModel(holder, "dice.c3t");
    };
    dice1 = addDie("Dummy001");
    dice2 = addDie("Dummy002");
}

void Desk::resetUI() {
    stopClock();
    // stopClock() hides the digits and the winds but leaves the box standing, so the box is hidden
    // here.
    clockBox->setVisible(false);
    background->setColor(kWhite);
}

void Desk::addOnTop(Ref<Node> node, Vec2 point) {
    // Both signs flip because the model's x and y run against those of `point`: (10, 5) lands at
    // (-10, -5).
    tableModel->add(std::move(node)).at(-point.x, -point.y, kTableTop).turned(180).seenBy(kDeskCamera);
}

void Desk::setRoomBrightness(int brightness) {
    const auto grey = static_cast<std::uint8_t>(brightness);
    background->setColor({grey, grey, grey});
}

void Desk::setEast(int seat) {
    eastSeat = seat;
    windBox->setRotation3D({90, 0, 180 - 90.0f * seat});
    showWind(kEast);
}

void Desk::runLift() {
    lift->stopAllActions();
    // Starts from the top even when an earlier run was cut off halfway.
    lift->setPosition3D({0, 0, 0});
    lift->run(sequence(moveTo(0.4f, {0, 0, -4.5f}), delay(0.4f), moveTo(0.4f, {0, 0, 0})));
}

void Desk::rollDice(int first, int second) {
    diceBox->run(after(0.6f, [this, first, second] {
        diceBox->stopAllActions();
        diceBox->run(playClip(0, kDiceAtRestFrame));
        dice1->setRotation3D(kFaceUp[first - 1]);
        // Opposite faces add up to 7, so a 2 here needs the turn listed for 5, which is entry 6 -
        // 2 = 4. Both faces must lie within 1 to 6 to stay inside the table.
        dice2->setRotation3D(kFaceUp[kFaceUp.size() - second]);
        playSound("game_dice01");
        playSound("game_dice02");
    }));
}

void Desk::startClock(int seat, int seconds) {
    if (Node* marker = showWind(rules::seatDistance(eastSeat, seat))) {
        // The blink begins by fading in, so the marker has to start transparent. One fade in and
        // out takes a second.
        marker->setOpacity(0);
        marker->run(repeatForever(sequence(easeSineOut(fadeIn(0.5f)), easeSineIn(fadeOut(0.5f)))));
    }
    clockBox->setVisible(true);
    clock->start(seconds);
}

void Desk::stopClock() {
    clock->stop();
    showWind(kNoWind);
}

Node* Desk::showWind(int wind) {
    for (int other = 0; other < kSeatCount; ++other) {
        if (Node* marker = windBox->getChildByName(kWindMarkers[other])) {
            // A blink can be stopped at any opacity, so the marker is made opaque again for its
            // next use.
            marker->stopAllActions();
            marker->setOpacity(kOpaque);
            marker->setVisible(other == wind);
        }
    }
    return wind == kNoWind ? nullptr : windBox->getChildByName(kWindMarkers[wind]);
}

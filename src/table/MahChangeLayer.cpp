/*
 * Keeps one row of face-down tiles per seat. Each group sits at the table's centre with its tiles
 * 20 units out, so turning the group alone carries them to another side. `showChangeMah` reveals a
 * group, and `rotateAct` moves them and ends in `resetUI`.
 */
#include "table/MahChangeLayer.h"

#include "app/MusicMgr.h"
#include "table/Mah.h"

using namespace engine;

namespace {

constexpr float kGroupDistance = 20;
constexpr float kTravelTime = 0.7f;

} // namespace

bool MahChangeLayer::init(int count) {
    setCameraMask(kDeskCamera);
    for (Node*& group : groups) {
        group = add(create<Node>()).at(0, kTableTop, 0).seenBy(kDeskCamera);
        for (int i = 1; i <= count; ++i) {
            Mah& mah = Mah::addTo(*group, 0, {});
            const TileSize size = mah.getSize();
            mah.setTag(i);
            mah.setStandUp(false);
            mah.setFace(false);
            // Centres the row: with a count of 3 the tiles lie at -1, 0 and 1 widths.
            mah.setPosition3D({(i - (count + 1) / 2.0f) * size.width, size.thickness / 2, kGroupDistance});
        }
    }
    resetUI();
    return true;
}

void MahChangeLayer::resetUI() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        groups[seat]->stopAllActions();
        groups[seat]->setVisible(false);
        groups[seat]->setRotation3D({0, 90.0f * seat, 0});
    }
}

void MahChangeLayer::showChangeMah(int seat) {
    groups[seat]->setVisible(true);
}

void MahChangeLayer::rotateAct(int type) {
    if (type < ToNext || type > Across)
        resetUI();
    for (Node* group : groups) {
        if (type != Across) {
            group->run(rotateBy(kTravelTime, {0, type == ToNext ? 90 : -90, 0}));
            continue;
        }
        // `resetUI` leaves the tiles' own positions alone, so the instant move back must undo the
        // crossing. It comes at 0.7 + 0.4 = 1.1 s, before the reset at 1.3 s.
        constexpr Vec3 kCrossing{0, 0, 2 * kGroupDistance};
        for (const Ref<Node>& mah : group->getChildren())
            mah->run(sequence(easeSineOut(moveBy(kTravelTime, -kCrossing)), delay(0.4f), moveBy(0, kCrossing)));
    }
    // Runs on a group, so an earlier `resetUI` cancels it too.
    groups.front()->run(after(1.3f, [this] { resetUI(); }));
    playSound("qiehuan");
}

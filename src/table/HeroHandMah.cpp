/*
 * Adds touch, exchange selection and hints to the row for the local player. A touch begins by
 * storing the tile hit in touchMah; moving may create a ghost of it, and the end of the touch
 * decides between raising the tile, discarding it and doing nothing. The exchange has its own move
 * and end handlers, which use the raised tiles themselves as the selection. The pick, the ghost
 * and the hint are weak references, since their nodes can go while a touch or a hint is active.
 */
#include "table/HeroHandMah.h"

#include "app/GlobalMgr.h"
#include "table/GameBaseMgr.h"
#include "table/TingTip.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Mah::Look kLocalTile{TileMaterial::kLocalHand, LightGroup::kLocalTiles, Vec3{1.1f}};
constexpr int kGhostOpacity = 100;

// The ray runs along the hand camera's fixed direction, so touches are tested as in a parallel
// projection.
Ray touchRay(Vec3 point) {
    return {point, kHandCameraDirection};
}

/// The touch point in the row's frame, on a plane that faces the hand camera just in front of the row.
Vec3 ghostPlace(Vec3 point) {
    constexpr float kSlope = 0.2716940f;
    constexpr float kInFront = 5;
    // Projects the touch point at a right angle onto the plane y = -(z - kInFront) / kSlope of the
    // row's frame. A point level with the table top and kInFront before the row gives depth 0, and
    // so the place y = 0, z = 5.
    const float depth =
        ((point.z - kRowDistance - kInFront) * kSlope - (point.y - kTableTop)) * kSlope / (1 + kSlope * kSlope);
    return {point.x, -depth / kSlope, depth + kInFront};
}

// The weak reference covers a tile that leaves the row during the wait. One that is already down
// is left alone, because setPutUp would also end its model's animation.
Action lowerAfter(float seconds, Weak<Mah> mah) {
    return after(seconds, [mah = std::move(mah)] {
        if (mah && mah->isPutUp())
            mah->setPutUp(false);
    });
}

} // namespace

void HeroHandMah::resetUI() {
    // The hint is a child of the row's parent, so clearing the row's children would not remove it.
    hideTingTip();
    HandMah::resetUI();
}

std::optional<HandMah::Insertion> HeroHandMah::takeOutCardArrange(const Cards& values) {
    if (liangPai)
        return std::nullopt;

    // The first slot that shows the wrong value takes a tile from further right: as a rule, the drawn one.
    const Cards shown = getValues();
    // With 2, 5, 9, 3 shown and 2, 3, 5, 9 wanted, the first difference is slot 1, and its 3 is
    // found further right, so that tile is carried. Equal lists have no difference, and the row
    // just closes up. The iterators point into the two lists and not into mahs, so they outlive
    // setMahs.
    const auto wrong = std::ranges::mismatch(shown, values);
    const bool carried = wrong.in2 != values.end() && std::find(wrong.in1, shown.end(), *wrong.in2) != shown.end();
    setMahs(values, false);
    if (!carried) {
        slideIntoRow(0, frames(10));
        return std::nullopt;
    }

    // The others wait while the carried tile rises. This call also resets the carried tile, whose
    // slide is then replaced by the path up, across with a tilt, and down into its slot.
    slideIntoRow(0.4f, frames(19));
    const size_t slot = wrong.in2 - values.begin();
    Mah& mah = *mahs[slot];
    const Vec3 place = standingPlace(slot);
    const float lifted = 2 * mah.getSize().height;
    mah.stopAllActions();
    mah.run(sequence(moveTo(frames(14), {mah.getPosition().x, lifted, 0}),
                     together(moveTo(frames(10), {place.x, lifted, 0}), rotateTo(frames(10), {0, 0, 30})),
                     together(moveTo(frames(22), place), rotateTo(frames(22), {0, 0, 0}))));
    return std::nullopt;
}

void HeroHandMah::delMahByChange(const Cards& values) {
    cancelTouch(); // A tile that was picked to be exchanged must not be released as a discard.
    if (mahs.size() < values.size())
        return;
    for (const int value : values) {
        Mah* leaving = nullptr;
        // Among equal tiles a raised one is preferred. With two 4s of which the second is raised,
        // the second leaves. The removal waits until this loop ends, since outMah changes mahs.
        for (Mah* mah : mahs)
            if (mah->getValue() == value && (!leaving || (mah->isPutUp() && !leaving->isPutUp())))
                leaving = mah;
        if (leaving)
            outMah(*leaving);
    }
    // The driver may have handed in other tiles than the ones that the player raised.
    putDownAllMah();
    takeOperateArrange(getValues());
}

void HeroHandMah::addMahByChange(const Cards& values, int drawn, const Cards& received) {
    HandMah::addMahByChange(values, drawn, received);
    setPutUpMah(received, false, false);
}

Mah* HeroHandMah::hitTest(const Ray& ray) const {
    const auto hit = std::ranges::find_if(mahs, [&](const Mah* mah) { return mah->hitTest(ray); });
    return hit == mahs.end() ? nullptr : *hit;
}

bool HeroHandMah::onTouchBegin(Vec3 point) {
    cancelTouch();
    touchMah = hitTest(touchRay(point));
    if (!touchMah)
        putDownAllMah();
    return static_cast<bool>(touchMah);
}

void HeroHandMah::onTouchMove(Vec3 point) {
    // The ghost appears when the finger leaves the pick and then stays, even if the finger comes
    // back. It is a child of the row but not in mahs, so arranging the row does not count it.
    if (!touchMah || (!ghostMah && isOverPick(point)))
        return;
    if (!ghostMah) {
        ghostMah = &newMah(touchMah->getValue());
        ghostMah->setOpacity(kGhostOpacity);
    }
    ghostMah->setPosition3D(ghostPlace(point));
}

Mah* HeroHandMah::onTouchEnd(Vec3 point) {
    // The pick and the drag state are read before cancelTouch clears them.
    Mah* const mah = touchMah.get();
    const bool dragged = static_cast<bool>(ghostMah);
    const bool draggedAway = dragged && !isOverPick(point);
    cancelTouch();

    // Dragging away discards. Otherwise a tap on a raised tile discards it, while a drag that
    // returns to it leaves it raised. A lowered tile is raised, and a tap then also discards it if
    // the one-touch setting is on.
    if (!mah || draggedAway)
        return mah;
    if (mah->isPutUp())
        return dragged ? nullptr : mah;
    raiseAlone(*mah);
    if (!dragged && GlobalMgr::getInstance().getIsMahByOneTouch())
        return mah;
    showTingInfo(*mah);
    // Must follow raiseAlone, which clears the tint by way of putDownAllMah.
    GameBaseMgr::getInstance()->fellMah(mah->getValue());
    return nullptr;
}

void HeroHandMah::cancelTouch() {
    touchMah = nullptr;
    if (ghostMah)
        ghostMah->removeFromParent();
}

void HeroHandMah::setChangeUp(const Cards& values) {
    changeCount = values.size();
    setPutUpMah(values, true, true);
}

void HeroHandMah::onTouchMoveChange(Vec3 point) {
    if (!isOverPick(point))
        cancelTouch();
}

Cards HeroHandMah::onTouchEndChange() {
    if (!touchMah)
        return {};
    Mah& mah = *touchMah;
    if (!GameBaseMgr::getInstance()->isLimitChangeCard(mah.getValue(), mah.isDanFang())) {
        // With three to choose and three raised, a tap on a fourth finds three others, so the
        // selection starts again with that tile alone. A tap on a raised one finds two others and
        // just lowers it.
        const size_t others = getRaisedValues().size() - (mah.isPutUp() ? 1 : 0);
        if (others < changeCount)
            mah.setPutUp(!mah.isPutUp());
        else
            raiseAlone(mah);
    }
    return getRaisedValues();
}

void HeroHandMah::putDownAllMah() {
    // setPutUp stands a tile up even when lowering it, which would undo a row that lies open.
    if (!liangPai)
        for (Mah* mah : mahs)
            mah->setPutUp(false);
    GameBaseMgr::getInstance()->fellMah(0);
}

void HeroHandMah::setPutUpMah(const Cards& values, bool keepUp, bool fromLeft) {
    std::vector<Mah*> candidates = mahs;
    if (!fromLeft)
        std::ranges::reverse(candidates);
    for (const int value : values) {
        const auto found = std::ranges::find(candidates, value, &Mah::getValue);
        if (found == candidates.end())
            continue;
        Mah* const mah = *found;
        // A used tile leaves the candidates, so the values 6, 6 raise two different tiles. A value
        // without a tile left is skipped.
        candidates.erase(found);
        mah->setPutUp(true);
        if (!keepUp)
            run(lowerAfter(1, mah)); // On the row, since arranging it stops the tiles' own actions.
    }
}

void HeroHandMah::refreshLimitCard() {
    for (Mah* mah : mahs)
        dimIfLimited(*mah);
}

void HeroHandMah::showTingTip(const std::vector<TingItem>& items) {
    if (items.empty())
        return;
    // The weak reference holds one hint, so the old one must go before it is overwritten.
    hideTingTip();
    // Beside the row and not under it, so that the row's camera mask never reaches these 2D nodes.
    tingTipNode = getParent()->add(create<TingTip>(*this, items));
}

void HeroHandMah::hideTingTip() {
    if (tingTipNode)
        tingTipNode->removeFromParent();
}

Mah& HeroHandMah::newMah(int value) {
    Mah& mah = Mah::addTo(*this, value, kLocalTile);
    // The flag outlasts changes of pose; it is turned on when the hand is laid down or wins.
    mah.showShadow(false);
    mah.dealMammon();
    return mah;
}

void HeroHandMah::onMahLeaving(const Mah& mah) {
    // If the picked tile goes in the middle of a drag, its ghost must go with it.
    if (&mah == touchMah.get())
        cancelTouch();
}

bool HeroHandMah::isOverPick(Vec3 point) const {
    return touchMah && touchMah->hitTest(touchRay(point));
}

void HeroHandMah::raiseAlone(Mah& mah) {
    // Lowering comes first, as it covers `mah` too.
    putDownAllMah();
    mah.setPutUp(true);
}

void HeroHandMah::showTingInfo(const Mah& mah) {
    // The hint is given the tile's index from the left, starting at 0, so `mah` must be in the
    // row.
    if (tingTipNode)
        tingTipNode->showTingInfo(static_cast<int>(std::ranges::find(mahs, &mah) - mahs.begin()));
}

Cards HeroHandMah::getRaisedValues() const {
    Cards values;
    for (const Mah* mah : mahs)
        if (mah->isPutUp())
            values.push_back(mah->getValue());
    return values;
}

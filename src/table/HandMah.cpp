/*
 * Keeps a row of tile nodes in step with lists of values and animates each change. The methods
 * that receive a new hand mostly pass it to setMahs, which reuses, adds and removes tiles, and
 * then slide the tiles to their places, set them there or lay them open. The vector mahs holds raw
 * pointers to child nodes in row order, so a tile must leave the vector and the node tree
 * together. Places depend on the number of tiles, so they are worked out after the row has its
 * final count. The flag liangPai, once set, changes later arrangements until resetUI clears it.
 */
#include "table/HandMah.h"

#include "app/MusicMgr.h"
#include "table/Direct.h"
#include "table/GameBaseMgr.h"
#include "table/SoundAfter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace engine;

namespace {

constexpr Mah::Look kRobotTile{.scale = Vec3{1.1f}};
constexpr size_t kDealtAtOnce = 4;

} // namespace

bool HandMah::init(const Direct& direct) {
    directNode = &direct;
    return true;
}

// The pointers in mahs refer to the children removed here, so both go together. Stopping the row's
// own actions also cancels sounds that still wait to play.
void HandMah::resetUI() {
    liangPai = false;
    stopAllActions();
    removeAllChildren();
    mahs.clear();
}

Cards HandMah::getValues() const {
    Cards values;
    for (const Mah* mah : mahs)
        values.push_back(mah->getValue());
    return values;
}

void HandMah::takeFaPai(const Cards& values, float wait) {
    setMahs(values, true);
    for (size_t i = 0; i < mahs.size(); ++i) {
        // Tiles 0 to 3 start at `wait`, tiles 4 to 7 at `wait` + 0.4, and so on. A tile needs 0.2
        // seconds to fade in and 0.2 to tip up, so its shadow appears as it comes upright and the
        // next group begins.
        const size_t group = i / kDealtAtOnce;
        const float start = wait + 0.4f * group;
        mahs[i]->runFaPaiAni(start);
        mahs[i]->shadowDelayShow(start + 0.4f);
        if (isLocal() && i % kDealtAtOnce == 0)
            run(soundAfter(start + 0.2f, "game_paeslide03"));
    }
}

void HandMah::takeFaPaiArrange(const Cards& values) {
    setMahs(values, false);
    for (size_t i = 0; i < mahs.size(); ++i) {
        mahs[i]->dealMammon();
        mahs[i]->runFaPaiArrangeAni();
        // The jump to the new place happens at 0.22 seconds, while the tile lies face down between
        // 0.2 and 0.25, so the reordering is not seen.
        mahs[i]->run(after(0.22f, moveTo(0, standingPlace(i))));
    }
}

Vec3 HandMah::takeOneMah(int value, DrawStyle style) {
    // Taken before the tile joins, so the row keeps its spacing. With 13 tiles the last stands at
    // 13 and the new one at 14.5, both less the left position: half a tile of extra gap.
    const float slot = mahs.size() + 1.5f - directNode->getLeftPosition(mahs.size());
    Mah& mah = *mahs.emplace_back(&newMah(value));
    // Must come before dimIfLimited, which passes this flag on to the limit check.
    mah.setDanFang(true);
    dimIfLimited(mah);
    mah.setPosition3D({slot * mah.getSize().width, mah.getSize().height / 2, 0});

    mah.runMoPaiAni(style);
    if (style != DrawStyle::Still) {
        const std::string sound = "game_handgive0" + std::to_string(std::rand() % 3 + 1);
        if (style == DrawStyle::Plain)
            playSound(sound);
        else
            run(soundAfter(1, sound));
    }
    return mah.getWorldPosition();
}

void HandMah::outMah(Mah& mah) {
    // A tile that is not in the row is ignored, so the ghost of a drag, for one, cannot be removed
    // this way.
    if (std::erase(mahs, &mah) > 0)
        removeMah(mah);
}

std::optional<HandMah::Insertion> HandMah::takeOutCardArrange(const Cards& values) {
    // An empty hand must stop here, since the slot below is a remainder by the number of tiles.
    if (liangPai || values.empty())
        return std::nullopt;
    setMahs(values, false);

    // The faces are hidden, so any slot will do for the drawn tile.
    const size_t slot = std::rand() % mahs.size();
    Mah& drawn = *mahs.back();
    // Read while the drawn tile still stands apart. With 13 tiles, slots 0 to 11 are carried and
    // slot 12 is only pushed up.
    const Insertion insertion{drawn.getWorldPosition(), toWorld(standingPlace(slot)), slot + 1 < mahs.size()};
    if (!insertion.withTile) {
        slideIntoRow(frames(20), frames(10));
        return insertion;
    }

    // Moves the last tile to `slot` and the ones from there on one step right. It must precede
    // slideIntoRow, which takes each target from the tile's index.
    std::rotate(mahs.begin() + slot, mahs.end() - 1, mahs.end());
    slideIntoRow(frames(46), frames(19));
    // While the animated hand carries a tile of its own, this one is out of sight.
    drawn.stopAllActions();
    // Replaces the slide that slideIntoRow has just given this tile: it vanishes, jumps to its
    // slot while hidden and shows again.
    drawn.run(sequence(delay(clipFrames(11)), hide(), moveTo(0, standingPlace(slot)), delay(clipFrames(26)), show()));
    return insertion;
}

void HandMah::takeOperateArrange(const Cards& values) {
    if (liangPai) {
        takeLiangPai(values);
        return;
    }
    setMahs(values, false);
    slideIntoRow(0, 0.2f);
}

void HandMah::takeChangeOneCardArrange(const Cards& values, int value) {
    setMahs(values, true);
    takeOneMah(value, DrawStyle::Still);
}

// Only the number of values counts here: that many random tiles leave. The shuffle works on a copy
// because outMah erases from mahs. Arranging the row by its own remaining values then keeps those
// tiles and closes the gaps.
void HandMah::delMahByChange(const Cards& values) {
    if (mahs.size() < values.size())
        return;
    std::vector<Mah*> shuffled = mahs;
    for (size_t i = 1; i < shuffled.size(); ++i)
        std::swap(shuffled[i], shuffled[std::rand() % (i + 1)]);
    for (size_t i = 0; i < values.size(); ++i)
        outMah(*shuffled[i]);
    takeOperateArrange(getValues());
}

void HandMah::addMahByChange(const Cards& values, int drawn, const Cards& /*received*/) {
    setMahs(values, true);
    // Zero still counts as a drawn tile; layOpen turns that value face down.
    if (drawn >= 0)
        takeOneMah(drawn, DrawStyle::Still);
}

void HandMah::takeLiangPai(const Cards& values) {
    liangPai = true;
    setMahs(values, true);
    layOpen(mahs.size());
}

std::optional<HandMah::Ends> HandMah::takeTanPai(const Cards& values, bool shown) {
    if (!shown) {
        setMahs(values, true);
        for (Mah* mah : mahs)
            mah->setBright(true);
    }
    // With `shown`, 14 values give 13 tiles to lay down, as the winning tile already lies apart.
    // The test for empty values keeps the subtraction from wrapping around.
    const size_t count = std::min(mahs.size(), shown && !values.empty() ? values.size() - 1 : values.size());
    if (liangPai || count == 0) {
        layOpen(count);
        return std::nullopt;
    }

    // Falls at 22 + 10 frames, when the tiles end their move forward and before they drop.
    run(soundAfter(frames(32), "game_handopenyakuman02"));
    for (Mah* mah : std::span(mahs).first(count)) {
        const TileSize size = mah->getSize();
        const Vec3 place = mah->getPosition3D();
        mah->run(sequence(delay(frames(22)), moveTo(frames(10), {place.x, place.y, size.height / 2}), //
                          delay(frames(4)), moveTo(0.2f, {place.x, size.thickness / 2, 0})));
        mah->runTanPaiAni(0.6f, 0.2f);
        // The local player's tiles are created with their shadows off, so they need this.
        mah->showShadow(true);
    }
    const auto footOf = [this](const Mah* mah) { return toWorld({mah->getPosition().x, 0, 0}); };
    return Ends{.right = footOf(mahs[count - 1]), .left = footOf(mahs.front())};
}

Vec3 HandMah::takeHuPai(const Cards& values) {
    setMahs(values, true);
    if (mahs.empty())
        return getWorldPosition();
    if (liangPai)
        layOpen(mahs.size());
    for (Mah* mah : mahs)
        mah->setBright(true);
    run(soundAfter(frames(20), "game_agaripae02"));

    Mah& winning = *mahs.back();
    const TileSize size = winning.getSize();
    // One width beyond its own place in the row, which leaves a gap as wide as a tile. Half the
    // thickness puts the lying tile on the row's base.
    const Vec3 place{winning.getPosition().x + size.width, size.thickness / 2, 0};
    winning.setStandUp(false);
    winning.resetMah();
    winning.showShadow(true);
    winning.setPosition3D(place);
    winning.setVisible(false);
    winning.run(after(frames(20), show()));
    return toWorld({place.x, 0, 0});
}

Mah& HandMah::newMah(int value) {
    Mah& mah = Mah::addTo(*this, value, kRobotTile);
    mah.dealMammon();
    return mah;
}

// Settles the slots from left to right. A row 3, 5, 7 given 5, 7 becomes 5, 3, 7, then 5, 7, 3,
// and the 3 is dropped from the end. Without `layout` the tiles keep their old positions, from
// which the callers animate them.
void HandMah::setMahs(const Cards& values, bool layout) {
    for (size_t i = 0; i < values.size(); ++i) {
        findMah(values[i], i);
        Mah& mah = *mahs[i];
        // A tile whose hide and show sequence is cut short by stopAllActions would otherwise stay
        // hidden.
        mah.setVisible(true);
        mah.setStandUp(true);
        mah.stopAllActions();
        mah.setDanFang(false);
        dimIfLimited(mah);
    }
    while (mahs.size() > values.size())
        outMah(*mahs.back());

    // Comes after the surplus tiles are gone, because standingPlace depends on the size of the
    // row.
    for (size_t i = 0; layout && i < mahs.size(); ++i) {
        mahs[i]->setRotation3D({0, 0, 0});
        mahs[i]->setPosition3D(standingPlace(i));
    }
}

Vec3 HandMah::standingPlace(size_t index) const {
    const TileSize size = mahs[index]->getSize();
    return {size.width * (index + 1 - directNode->getLeftPosition(mahs.size())), size.height / 2, 0};
}

void HandMah::slideIntoRow(float wait, float duration) {
    for (size_t i = 0; i < mahs.size(); ++i) {
        // This ends the node's motion; resetMah ends the model's, which runs separately.
        mahs[i]->stopAllActions();
        mahs[i]->resetMah();
        mahs[i]->setRotation3D({0, 0, 0}); // It may have been caught tilted, on its way into the row.
        mahs[i]->run(after(wait, moveTo(duration, standingPlace(i))));
    }
}

bool HandMah::isLocal() const {
    return directNode->getSeat() == kLocalSeat;
}

// Brings a tile of this value to slot `index`, which may be at most one past the end. The search
// starts at the slot, so settled tiles stay put and equal values get different tiles.
void HandMah::findMah(int value, size_t index) {
    if (index >= mahs.size()) {
        mahs.push_back(&newMah(value));
        return;
    }
    const auto slot = mahs.begin() + index;
    const auto found = std::find_if(slot, mahs.end(), [value](const Mah* mah) { return mah->getValue() == value; });
    if (found != mahs.end()) {
        std::rotate(slot, found, found + 1);
        return;
    }
    // The new tile takes over position and rotation, so that a slide starts where the old one
    // stood. The old one has already left mahs, hence removeMah and not outMah.
    Mah& old = *std::exchange(*slot, &newMah(value));
    (*slot)->setPosition3D(old.getPosition3D());
    (*slot)->setRotation3D(old.getRotation3D());
    removeMah(old);
}

void HandMah::removeMah(Mah& mah) {
    // Told first, while the tile is still a child, so that an override can let go of it.
    onMahLeaving(mah);
    mah.removeFromParent();
}

void HandMah::dimIfLimited(Mah& mah) const {
    if (isLocal())
        mah.setBright(!GameBaseMgr::getInstance()->isLimitCard(mah.getValue(), mah.isDanFang()));
}

void HandMah::layOpen(size_t count) {
    // The hand camera looks almost level, so what it sees must be tilted toward it.
    const bool tilted = getCameraMask() != kDeskCamera;
    for (size_t i = 0; i < count; ++i) {
        Mah& mah = *mahs[i];
        mah.setStandUp(false);
        // Value 0 lies face down.
        mah.setFace(mah.getValue() != 0);
        mah.setLiang(tilted);
        mah.setPosition3D({standingPlace(i).x, mah.getSize().thickness * (tilted ? 1 : 0.5f), 0});
    }
}

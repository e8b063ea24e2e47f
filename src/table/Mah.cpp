/*
 * Builds a tile from a model and a shadow under one node and keeps its pose. The setters store
 * flags, and updateMahRot turns them into a model rotation and a matching shadow. Animations of
 * dealing, drawing and laying down run on the model, so the owner can move the node at the same
 * time; resetMah ends them and restores the pose from the flags. Marks hang on the model and
 * follow it.
 */
#include "table/Mah.h"

#include "engine/space/Sprite3D.h"
#include "table/GameBaseMgr.h"
#include "table/TileSprites.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr Vec3 kUpright{0, 0, 0};
constexpr Vec3 kFaceDown{90, 0, 0};
constexpr Vec3 kOnItsBack{-90, 0, 0};
constexpr Vec3 kHome{0, 0, 0};

constexpr Color kDimmed{150, 150, 150};
constexpr Color kEqualTint{97, 191, 255};
constexpr Color kNeighbourTint{165, 232, 255};

} // namespace

Mah& Mah::addTo(Node& parent, int value, const Look& look) {
    Mah& mah = parent.add(create<Mah>(value, look.material)).litBy(look.lightMask).seenBy(parent.getCameraMask());
    mah.setScale3D(look.scale);
    return mah;
}

bool Mah::init(int card, std::string_view material) {
    value = card;
    setCascadeOpacityEnabled(true);
    model = add(tileModel(value, material)).cascading();
    // Measured before addTo scales the node and before the pose is set, so that getSize can apply
    // the scale itself. A model without extents keeps the default size.
    if (const Vec3 extent = model->getAABB().extent(); extent.x > 0 && extent.y > 0)
        unscaledSize = {.width = extent.x, .thickness = extent.z, .height = extent.y};
    shadow = add(tileShadow()).turned(270, 0, 0);
    // Needs both children, since it also lays out the shadow.
    updateMahRot();
    return true;
}

TileSize Mah::getSize() const {
    const Vec3 scale = getScale3D();
    return {unscaledSize.width * scale.x, unscaledSize.thickness * scale.y, unscaledSize.height * scale.z};
}

bool Mah::hitTest(const Ray& ray) const {
    Box box = model->getAABB();
    // Stretching the box down to the table keeps a second tap on target when the tile has risen
    // from under the finger.
    if (putUp)
        box.min.y = kTableTop;
    return ray.intersects(box);
}

void Mah::setStandUp(bool on) {
    standUp = on;
    updateMahRot();
}

void Mah::setVertical(bool on) {
    vertical = on;
    updateMahRot();
}

void Mah::setFace(bool on) {
    face = on;
    updateMahRot();
}

void Mah::setLiang(bool on) {
    liang = on;
    updateMahRot();
}

void Mah::setPutUp(bool up) {
    putUp = up;
    standUp = true;
    resetMah();
}

void Mah::resetMah() {
    model->stopAllActions();
    // An animation stopped halfway through its fade would otherwise leave the tile translucent.
    model->setOpacity(kOpaque);
    // The lift is on the model and not on the node, so the tile's place in the row stays the same.
    model->setPosition3D({0, putUp ? 0.4f * getSize().height : 0, 0});
    updateMahRot();
}

void Mah::updateMahRot() {
    model->setRotation3D(poseRotation());
    // Passing the stored flag leaves visibility as it was and only fits the shadow to the new
    // pose.
    showShadow(shadowShown);
}

// Standing ignores `vertical` and `liang`; lying sideways ignores `liang`. The tilt of -70 is 20
// degrees short of lying on its back.
Vec3 Mah::poseRotation() const {
    if (standUp)
        return face ? kUpright : Vec3{0, 180, 0};
    if (!vertical)
        return face ? Vec3{90, 90, 180} : Vec3{90, 90, 0};
    if (!face)
        return kFaceDown;
    return liang ? Vec3{-70, 0, 0} : Vec3{90, 180, 180};
}

void Mah::setBright(bool on) {
    bright = on;
    // Writes the same model colour as setPromptColor, so the later call decides what is seen.
    setColor(on ? kWhite : kDimmed);
}

// For card 4 with neighbours, a 4 gets the equal tint, and a 3 or 5 of a suit the neighbour tint.
// A tile without a known value stays white.
void Mah::setPromptColor(int card, bool withNeighbours) {
    // Only the three suits have neighbours: honours and flowers stand alone.
    const bool neighbour = withNeighbours && rules::suitOf(card) < rules::kHonourSuit && std::abs(value - card) == 1;
    if (card < 1 || value < 1)
        setColor(kWhite);
    else if (value == card)
        setColor(kEqualTint);
    else
        setColor(neighbour ? kNeighbourTint : kWhite);
}

void Mah::showShadow(bool show) {
    shadowShown = show;
    shadow->setVisible(show);

    const auto [width, thickness, height] = getSize();
    shadow->setPosition3D({0, standUp ? -1.7f : -0.92f, 0});
    // Scales are relative to a tile that lies vertically. Standing, it covers its thickness
    // instead of its height. Sideways, a tile 3 wide and 4 high gets 4/3 and 3/4, which turns a 3
    // by 4 shadow into 4 by 3.
    if (standUp)
        shadow->setScale(1, thickness / height);
    else if (vertical)
        shadow->setScale(1, 1);
    else
        shadow->setScale(height / width, width / height);
}

void Mah::shadowDelayShow(float seconds) {
    if (!shadowShown)
        return;
    // Fades by opacity and leaves shadowShown alone; a shadow that is switched off is not brought
    // back.
    shadow->setOpacity(0);
    shadow->run(after(seconds, fadeIn(0.1f)));
}

void Mah::dealMammon() {
    const GameBaseMgr& game = *GameBaseMgr::getInstance();
    // Can be called again at any time: the mark is added only if absent and removed once the value
    // is no longer wild.
    if (!game.isMammon(value)) {
        if (mammonSign)
            mammonSign->removeFromParent();
    } else if (!mammonSign) {
        Sprite3D& sign = addSign(deskAsset("caishen.c3t"));
        sign.setTexture(game.getMammonImage());
        mammonSign = &sign;
    }
}

void Mah::addOtherSign(const std::string& path) {
    if (path == otherSignPath)
        return;
    // Clears the stored path, so the new one must be set afterwards.
    delOtherSign();
    otherSignPath = path;
    otherSign = &addSign(path);
}

void Mah::delOtherSign() {
    otherSignPath.clear();
    if (otherSign)
        otherSign->removeFromParent();
}

Sprite3D& Mah::addSign(std::string_view path) {
    return model->add(create<Sprite3D>(path)).litBy(LightGroup::kUnlit).seenBy(getCameraMask());
}

void Mah::runFaPaiAni(float wait) {
    model->stopAllActions();
    model->setRotation3D(kFaceDown);
    model->setOpacity(0);
    model->run(sequence(delay(wait), fadeIn(0.2f), rotateTo(0.2f, kUpright)));
}

void Mah::runMoPaiAni(DrawStyle style) {
    const TileSize size = getSize();
    if (style == DrawStyle::Plain) {
        model->stopAllActions();
        model->setRotation3D(kFaceDown);
        model->setOpacity(0);
        // Starts lower and further back, face down and transparent; the shadow follows after 0.2
        // seconds, when the model arrives.
        model->setPosition3D({0, size.thickness - size.height, -2 * size.height});
        model->run(together(fadeIn(0.16f), rotateTo(0.2f, kUpright), moveTo(0.2f, kHome)));
        shadowDelayShow(0.2f);
    } else if (style == DrawStyle::Special) {
        // The model waits far away until the hand has shown the tile, then jumps home. The node
        // stays in place, so its world position is right from the start.
        constexpr Vec3 kOutOfSight{0, 0, 1000};
        model->stopAllActions();
        model->setPosition3D(kOutOfSight);
        model->run(after(clipFrames(37), moveTo(0, kHome)));
        shadowDelayShow(1);
    }
}

void Mah::runFaPaiArrangeAni() {
    // Clears any running animation first, so the flip starts from the tile's pose.
    resetMah();
    model->run(sequence(rotateTo(0.2f, kFaceDown), delay(0.05f), rotateTo(0.2f, kUpright)));
}

void Mah::runTanPaiAni(float wait, float duration) {
    // The tile counts as standing until the rotation ends; only then do its pose and shadow change
    // to lying.
    model->run(sequence(delay(wait), rotateTo(duration, kOnItsBack), call([this] { setStandUp(false); })));
}

Vec3 Mah::yieldToWinner() {
    // The removal is an action of the tile itself, so stopping its actions within 0.75 seconds
    // would cancel it. Holders of a raw pointer are not told.
    run(after(0.75f, removeSelf()));
    return getWorldPosition() + Vec3{0, 1, 0};
}

#pragma once

#include "table/TableFrame.h"
#include "table/render/BatchSprite3D.h"

namespace engine {
class Sprite3D;
}

/// How a tile joins a hand.
enum class DrawStyle {
    /// It simply stands there.
    Still,
    /// It tips up into its place.
    Plain,
    /// The local player's hand shows it first.
    Special,
};

/// One tile on the table ("mah"): its model, its shadow and, on a wild tile, the mark.
///
/// Whoever owns the tile places this node; the poses and animations here move the model inside it.
class Mah : public engine::Node {
public:
    /// What the tiles of one group have in common.
    struct Look {
        std::string_view material = TileMaterial::kDefault;
        unsigned lightMask = LightGroup::kTiles;
        engine::Vec3 scale{1};
    };

    /// Adds a tile to `parent`, to be seen by the same camera.
    static Mah& addTo(engine::Node& parent, int value, const Look& look);

    bool init(int value, std::string_view material);

    int getValue() const { return value; }
    /// The extents at the node's present scale.
    TileSize getSize() const;
    engine::Vec3 getMahWorldSpace3d() const { return model->getWorldPosition(); }
    /// A raised tile is also hit in the gap beneath it.
    bool hitTest(const engine::Ray& ray) const;

    bool isStandUp() const { return standUp; }
    void setStandUp(bool on);
    /// A lying tile that is not vertical lies sideways.
    bool isVertical() const { return vertical; }
    void setVertical(bool on);
    void setFace(bool on);
    /// Tilts a tile that lies face up toward the viewer.
    void setLiang(bool on);
    /// Whether it stands apart from the sorted hand.
    bool isDanFang() const { return danFang; }
    void setDanFang(bool on) { danFang = on; }
    /// Whether it is raised out of its row. Raising and lowering both stand it up.
    bool isPutUp() const { return putUp; }
    void setPutUp(bool up);
    /// Ends the model's animation and puts it in its pose.
    void resetMah();

    void setColor(engine::Color color) override { model->setColor(color); }
    bool isBright() const { return bright; }
    void setBright(bool on);
    /// Tints the tile if it equals `card`, or neighbours it in its suit; 0 clears the tint.
    void setPromptColor(int card, bool withNeighbours);
    void setLightMask(unsigned mask) { model->setLightMask(mask); }
    void showShadow(bool show);
    void shadowDelayShow(float seconds);
    /// Adds or removes the wild mark, as the running hand has it.
    void dealMammon();
    /// Gives the tile a second mark, the model at `path`, in the place of any other.
    void addOtherSign(const std::string& path);
    void delOtherSign();
    /// Empty without a second mark.
    const std::string& getOtherSignPath() const { return otherSignPath; }

    /// The deal ("fa pai").
    void runFaPaiAni(float wait);
    /// A draw ("mo pai").
    void runMoPaiAni(DrawStyle style);
    /// Flips down and up again while the hand is sorted.
    void runFaPaiArrangeAni();
    /// Tips onto its back when the hand is laid down ("tan pai").
    void runTanPaiAni(float wait, float duration);
    /// Stays for the lightning to strike it, then goes. Answers the world point to strike.
    engine::Vec3 yieldToWinner();

private:
    void updateMahRot();
    engine::Vec3 poseRotation() const;
    /// Adds a mark that follows the model's pose.
    engine::Sprite3D& addSign(std::string_view path);

    int value = 0;
    TileSize unscaledSize = wallTileSize;
    bool standUp = true;
    bool vertical = true;
    bool face = true;
    bool liang = false;
    bool danFang = false;
    bool putUp = false;
    bool bright = true;
    bool shadowShown = true;

    BatchSprite3D* model = nullptr;
    BatchSprite3D* shadow = nullptr;
    engine::Weak<engine::Node> mammonSign;
    engine::Weak<engine::Node> otherSign;
    std::string otherSignPath;
};

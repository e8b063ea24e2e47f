#pragma once

#include "engine/scene/Node.h"
#include "table/TableFrame.h"

#include <array>

class TableCameras;

namespace engine {
class ParticleSystem3D;
}

/// What draws the eye: the enlarged discard, the marker over the newest one, and the effects of a kong and a win.
/// Points are in world space.
class TableEffects : public engine::Node {
public:
    bool init(const TableCameras& cameras);

    /// Shows a discard large, on its seat's side of the screen.
    void showBigMah(int seat, int card);
    /// One that has only just appeared stays long enough to be read.
    void hideBigMah();
    /// The marker comes when the throw is over, and bobs until it is hidden.
    void showDiscardMarker(engine::Vec3 point);
    void hideDiscardMarker();
    void showKongCloud(engine::Vec3 point);
    void showHuSparkle(engine::Vec3 point);
    /// Strikes the tile that a hand was won on.
    void showHuLightningAni(engine::Vec3 point);

private:
    const TableCameras* cameras = nullptr;
    engine::Node* discardMarker = nullptr;
    engine::ParticleSystem3D* kongCloud = nullptr;
    engine::ParticleSystem3D* huSparkle = nullptr;
    engine::Weak<engine::Node> bigMah;
    std::int64_t bigMahShownMs = 0;
    std::array<engine::Vec3, kSeatCount> bigMahAnchors{};
};

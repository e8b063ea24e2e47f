#pragma once

#include "table/TableFrame.h"
#include "table/render/BatchSprite3D.h"

#include <array>

/// One face-down tile of the wall.
class WallMahItem : public BatchSprite3D {
public:
    bool init(engine::Vec3 place, bool withShadow);

    /// Back in its place, opaque.
    void resetUI();
    /// Comes up through the table top.
    void rise();
    /// Fades away after `wait`.
    void leave(float wait, float duration);

private:
    engine::Vec3 defaultPos{0};
    BatchSprite3D* shadow = nullptr;
};

/// The wall: four sides of stacks two tiles high. It does not know what its tiles are.
///
/// Wall indexes count from 1, side by side; odd ones are bottom tiles. The front moves down them, the back up.
class WallMah : public engine::Node {
public:
    struct TurnedUp {
        engine::Vec3 worldPos;
        /// The seat in front of which it lies.
        int side;
    };

    bool init(int count);
    /// Every tile back in its place, and transparent until the wall rises.
    void resetUI();

    void appearWall();
    /// Breaks the wall at `startIndex` and gives up the tiles of the deal.
    void takeFaPai(int count, int startIndex);
    /// Gives up `n` tiles from the front, or -`n` from the back.
    void takeOneMah(int n);
    /// Flips the next tile over to show `card`.
    TurnedUp appearMammon(int card, bool fromFront);
    void removeMammon();

    /// The index `step` places before `index`, round the wall.
    int wallIndexAdd(int index, int step) const;
    /// Take the next tile from the front, and from the back.
    WallMahItem& getWallNextMah();
    WallMahItem& getWallLastMah();

private:
    void createWall(int side, int count);

    std::array<engine::Node*, kSeatCount> sideNodes{};
    std::vector<WallMahItem*> tiles;
    std::vector<engine::Node*> turnedUp;
    int frontIndex = 1;
    int backIndex = 1;
};

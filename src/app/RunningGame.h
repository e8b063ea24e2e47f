#pragma once

#include "rules/PlayerData.h"

/// What the frame needs of a variant's controller.
class RunningGame {
public:
    virtual ~RunningGame() = default;

    /// The player has changed the robot-speed setting.
    virtual void setRobotSpeed(int speed) = 0;
    /// The variant's id.
    virtual int getCurrGameId() const = 0;
    /// The record of seat 0 to 3.
    virtual PlayerData* getPlayerData(int seat) const = 0;
};

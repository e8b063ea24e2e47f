#pragma once

#include "engine/scene/Layer.h"
#include "table/TableFrame.h"

#include <array>

/// Shows an exchange: each seat's tiles lie face down in front of it, then all travel to their receivers.
class MahChangeLayer : public engine::Layer {
public:
    enum Direction { ToNext = 1, ToPrevious = 2, Across = 3 };

    /// `count` tiles for each seat.
    bool init(int count);
    /// Every group hidden, and back in its place.
    void resetUI();

    void showChangeMah(int seat);
    /// Sends the groups in a `Direction`, and resets them when they have arrived.
    void rotateAct(int type);

private:
    std::array<engine::Node*, kSeatCount> groups{};
};

#pragma once

#include "engine/scene/Node.h"

/// One of the large round buttons that answer an offer, with its shimmering layers.
class ClaimButton : public engine::Node {
public:
    enum class Kind { Pass, Kong, Pung, Chow, Win };
    static constexpr engine::Blend kShine{engine::Blend::Factor::One, engine::Blend::Factor::DestinationAlpha};

    /// The node is named after its kind: "pass", "kong", "pung", "chow" or "win".
    bool init(Kind kind, std::function<void()> onClick);

private:
    /// `letter` starts the names of the frames.
    void addMeldLayers(const std::string& letter, int secondOpacity);
    void addWinLayers();
    void addOrbits(int secondOpacity);
};

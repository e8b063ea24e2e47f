#pragma once

#include "engine/scene/Node.h"
#include "rules/Records.h"

namespace client {

/// The winning hand on the result screen, in one row: its concealed tiles, its melds and the shared horses.
class WinnerTiles : public engine::Node {
public:
    bool init(const rules::CMD_S_GameConclude& record, int winner);

    float getWidth() const { return cursor; }

private:
    engine::Node& addTile(int card);
    void addHand(const rules::Cards& held, int huCard);
    void addMelds(rules::Weaves melds);
    void addHorses(const rules::CMD_S_GameConclude& record);

    /// The x of the next tile.
    float cursor = 10;
};

} // namespace client

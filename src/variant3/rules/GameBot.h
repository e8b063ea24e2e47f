#pragma once

#include "rules/GameBot.h"

namespace game4 {

class GameServer;

/// The robot driver that also hands in tiles for the exchange, and leaves the early wins to the player.
class GameBot final : public rules::GameBot {
public:
    explicit GameBot(GameServer& table);

private:
    float chooseDeadline() const override;
    void act() override;
    float getOpeningDelay() const override;
    bool takesWin(int seat) const override;
    bool isExchanging() const;

    const GameServer& table;
};

} // namespace game4

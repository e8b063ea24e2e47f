#pragma once

#include "rules/GameServer.h"

namespace game2 {

constexpr int kGameId = 2;

using rules::CustomRule;

/// The table of the fan game: chows, wins on a discard, and a score that doubles with each fan.
class GameServer final : public rules::GameServer {
public:
    explicit GameServer(rules::TableListener& listener);

private:
    int getWinValue(int seat, int winnerCount) const override;
    int getUserHuFan(int seat, int winnerCount) const;
    int countHonourPungs(int seat) const;
};

} // namespace game2

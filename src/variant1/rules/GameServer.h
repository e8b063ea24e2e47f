#pragma once

#include "rules/GameServer.h"

namespace game1 {

constexpr int kGameId = 1;

using rules::CustomRule;

/// The table of the self-draw game: no chows, no wins on a discard, one price for a win.
class GameServer final : public rules::GameServer {
public:
    explicit GameServer(rules::TableListener& listener);

private:
    int getWinValue(int seat, int winnerCount) const override;
};

} // namespace game1

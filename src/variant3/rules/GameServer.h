#pragma once

#include "rules/GameServer.h"

namespace game4 {

constexpr int kGameId = 4;

using rules::CustomRule;

/// The table of the two-suit game: 100 tiles, all of them drawn, multipliers, and the exchange of three tiles.
class GameServer final : public rules::GameServer {
public:
    explicit GameServer(rules::TableListener& listener);

    void onUserH3zCard(int seat, const rules::CMD_C_Huan3Zhang& request) override;
    /// Whether the seat has handed in its tiles for this hand's exchange.
    bool hasChosen(int seat) const { return exchangeChoice[seat].front() != rules::kNoCard; }

private:
    int getWinValue(int seat, int winnerCount) const override;
    void finishDeal(rules::CMD_S_GameStart& record) override;
    void finishRedeal(rules::CMD_S_ChangeAllCard& record) override;
    bool canRedeal() const override;
    void onH3zFinish();

    rules::PerSeat<rules::ExchangeCards> exchangeChoice{};
};

} // namespace game4

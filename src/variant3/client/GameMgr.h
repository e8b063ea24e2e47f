#pragma once

#include "client/GameMgr.h"
#include "variant3/client/Traits.h"

namespace game4 {

class GameScene;

/// The tiles that a seat gives away in the exchange.
inline constexpr size_t kExchangeSize = std::tuple_size_v<rules::ExchangeCards>;

/// The controller, with the exchange of three tiles ("huan 3 zhang") that may open a hand.
class GameMgr final : public client::GameMgr {
public:
    GameMgr() : client::GameMgr(kTraits, makeServer<GameServer>) {}

    bool isH3zRunning() const { return h3zRunning; }
    /// The tiles that the player has chosen; at first, those that the table suggests.
    const Cards& getH3zCards() const { return h3zCards; }
    /// A choice of more than three is ignored.
    void choiceH3zCard(const Cards& cards);
    /// Hands the choice in, if it is of exactly three.
    void confirmH3zCard();
    /// A wild tile may not be given away, and a tip says so.
    bool isLimitChangeCard(int card, bool danFang) const override;

    void onGameStart(const rules::CMD_S_GameStart& record) override;
    void onChangeAllCard(const rules::CMD_S_ChangeAllCard& record) override;
    void onUserH3zCard(const rules::CMD_S_Huan3Zhang& record) override;
    void onH3zFinish(const rules::CMD_S_Huan3ZhangEnd& record) override;

private:
    engine::Ref<client::GameScene> createGameScene() override;
    std::string_view whyNoChange() const override;
    GameScene& scene() const;
    void suggest(const std::optional<rules::ExchangeCards>& cards);

    bool h3zRunning = false;
    Cards h3zCards;
};

} // namespace game4

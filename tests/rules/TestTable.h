#pragma once

#include "Notation.h"
#include "rules/GameServer.h"

#include <memory>
#include <variant>

namespace rules::testing {

/// A position in the middle of a hand. Seat 0 is the banker.
struct Position {
    PerSeat<std::string_view> hands; ///< "" is a hand that can claim nothing in these tests
    PerSeat<std::string_view> melds; ///< each as if claimed from the seat opposite
    std::string_view draws;          ///< the top of the wall, in the order of drawing
    int drawer = 0;                  ///< this seat draws first
    int wallSize = 40;
    int dispatchCount = 20;
    bool firstRound = false;
};

/// The rule of a test that does not care: no horses, and no doubling for want of a wild tile.
constexpr CustomRule kPlainRule{.maiMaMode = MaiMaMode::None, .magicMode = MagicMode::None};

/// A table of any variant that keeps its records, and can be put into a position.
class TestTable final : private TableListener {
public:
    using Record = std::variant<CMD_S_GameStart, CMD_S_SendCard, CMD_S_OutCard, CMD_S_OperateNotify,
                                CMD_S_OperateResult, CMD_S_GangResult, CMD_S_TING_DATA, CMD_S_ChangeOneCard,
                                CMD_S_ChangeAllCard, CMD_S_GameConclude, CMD_S_Huan3Zhang, CMD_S_Huan3ZhangEnd>;

    explicit TestTable(int gameId, const CustomRule& rule = kPlainRule);
    TestTable(int gameId, const CustomRule& rule, const Position& position);
    TestTable(int gameId, const Position& position) : TestTable(gameId, kPlainRule, position) {}

    GameServer* operator->() { return server.get(); }
    const TableState& state() const { return server->getState(); }
    int offer(int seat) const { return state().seats[seat].offeredAction; }

    void discard(int seat, std::string_view card) { server->onUserOutCard(seat, {tile(card)}); }
    void answer(int seat, int code, std::string_view card = "") { server->onUserOperateCard(seat, {code, tile(card)}); }
    /// Lets the robot driver decide once; answers the seconds that it took.
    float robot(float frame = 0.125f);

    /// The records of one kind so far.
    template <typename Kind>
    std::vector<Kind> all() const {
        std::vector<Kind> found;
        for (const Record& record : records)
            if (const auto* match = std::get_if<Kind>(&record))
                found.push_back(*match);
        return found;
    }
    /// The latest record of one kind; throws if there is none.
    template <typename Kind>
    Kind last() const {
        const auto found = all<Kind>();
        return found.at(found.size() - 1);
    }
    CMD_S_GameConclude result() const { return last<CMD_S_GameConclude>(); }

    PlayerData player;
    std::vector<Record> records;

private:
    const PlayerData& getLocalPlayer() const override { return player; }
    void onGameStart(const CMD_S_GameStart& record) override { records.emplace_back(record); }
    void onUserSendCard(const CMD_S_SendCard& record) override { records.emplace_back(record); }
    void onUserOutCard(const CMD_S_OutCard& record) override { records.emplace_back(record); }
    void onOperateNotify(const CMD_S_OperateNotify& record) override { records.emplace_back(record); }
    void onUserOperateCard(const CMD_S_OperateResult& record) override { records.emplace_back(record); }
    void onGangResult(const CMD_S_GangResult& record) override { records.emplace_back(record); }
    void onTingData(const CMD_S_TING_DATA& record) override { records.emplace_back(record); }
    void onChangeOneCard(const CMD_S_ChangeOneCard& record) override { records.emplace_back(record); }
    void onChangeAllCard(const CMD_S_ChangeAllCard& record) override { records.emplace_back(record); }
    void onGameConclude(const CMD_S_GameConclude& record) override { records.emplace_back(record); }
    void onUserH3zCard(const CMD_S_Huan3Zhang& record) override { records.emplace_back(record); }
    void onH3zFinish(const CMD_S_Huan3ZhangEnd& record) override { records.emplace_back(record); }

    std::unique_ptr<GameServer> server;
};

} // namespace rules::testing

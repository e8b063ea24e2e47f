#pragma once

#include "JsonLines.h"
#include "rules/TableListener.h"

namespace console {

/// The listener that prints each record, every list with its count beside it.
class RecordPrinter final : public rules::TableListener {
public:
    RecordPrinter(JsonLines& json, const PlayerData& player) : json(json), player(player) {}

    /// In a game with never more than one winner, noMagicDouble is printed as one flag instead of four.
    void setSingleWinner(bool single) { singleWinner = single; }

    const PlayerData& getLocalPlayer() const override { return player; }
    void onGameStart(const rules::CMD_S_GameStart& record) override;
    void onUserSendCard(const rules::CMD_S_SendCard& record) override;
    void onUserOutCard(const rules::CMD_S_OutCard& record) override;
    void onOperateNotify(const rules::CMD_S_OperateNotify& record) override;
    void onUserOperateCard(const rules::CMD_S_OperateResult& record) override;
    void onGangResult(const rules::CMD_S_GangResult& record) override;
    void onTingData(const rules::CMD_S_TING_DATA& record) override;
    void onChangeOneCard(const rules::CMD_S_ChangeOneCard& record) override;
    void onChangeAllCard(const rules::CMD_S_ChangeAllCard& record) override;
    void onGameConclude(const rules::CMD_S_GameConclude& record) override;
    void onUserH3zCard(const rules::CMD_S_Huan3Zhang& record) override;
    void onH3zFinish(const rules::CMD_S_Huan3ZhangEnd& record) override;

private:
    JsonLines& json;
    const PlayerData& player;
    bool singleWinner = false;
};

} // namespace console

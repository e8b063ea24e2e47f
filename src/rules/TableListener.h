#pragma once

#include "rules/PlayerData.h"
#include "rules/Records.h"

namespace rules {

/// Whoever watches a table from the player's seat. Each record arrives inside the table operation that caused it.
class TableListener {
public:
    virtual ~TableListener() = default;

    /// The player of seat 0, whose luck the table improves when it has been poor.
    virtual const PlayerData& getLocalPlayer() const = 0;

    virtual void onGameStart(const CMD_S_GameStart&) = 0;
    virtual void onUserSendCard(const CMD_S_SendCard&) = 0;
    virtual void onUserOutCard(const CMD_S_OutCard&) = 0;
    virtual void onOperateNotify(const CMD_S_OperateNotify&) = 0;
    virtual void onUserOperateCard(const CMD_S_OperateResult&) = 0;
    virtual void onGangResult(const CMD_S_GangResult&) = 0;
    virtual void onTingData(const CMD_S_TING_DATA&) = 0;
    virtual void onChangeOneCard(const CMD_S_ChangeOneCard&) = 0;
    virtual void onChangeAllCard(const CMD_S_ChangeAllCard&) = 0;
    virtual void onGameConclude(const CMD_S_GameConclude&) = 0;

    // Only a table with the exchange of three tiles sends these.
    virtual void onUserH3zCard(const CMD_S_Huan3Zhang&) {}
    virtual void onH3zFinish(const CMD_S_Huan3ZhangEnd&) {}
};

} // namespace rules

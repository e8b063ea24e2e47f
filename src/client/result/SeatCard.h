#pragma once

#include "engine/scene/Node.h"
#include "rules/Records.h"

class GameBaseMgr;

namespace client {

/// One seat on the result screen: who sat there, what the hand brought, and the seat's own horses if it had any.
class SeatCard : public engine::Node {
public:
    bool init(const GameBaseMgr& game, const rules::CMD_S_GameConclude& record, int seat);
};

} // namespace client

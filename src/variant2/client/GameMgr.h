/*
 * Joins the shared client controller to this variant's traits and table server.
 */
#pragma once

#include "client/GameMgr.h"
#include "variant2/client/Traits.h"

namespace game2 {

class GameMgr final : public client::GameMgr {
public:
    GameMgr() : client::GameMgr(kTraits, makeServer<GameServer>) {}
};

} // namespace game2

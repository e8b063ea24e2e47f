#pragma once

#include "rules/ServerLogic.h"

namespace game1 {

/// All 136 tiles. Wild tiles complete seven pairs, which is the only hand worth more than any other.
class ServerLogic final : public rules::ServerLogic {
public:
    ServerLogic() : rules::ServerLogic({.firstSuit = 0}) {}

    int GetMultiplier(rules::CChiHuRight rights) const override;

private:
    rules::CChiHuRight GetHandRights(const rules::FullHand& hand) const override;
};

} // namespace game1

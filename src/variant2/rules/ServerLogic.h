#pragma once

#include "rules/ServerLogic.h"

namespace game2 {

/// The fan of a hand's class, before any bonus. Each fan doubles the score.
int getClassFan(rules::CChiHuRight rights);

/// All 136 tiles, with chows and without seven pairs.
class ServerLogic final : public rules::ServerLogic {
public:
    ServerLogic() : rules::ServerLogic({.firstSuit = 0}) {}

    int EstimateEatCard(const rules::Counts& hand, int card) const override;
    int GetMultiplier(rules::CChiHuRight rights) const override { return 1 << getClassFan(rights); }

private:
    rules::CChiHuRight GetHandRights(const rules::FullHand& hand) const override;
};

} // namespace game2

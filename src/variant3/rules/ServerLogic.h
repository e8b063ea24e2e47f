#pragma once

#include "rules/ServerLogic.h"

namespace game4 {

/// The multiplier (bei) of the highest right in a win.
int GetCardBeiNum(rules::CChiHuRight rights);

/// 100 tiles: two suits and the honours. Seven pairs come in four grades, and no wild tile completes them.
class ServerLogic final : public rules::ServerLogic {
public:
    ServerLogic() : rules::ServerLogic({.firstSuit = 1}) {}

    int GetMultiplier(rules::CChiHuRight rights) const override { return GetCardBeiNum(rights); }

private:
    rules::CChiHuRight GetHandRights(const rules::FullHand& hand) const override;
};

} // namespace game4

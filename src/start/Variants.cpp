/*
 * Builds the lobby's list of games by binding each variant's rule dialog and controller types to
 * its id.
 */
#include "start/Variants.h"

#include "variant1/client/GameMgr.h"
#include "variant2/client/GameMgr.h"
#include "variant3/client/GameMgr.h"

namespace {

// Controller needs a default constructor and an init that takes the rule.
template <class RuleDialog, class Controller>
Variant variant(int id) {
    return {.id = id,
            .createRuleDialog = [] { return engine::create<RuleDialog>(); },
            .open =
                [](const rules::CustomRule& rule) {
                    // Each opening makes a new controller, which has received its rule before the
                    // caller gets it.
                    auto controller = std::make_unique<Controller>();
                    controller->init(rule);
                    return controller;
                }};
}

} // namespace

std::vector<Variant> listVariants() {
    return {
        variant<game1::SettingRuleLayer, game1::GameMgr>(game1::kGameId),
        variant<game2::SettingRuleLayer, game2::GameMgr>(game2::kGameId),
        variant<game4::SettingRuleLayer, game4::GameMgr>(game4::kGameId),
    };
}

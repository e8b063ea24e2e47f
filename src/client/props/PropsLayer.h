#pragma once

#include "app/Profile.h"
#include "dialogs/Dialog.h"

namespace client {

class GameMgr;

/// The props ("daoju"), a column each: the stock, a button to use one and a button to earn more.
/// The dialogs that it opens are its children, and close with it.
class PropsLayer : public Dialog {
public:
    static constexpr const char* kName = "PropsLayer";

    bool init(GameMgr& controller);

private:
    static constexpr std::array kColumns{PropType::ChangeOneCard, PropType::ChangeAllCard, PropType::LookOtherCard};

    engine::Ref<engine::Node> createItem(PropType type);
    /// Keeps the counts up to date.
    void myUpdate();
    /// "Use now".
    void onBtnLiJiShiYong(PropType type);

    GameMgr* game = nullptr;
    std::array<engine::Label*, kColumns.size()> countLabel{};
};

} // namespace client

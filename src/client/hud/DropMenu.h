#pragma once

#include "dialogs/Buttons.h"

namespace client {

/// The menu button in the top right corner, and the panel that unrolls from it. For the origin of a content node.
class DropMenu : public engine::Node {
public:
    struct Handlers {
        OnClick onBtnSet;
        OnClick onBtnHelp;
        OnClick onBtnExit;
    };

    bool init(const Handlers& handlers);

private:
    void onBtnMenu();

    engine::Node* menuButton = nullptr;
    engine::Node* menuPanel = nullptr;
};

} // namespace client

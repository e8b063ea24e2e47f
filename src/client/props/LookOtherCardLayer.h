#pragma once

#include "dialogs/Dialog.h"

namespace client {

class GameMgr;

/// The robots' hands, as they are when it opens. Opening it is what spends the prop.
class LookOtherCardLayer : public Dialog {
public:
    bool init(GameMgr& game);
};

} // namespace client

#pragma once

#include "dialogs/Dialog.h"
#include "rules/Records.h"

namespace client {

/// Each seat's own horses, on four plates that slide in round a title. Whoever opens it removes it.
class MaiMaSJLayer : public Dialog {
public:
    bool init(const rules::CMD_S_GameConclude& record);
};

} // namespace client

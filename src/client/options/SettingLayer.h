#pragma once

#include "dialogs/Dialog.h"

namespace client {

class GameMgr;

/// The settings at the table. Each choice takes effect, and is saved, the moment it is made.
class SettingLayer : public Dialog {
public:
    bool init(GameMgr& game);
};

} // namespace client

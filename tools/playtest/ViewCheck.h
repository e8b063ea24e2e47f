#pragma once

#include <string>

namespace client {
class GameMgr;
}

namespace playtest {

/// Compares the tile nodes on the screen with the real table, and says how they first differ; empty when they agree.
///
/// Every row, pile and meld must hold the right tiles, and a tile that has stopped moving must be shown, in a place of
/// its own. While a hand is being dealt or laid down the screen lags on purpose, and nothing is compared.
std::string findViewMismatch(const client::GameMgr& game);

} // namespace playtest

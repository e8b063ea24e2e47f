#pragma once

#include <string>

/// When to ask the player for a rating. The counters live in the settings store.
namespace Rating {

/// Whether a player with this many wins is due an automatic prompt, which then counts as shown.
bool takePrompt(int winCount);
/// The player has gone to the store, and is never prompted again.
void markFollowed();
/// The app's page in the store.
std::string storeLink();

} // namespace Rating

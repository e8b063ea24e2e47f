/*
 * Takes a snapshot of the counters and lists that describe the game, and prints one as a single
 * line of JSON. The figures come from the global manager, the probe, the engine and the dialogs on
 * show; toJson then reads the fields alone.
 */
#include "playtest/Stats.h"

#include "app/GlobalMgr.h"
#include "dialogs/Dialog.h"
#include "engine/core/MissingAssets.h"
#include "engine/platform/Audio.h"
#include "playtest/GameProbe.h"
#include "playtest/Search.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace playtest {

namespace {

// The writer puts in the quotes and escapes, so toJson can insert the result with a bare {}.
std::string jsonArray(const std::vector<std::string>& texts) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartArray();
    for (const std::string& text : texts)
        writer.String(text.c_str());
    writer.EndArray();
    return buffer.GetString();
}

} // namespace

Stats Stats::gather(const GameProbe& probe) {
    GlobalMgr& game = GlobalMgr::getInstance();
    Stats stats{.gameId = game.getCurrentGameId(),
                .handsFinished = probe.getHandsFinished(),
                .nodes = engine::Node::aliveCount(),
                .missingAssets = {engine::missingAssets().begin(), engine::missingAssets().end()},
                .soundsPlayed = engine::Audio::get().getPlayedCount(),
                .viewMismatches = probe.getViewMismatches()};
    // findAll passes over hidden nodes, so a dialog that exists but is not visible is left out.
    for (const Dialog* dialog : findAll<Dialog>())
        stats.dialogs.push_back(dialog->getName());
    // The array's own size sets the number of seats asked for, 0 to 3.
    for (std::size_t seat = 0; seat < stats.coins.size(); ++seat)
        stats.coins[seat] = game.getPlayer(static_cast<int>(seat)).coin;
    return stats;
}

std::string Stats::toJson() const {
    return fmt::format(R"({{"gameId":{},"dialogs":{},"handsFinished":{},"coins":[{}],"nodes":{},)"
                       R"("missingAssets":{},"soundsPlayed":{},"viewMismatches":{}}})",
                       gameId, jsonArray(dialogs), handsFinished, fmt::join(coins, ","), nodes,
                       jsonArray(missingAssets), soundsPlayed, viewMismatches);
}

} // namespace playtest

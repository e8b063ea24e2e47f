/*
 * Fills a titled frame with one player's portrait and coins on the left and two groups of lines,
 * record and level, on the right. The player and the level standing are fetched first, then each
 * helper adds its part to the same frame. This happens in setDatdBySeat and not in init, which
 * knows no seat.
 */
#include "dialogs/UserInfoScoreLayer.h"

#include "app/GlobalMgr.h"
#include "app/Tools.h"
#include "dialogs/CoinPlate.h"
#include "engine/flat/Sprite.h"

using namespace engine;

namespace {

constexpr DialogLayout kPlayerInfo{
    .size = {620, 320}, .panelY = 147, .titleBarY = 311, .plateY = 313, .title = "gerenzhongxin"};

/// Where the lines of the record begin, and how far they may reach before the panel ends.
constexpr float kLinesX = 320;
// The lines may reach to 600, which leaves 280 for each.
constexpr float kLinesRoom = 600 - kLinesX;

void addLine(Node& frame, float y, std::string_view key, const std::string& value) {
    Label& line = frame.add(label(tr(key) + value, kHeadingText)).at(kLinesX, y).anchored(anchor::kLeft);
    // A record of many digits is shrunk rather than run over the panel's edge.
    Tools::autoLabel(line, {kLinesRoom, line.getContentSize().height});
}

void addPortrait(Node& frame, const PlayerData& player) {
    frame.add(sprite(player.faceImage)).at(130, 190).scaled(0.6f);
    frame.add(sprite("pic_txk_0.png")).at(130, 190);
    frame.add(label(player.name, kBodyText)).at(130, 102);
    frame.add(coinPlate(player.coin, kBrown)).at(135, 57);
}

void addRecord(Node& frame, const GameStat& stat) {
    // A player without games gets 0 rather than a division by zero. The factor 100.0 makes the
    // division one of doubles: 7 wins in 20 games give 35.0.
    const double winRate = stat.play > 0 ? stat.win * 100.0 / stat.play : 0;
    frame.add(sprite("lobby_Images_playerinfo_zjs.png")).at(290, 242);
    addLine(frame, 242, "zongjushu", std::to_string(stat.play));
    addLine(frame, 202, "ying", Tools::formatString("%d  (%.1f%%)", stat.win, winRate));
}

void addLevel(Node& frame, const ExpData& standing) {
    std::string points = std::to_string(standing.exp);
    // Without a positive goal the points stand alone: 120 with a goal of 500 reads 120/500, with a
    // goal of 0 just 120.
    if (standing.nextLevelExp > 0)
        points += '/' + std::to_string(standing.nextLevelExp);

    frame.add(sprite("lobby_Images_playerinfo_zsl.png")).at(290, 130);
    addLine(frame, 129, "dengji", standing.levelName);
    addLine(frame, 89, "dangqianjifen", points);
    addLine(frame, 49, "xiayidengji", standing.nextLevelName);
}

} // namespace

void UserInfoScoreLayer::setDatdBySeat(int seat) {
    GlobalMgr& global = GlobalMgr::getInstance();
    // Both pointers are followed unchecked, so a game must be running and the seat must be taken.
    const RunningGame& game = *global.getCurrentGameMgr();
    const PlayerData& player = *game.getPlayerData(seat);
    ExpData standing;
    global.getExpData(player.id, standing);

    Node& frame = addDialogFrame(kPlayerInfo);
    frame.add(closeButton([this] { onBtnClose(); })).at(605, 318);
    addPortrait(frame, player);
    frame.add(sprite("line_2.png")).at(235, 144).scaled(1, 0.35f);
    frame.add(sprite("line_1.png")).at(414, 166);
    addRecord(frame, player.statOf(game.getCurrGameId()));
    addLevel(frame, standing);
}

/*
 * Fills a dialog with rows of radio buttons, each showing the current value and passing a new
 * choice straight to its owner. There is no confirming step, so closing the dialog undoes nothing.
 * The voice belongs to the game at the table; the other choices go to the global and music
 * managers.
 */
#include "client/options/SettingLayer.h"

#include "app/GlobalMgr.h"
#include "app/MusicMgr.h"
#include "client/GameMgr.h"
#include "dialogs/OptionRow.h"

using namespace engine;

namespace client {
namespace {

constexpr DialogLayout kSettings{.size = {700, 490}, .panelY = 232, .titleBarY = 476, .plateY = 478, .title = "shezhi"};
constexpr auto kOnOff = std::to_array<Vec2>({{260, 25}, {405, 25}});
constexpr auto kSpeeds = std::to_array<Vec2>({{260, 25}, {405, 25}, {550, 25}});
// Options count from 1 down the left column and then down the right: the standard man and woman
// stand at x = 260, the regional ones at 490.
constexpr auto kVoices = std::to_array<Vec2>({{260, 75}, {260, 25}, {490, 75}, {490, 25}});

OptionRow& addRow(Node& frame, float y, std::string_view titleKey, float height = 50) {
    return frame.add(optionRow(titleKey, height, RowTitle::Left)).at(350, y);
}

void addSwitch(Node& frame, float y, std::string_view titleKey, bool on, const std::function<void(bool)>& turn) {
    // The values are the option numbers of the two radio buttons, so they must keep the order of
    // `kOnOff`. `turn` is copied into the callback, which outlives this call.
    enum { On = 1, Off };
    addRow(frame, y, titleKey).addRadios("kaiguan_", kOnOff, on ? On : Off, [turn](int option) { turn(option == On); });
}

void onBtnYinYue(bool on) {
    MusicMgr::getInstance().setIsBgPlay(on);
    // Switching on also has to ask for the table's music; switching off just passes on the flag.
    if (on)
        MusicMgr::getInstance().playBackgroundMusic(kTableMusic, true);
}

} // namespace

bool SettingLayer::init(GameMgr& game) {
    GlobalMgr& global = GlobalMgr::getInstance();
    MusicMgr& music = MusicMgr::getInstance();
    Dialog::init("SettingLayer");
    Node& frame = addDialogFrame(kSettings);

    addSwitch(frame, 405, "danjichupai", global.getIsMahByOneTouch(), [&](bool on) { global.setMahByOneTouch(on); });
    addSwitch(frame, 345, "yinyue", music.getIsBgPlay(), onBtnYinYue);
    addSwitch(frame, 285, "yinxiao", music.getIsEffectPlay(), [&](bool on) { music.setIsEffectPlay(on); });
    addSwitch(frame, 225, "zhengdong", music.getIsVibrator(), [&](bool on) { music.setIsVibrator(on); });
    addRow(frame, 165, "jiqirenchupaisudu")
        .addRadios("jiqirenchupaisudu_", kSpeeds, global.getRobotSpeed(), [&](int n) { global.setRobotSpeed(n); });
    // This row is 100 high instead of 50, so its centre lies 84 below the last one, not 60. The
    // callback refers to `game`, which must outlive the dialog.
    addRow(frame, 81, "peiyin", 100).addRadios("peiyin_", kVoices, game.getDubType(), [&](int n) {
        game.setDubType(n);
    });

    frame.add(closeButton([this] { removeFromParent(); })).at(685, 483);
    return true;
}

} // namespace client

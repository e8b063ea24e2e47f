#pragma once

#include "app/AdvertMgr.h"
#include "app/Language.h"
#include "app/Levels.h"
#include "app/Profile.h"
#include "app/Screens.h"
#include "app/Singleton.h"
#include "engine/scene/Scheduler.h"

/// The face of the application frame: the profile, the texts, the pop-ups and the running variant.
/// Every change to the profile is saved at once.
class GlobalMgr : public Singleton<GlobalMgr> {
public:
    // Start-up

    /// Must come before `init`.
    void setScreens(Screens factories) { screens = std::move(factories); }
    const Screens& getScreens() const { return screens; }
    /// Loads the texts, the profile and the lobby's art, and starts the per-frame update.
    void init();
    void loadLanguage();
    /// Sets the defaults, then applies the saved profile.
    void loadData();
    void saveData() const;

    // Texts and pop-ups

    /// The text of a key, or else the key. `tr` is short for it.
    std::string getLanguage(std::string_view key) const { return languageTable.find(key); }
    /// Shows a banner that goes away by itself.
    void showTipMsg(std::string_view text) const;
    /// Shows a message box with an OK button (count 1), or OK and Cancel (count 2). Either callback may be empty.
    void showMsgLayer(std::string_view text, int buttonCount, Screens::Callback onOk = {},
                      Screens::Callback onCancel = {}) const;

    // Players, whose id is their seat + 1

    PlayerData& getPlayer(int seat) { return profile.players[seat]; }
    PlayerData& getSelfPlayer() { return getPlayer(0); }
    /// A balance that ends at nothing starts afresh. Saved only when asked.
    void addPlayerCoin(int id, std::int64_t delta, bool save);
    /// Books a finished hand for the ids in `players`. No winners means a draw.
    void setWinerByGameEnd(int gameId, const std::vector<int>& winners, const std::vector<int>& players);
    /// Leaves `out` as it was for an unknown id.
    void getExpData(int id, ExpData& out);
    /// The player's own wins in all variants.
    int getWinCount();

    // Props and the adverts that grant them

    int getPropNum(PropType type);
    /// Takes one from the stock.
    void usePropSuccess(PropType type);
    /// True the first time after loading.
    bool isShowPropTip() { return std::exchange(showPropTip, false); }
    /// Asks for a rewarded video; `onAdvertResult` follows.
    void watchAdvert(AdvertType type, PropType prop, int extra = 0);
    /// Grants the reward, or says why there is none.
    void onAdvertResult(int code, AdvertType type, PropType prop, int extra);

    // Settings

    bool getIsMahByOneTouch() const { return profile.mahByOneTouch; }
    void setMahByOneTouch(bool on);
    int getRobotSpeed() const { return profile.robotSpeed; }
    /// Also tells the running controller.
    void setRobotSpeed(int speed);

    // Variants

    /// A new rule dialog of that variant; null for an unknown id.
    engine::Ref<engine::Node> getSettingRuleLayer(int id, int second = 0) const;
    /// Leaves the lobby for that variant's table.
    void openGame(int id, const rules::CustomRule& rule);
    /// Stops the table's scene, deletes the controller and shows a new lobby.
    void backToLobby();
    /// 0 in the lobby.
    int getCurrentGameId() const { return currentGameId; }
    /// Null in the lobby.
    RunningGame* getCurrentGameMgr() const { return currentGameMgr.get(); }

    // The rating prompt

    /// Shows the prompt when the player has won enough since the last one.
    void checkGotoGoogle();
    /// Opens the app's page in the store, and ends the automatic prompts.
    void gotoGoogle();

private:
    void loadLobbyRes();
    void loadGameCommonRes();
    void update(float seconds);
    const Variant* findVariant(int id) const;

    Screens screens;
    LanguageTable languageTable;
    Profile profile;
    bool showPropTip = false;
    bool commonResLoaded = false;
    int currentGameId = 0;
    std::unique_ptr<RunningGame> currentGameMgr;
    engine::Subscription frameUpdate;
};

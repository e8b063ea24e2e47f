#pragma once

#include "app/AppTest.h"

/// The game with stand-ins for its variants, whose tables are empty scenes.
class VariantTest : public AppTest {
protected:
    /// Notes what happens to it in `log`.
    class Controller : public RunningGame {
    public:
        Controller(int id, Texts& log) : id(id), log(log) {
            engine::Director::get().replaceScene(engine::create<engine::Scene>());
        }
        ~Controller() override { log.push_back("deleted"); }

        void setRobotSpeed(int speed) override { log.push_back("speed " + std::to_string(speed)); }
        int getCurrGameId() const override { return id; }
        PlayerData* getPlayerData(int seat) const override { return &global().getPlayer(seat); }

    private:
        int id;
        Texts& log;
    };

    VariantTest() {
        Screens screens = global().getScreens();
        // Only the variants are replaced; the other screens stay as they were.
        screens.variants.clear();
        // There is no 3, so tests can also ask for a variant that is not there.
        for (const int id : {1, 2, 4}) {
            const auto createRuleDialog = [this, id] {
                log.push_back("rules " + std::to_string(id));
                return engine::create<Node>();
            };
            const auto open = [this, id](const rules::CustomRule&) { return std::make_unique<Controller>(id, log); };
            screens.variants.push_back({id, createRuleDialog, open});
        }
        global().setScreens(std::move(screens));
    }
    // Leaves the game while `log` still exists, as a controller deleted later would write to a
    // destroyed list.
    ~VariantTest() override { global().backToLobby(); }

    void enter(int id) {
        global().openGame(id, {});
        pass(0.05f);
    }

    Texts log;
};

/*
 * Deals a hand to the real table view and lets a test play on it with touches, while a game object
 * notes what the view asks for. A touch goes through the engine's director to the view, which
 * calls back into the game. A discard is handed straight back to the view through `onDiscard`, as
 * if the table had accepted it. Tests then read the outcome from the game's lists and from the
 * row.
 */
#pragma once

#include "app/AssetPaths.h"
#include "app/GlobalMgr.h"
#include "app/SceneMgr.h"
#include "engine/flat/SpriteFrame.h"
#include "support/GlTest.h"
#include "table/ButtonLayer.h"
#include "table/Direct.h"
#include "table/GameBaseMgr.h"
#include "table/GameLogic.h"
#include "table/MahLayer.h"

#include <algorithm>

/// A variant that only notes what the view asks of it.
class NotingGame : public GameBaseMgr {
public:
    using GameBaseMgr::status;

    NotingGame() {
        status.wallCardCount = 136;
        status.mammonImage = deskDir + "GuiP.png";
    }

    void setRobotSpeed(int) override {}
    // The card is noted before the callback runs, so it is in the list even when a test's callback
    // does nothing. `onDiscard` must be set by then, because calling an empty std::function
    // throws.
    void outCard(int card) override {
        discards.push_back(card);
        onDiscard(card);
    }
    void getGangList(Cards& out) override { out = kongs; }
    void operateCard(int code, int card) override { answers.emplace_back(code, card); }
    void fellMah(int card) override { raised = card; }
    void sortMah(Cards& cards) override { std::ranges::sort(cards); }
    bool isLimitChangeCard(int card, bool) const override { return isMammon(card); }

    std::function<void(int)> onDiscard;
    Cards kongs;
    Cards discards;
    std::vector<std::pair<int, int>> answers;
    // Holds just the latest report. The tests expect 0 once no tile is raised.
    int raised = 0;
};

/// The table view with a dealt hand, on the local player's turn.
class TableTest : public engine::GlTest {
protected:
    // Ascending, with 0x05 at both index 3 and index 4, so that a test can tell a tile from its
    // twin.
    static inline const Cards kHand{0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x14, 0x17, 0x21, 0x22, 0x23, 0x31, 0x35};
    // By value it belongs between 0x23 and 0x31, but it stands at the end of the row, as
    // `tile(13)`.
    static constexpr int kDrawn = 0x29;

    explicit TableTest(engine::Size screen = {1280, 720}) {
        using namespace engine;
        SceneMgr::nRatioX = SceneMgr::fitFactors(screen).x;
        SceneMgr::nRatioY = SceneMgr::fitFactors(screen).y;
        GlobalMgr::getInstance().setScreens({.createTip = [](std::string_view) { return create<Node>(); }});
        GlobalMgr::getInstance().init();
        SpriteFrameCache::get().addSheet(gameSceneDir + "GameScene.plist");
        table = scene().add(create<MahLayer>());
        buttons = scene().add(create<ButtonLayer>(), 10);

        // Just the first hand has values; the other three are thirteen zeros each.
        game.status.handCards = {kHand, Cards(13), Cards(13), Cards(13)};
        game.status.sendCard = kDrawn;
        game.onDiscard = [this](int card) { table->onUserOutCard(kLocalSeat, card, 1); };
        table->moveCamera2Game();
        table->takeFaPai(game.status.handCards, 34, kLocalSeat);
        table->takeOneMah(kLocalSeat, kDrawn, MahLayer::WallEnd::Front, DrawStyle::Plain);
        // Touch is switched on after these two seconds, so no test's tap falls into the deal.
        pass(2);
        table->setCanTouchMah(true);
    }
    // This body runs before the members are destroyed, so `game` still exists while the singletons
    // go.
    ~TableTest() override { destroySingletons(); }

    const HandMah& row() const { return table->getDirect(kLocalSeat).getRow(); }
    static engine::Vec2 onScreen(engine::Vec3 world) {
        return GameLogic::handCameraPos2screenPos(world).value_or(engine::Vec2{0});
    }
    // Measured anew at each call, so it follows a tile that has moved. Keep the result to touch
    // the same spot twice. An index beyond the row throws.
    engine::Vec2 tile(size_t index) const { return onScreen(row().getMahs().at(index)->getMahWorldSpace3d()); }

    void press(engine::Vec2 point) { engine.director.touch(engine::TouchPhase::Began, point); }
    void slide(engine::Vec2 point) { engine.director.touch(engine::TouchPhase::Moved, point); }
    void release(engine::Vec2 point) { engine.director.touch(engine::TouchPhase::Ended, point); }
    void tap(engine::Vec2 point) {
        press(point);
        release(point);
    }

    NotingGame game;
    MahLayer* table = nullptr;
    ButtonLayer* buttons = nullptr;
};

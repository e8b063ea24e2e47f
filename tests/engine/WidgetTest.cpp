/*
 * Drives buttons, lists and text fields with simulated fingers and typed text, then checks clicks,
 * positions and pixels. The stroke helper plays a whole gesture frame by frame, so scrolling sees
 * real time pass between points. Buttons made by addButton raise a shared click count, which a
 * table of cases must reset between rounds.
 */
#include "engine/flat/ColorLayer.h"
#include "engine/space/Camera.h"
#include "engine/widget/Button.h"
#include "engine/widget/ListView.h"
#include "engine/widget/TextField.h"
#include "support/FlatTest.h"

namespace engine {
namespace {

class WidgetTest : public FlatTest {
protected:
    /// 20 by 20.
    Placed<Button> addButton(Node& parent) {
        // The -0.5 makes the button shrink by half while it is held.
        return parent.add(create<Button>(
            quarters, [this] { ++clicks; }, -0.5f));
    }

    /// One point a frame, the last being where the finger lifts.
    void stroke(const std::vector<Vec2>& points) {
        director.touch(TouchPhase::Began, points.front());
        // The first point is sent again as a move, so a stroke of a single point is a tap that
        // lasts one frame.
        for (const Vec2 point : points) {
            director.touch(TouchPhase::Moved, point);
            pass(1.0f / 60);
        }
        director.touch(TouchPhase::Ended, points.back());
    }

    Director& director = engine.director;
    int clicks = 0;
};

TEST_F(WidgetTest, AButtonClicksOnlyWhenPressedAndReleasedWhileLive) {
    // A 20 by 20 button at (100, 100) reaches from 90 to 110, so kOn is just inside and kOff just
    // outside. Stretched to a width of 40 it reaches 120 and takes kOff in.
    constexpr Vec2 kOn{109, 109};
    constexpr Vec2 kOff{111, 100};
    const struct {
        const char* name;
        std::vector<Vec2> points;
        int clicks;
        void (*prepare)(Button&) = [](Button&) {};
    } cases[] = {{"tap", {kOn}, 1},
                 {"off and back", {kOn, kOff, kOn}, 1},
                 {"slid off", {kOn, kOff}, 0},
                 {"slid on", {kOff, kOn}, 0},
                 {"stretched",
                  {kOff},
                  1,
                  [](Button& button) {
                      button.stretchTo({40, 20});
                  }},
                 {"transparent", {kOn}, 1, [](Button& button) { button.setOpacity(0); }},
                 {"disabled", {kOn}, 0, [](Button& button) { button.setEnabled(false); }},
                 {"hidden above", {kOn}, 0, [](Button& button) { button.getParent()->setVisible(false); }}};
    for (const auto& each : cases) {
        scene().removeAllChildren();
        each.prepare(addButton(scene().add(create<Node>())).at(100, 100));
        stroke(each.points);
        EXPECT_EQ(std::exchange(clicks, 0), each.clicks) << each.name;
    }
}

TEST_F(WidgetTest, AButtonShrinksWhileHeldAndMayRemoveItselfWhenClicked) {
    Button& button = addButton(scene()).at(100, 100);
    director.touch(TouchPhase::Began, {100, 100});
    pass(0.1f);
    draw();
    // At half size the button covers 10 by 10 of its 400 pixels, which leaves 300 black.
    EXPECT_EQ(count(kBlack, {90, 90, 20, 20}), 300);

    // The handler clears itself and removes its button, then still reads its captured step. The
    // button has to keep the running handler alive until it returns, or that read would touch
    // freed memory.
    button.setOnClick([&, step = std::make_shared<int>(1)] {
        button.setOnClick(nullptr);
        button.removeFromParent();
        clicks += *step;
    });
    director.touch(TouchPhase::Ended, {100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AButtonInSpaceIsTouchedWhereItsCameraShowsIt) {
    scene()
        .add(create<Camera>(CameraFlag::kUser2, Camera::Orthographic{{kWidth / 4.0f, kHeight / 4.0f}, 1, 100}))
        .at(0, 0, 50);
    addButton(scene()).at(100, 100).seenBy(CameraFlag::kUser2);
    stroke({{100, 100}});
    EXPECT_EQ(clicks, 0);
    // The camera looks at the origin and enlarges what it sees, so the button appears here and no
    // longer at (100, 100).
    stroke({{435, 365}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AListClipsItsItemsAndTheirTouches) {
    ListView& list = scene().add(create<ListView>(Size{100, 100}, 10)).at(100, 100);
    list.addItem({100, 40}).add(colorLayer(kRed, kOpaque)).sized({100, 40});
    Node& tall = list.addItem({100, 90});
    tall.add(colorLayer(kGreen, kOpaque)).sized({100, 90});
    // The first item fills 160 to 200, the gap 150 to 160, and this one 60 to 150, of which the
    // list shows the part from 100 up. The button thus spans 90 to 110: a touch at 95 is on it but
    // outside the list, while one at 105 clicks, as a slip of 2 is no drag.
    addButton(tall).at(80, 40);
    draw();
    for (const auto& [y, color] : {std::pair{199, kRed}, {155, kBlack}, {100, kGreen}, {99, kBlack}})
        EXPECT_EQ(pixel(110, y), color) << y;

    stroke({{180, 95}});
    EXPECT_EQ(clicks, 0);
    stroke({{180, 105}, {180, 107}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ADragScrollsAListInsteadOfPressingThenCoastsAndBouncesBack) {
    ListView& list = scene().add(create<ListView>(Size{100, 100})).at(100, 100);
    Node& item = list.addItem({100, 160});
    addButton(item).at(50, 110);
    // The item is 160 high in a list of 100, so it starts with its lower edge at 40 and can scroll
    // by 60 at most when at rest.
    const auto scroll = [&] { return item.getWorldPosition().y - 40; };

    stroke({{150, 150}, {150, 160}, {150, 170}, {150, 180}});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(scroll(), 30);
    pass(0.1f);
    EXPECT_GT(scroll(), 50);
    pass(2);
    EXPECT_EQ(scroll(), 60);

    stroke({{110, 190}, {110, 120}, {110, 20}});
    EXPECT_LT(scroll(), -10);
    pass(2);
    EXPECT_EQ(scroll(), 0);
}

TEST_F(WidgetTest, AFieldTakesTextFromATouchOnItUntilATouchElsewhere) {
    TextField& field = scene().add(create<TextField>(Size{200, 100}, kTestText, "请输入")).at(200, 200);
    const auto inked = [&](Rect area) {
        draw();
        return count(kBlack, area) < area.width * area.height;
    };
    constexpr Rect kThirdCell{185, 205, 35, 45};
    director.insertText("x");
    EXPECT_TRUE(inked(kThirdCell)) << "the placeholder";

    stroke({{200, 200}});
    director.insertText("好牌");
    // One deletion removes a whole character, though it takes several bytes, and leaves the third
    // cell empty.
    director.deleteBackward();
    EXPECT_FALSE(inked(kThirdCell));
    director.composeText("majiang");
    EXPECT_TRUE(inked(kThirdCell)) << "the unfinished text";
    EXPECT_EQ(field.getString(), "好");
    // Finished text replaces the unfinished one, so "majiang" does not turn up in the final
    // string.
    director.insertText("麻将一二三四五六七八九东南西北");
    EXPECT_FALSE(inked({100, 250, 200, 100})) << "text above the box";

    stroke({{500, 500}});
    EXPECT_FALSE(director.wantsText());
    director.insertText("x");
    EXPECT_EQ(field.getString(), "好麻将一二三四五六七八九东南西北");
}

} // namespace
} // namespace engine

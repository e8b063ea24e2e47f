/*
 * Checks what the renderer and the texture store do with quads, pictures, clips and cameras.
 * Painter passes its draw() on to a function, so that a test can issue drawing calls from inside a
 * frame, and fill() draws a plain rectangle there. The tests then look at pixels or at the number
 * of draw calls. Many of these functions capture by reference and run at draw(), so what they
 * capture has to last that long.
 */
#include "support/GlTest.h"

#include "engine/space/Camera.h"

namespace engine {
namespace {

/// A node that draws what it is told to.
class Painter : public Node {
public:
    bool init(std::function<void(Renderer&)> function) {
        paint = std::move(function);
        return true;
    }

private:
    void draw(Renderer& renderer) override { paint(renderer); }

    std::function<void(Renderer&)> paint;
};

class RendererTest : public GlTest {
protected:
    Placed<Painter> paint(std::function<void(Renderer&)> function) {
        return scene().add(create<Painter>(std::move(function)));
    }

    void fill(Rect area, Vec4 color, Blend blend = kPremultiplied, const Mat4& transform = Mat4{1}) {
        const Quad quad{.area = area, .color = color};
        engine.renderer.drawQuads(*engine.textures.white(), blend, transform, {&quad, 1});
    }

    void addCamera(unsigned flag) {
        // Stands 50 in front of z 0, within its range of 1 to 100, and shows world units as window
        // pixels from the lower left corner.
        scene().add(create<Camera>(flag, Camera::Orthographic{{kWidth, kHeight}, 1, 100})).at(0, 0, 50);
    }
};

TEST_F(RendererTest, ImagesArriveUprightAndPremultiplied) {
    // The top row comes first: opaque red, then green at alpha 128. Premultiplied, that gives 128
    // green over the remaining 127 of the blue beneath.
    const Image redOverFaintGreen{1, 2, {255, 0, 0, 255, 0, 255, 0, 128}};
    const TextureRef texture = engine.textures.load(writeImage("two.png", redOverFaintGreen));
    paint([&](Renderer& renderer) {
        fill({0, 0, 100, 100}, {0, 0, 1, 1});
        const Quad quad{.area = {0, 0, 100, 100}};
        renderer.drawQuads(*texture, kPremultiplied, Mat4{1}, {&quad, 1});
    });
    draw();
    EXPECT_THAT(pixel(50, 90), LooksLike(kRed));
    EXPECT_THAT(pixel(50, 10), LooksLike(Color{0, 128, 127}));
    EXPECT_EQ(pixel(101, 50), kBlack);
}

TEST_F(RendererTest, AnImagesDensityIsItsScale) {

    EXPECT_EQ(engine.textures.load("game_common/Mah/zuoz/mahs/mah1.png")->getScale(), 2);
    EXPECT_EQ(engine.textures.load(writeImage("plain.png", {1, 1, {0, 0, 0, 0}}))->getScale(), 1);
}

TEST_F(RendererTest, BadImagesAreLeftOutAndReported) {
    const std::string whole = *engine.files.read("game_common/Mah/zuoz/mahs/mah1.png");
    for (const std::string& path :
         {std::string("nowhere.png"), writeFile("empty.png", ""), writeFile("text.png", "not a picture"),
          writeFile("header.png", whole.substr(0, 20)), writeFile("half.png", whole.substr(0, whole.size() / 2)),
          writeImage("wide.png", {70000, 1, std::vector<std::uint8_t>(70000 * Image::kChannels)}),
          writeFile("hollow.jpg", "\xff\xd8\xff\xd9")}) {
        // The prefetch meets the bad file first, and the load after it must still give null and
        // leave a report.
        engine.textures.prefetch(path);
        EXPECT_EQ(engine.textures.load(path), nullptr) << path;
        EXPECT_TRUE(missingAssets().contains(path)) << path;
    }
}

TEST_F(RendererTest, AReplacedSceneTakesWithItThePicturesThatNothingElseHolds) {
    const std::string keptPath = writeImage("kept.png", {1, 1, {0, 0, 0, 0}});
    engine.textures.prefetch(keptPath);
    const TextureRef kept = engine.textures.load(keptPath);
    ASSERT_NE(kept, nullptr);
    // A weak pointer keeps nothing alive, so here it is the texture store that holds the picture
    // until the scene is replaced.
    const std::weak_ptr<const Texture> dropped = engine.textures.load(writeImage("dropped.png", {1, 1, {0, 0, 0, 0}}));
    pass(0.1f);
    EXPECT_FALSE(dropped.expired());

    engine.director.replaceScene(create<Scene>());
    pass(0.1f);
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(engine.textures.load(keptPath), kept);
}

TEST_F(RendererTest, QuadsShareADrawCallUntilTheBlendChanges) {
    paint([&](Renderer&) {
        // 20000 quads have 80000 corners, more than a 16-bit index can number, and must still go
        // out as one call.
        for (int i = 0; i < 20000; ++i)
            fill({float(i % 100), std::floor(i / 100.0f), 1, 1}, {0.5, 0, 0, 1});
        // With a destination alpha of 1 the red beneath stays whole and green is added to it.
        fill({0, 0, 10, 10}, {0, 1, 0, 1}, {Blend::Factor::One, Blend::Factor::DestinationAlpha});
    });
    EXPECT_EQ(draw().drawCalls, 2);
    EXPECT_THAT(pixel(99, 199), LooksLike(Color{128, 0, 0}));
    EXPECT_THAT(pixel(5, 5), LooksLike(Color{128, 255, 0}));
}

TEST_F(RendererTest, QuadsJoinAnEarlierDrawCallOnlyPastWhatTheyDoNotTouch) {
    bool coverTheFirst = false;
    paint([&](Renderer&) {
        // A red quad may join the first call past the greens drawn since, because it touches none
        // of them. The order 0, 200, 100 puts the last red between two greens, where a test
        // against one box round both, 0 to 220, would wrongly find a touch.
        for (const float x : {0, 200, 100}) {
            fill({x, 0, 50, 50}, {1, 0, 0, 1});
            fill({x, 0, 20, 20}, {0, 1, 0, 1}, kAdditive);
        }
        if (coverTheFirst)
            fill({10, 10, -5, -5}, {0, 0, 1, 1});
    });
    EXPECT_EQ(draw().drawCalls, 2);
    EXPECT_EQ(pixel(107, 7), (Color{255, 255, 0}));
    // The blue quad runs from 10 back to 5 and lies on the first green, so it cannot go beneath it
    // with the reds and needs a third call.
    coverTheFirst = true;
    EXPECT_EQ(draw().drawCalls, 3);
    EXPECT_EQ(pixel(7, 7), kBlue);
}

TEST_F(RendererTest, ClipsNestAndEnd) {
    paint([&](Renderer& renderer) {
        renderer.pushClip({100, 100, 200, 200});
        fill({0, 0, kWidth, kHeight}, {1, 0, 0, 1});
        // Reaches to 700 by itself, but meets the outer clip in 200 to 300, and what lies beyond
        // stays cut off.
        renderer.pushClip({200, 200, 500, 500});
        fill({0, 0, kWidth, kHeight}, {0, 1, 0, 1});
        renderer.popClip();
        renderer.popClip();
        fill({0, 0, 10, 10}, {0, 0, 1, 1});
    });
    draw();
    EXPECT_EQ(pixel(99, 100), kBlack);
    EXPECT_EQ(pixel(100, 100), kRed);
    EXPECT_EQ(pixel(299, 299), kGreen);
    EXPECT_EQ(pixel(300, 299), kBlack);
    EXPECT_EQ(pixel(5, 5), kBlue);
}

TEST_F(RendererTest, CamerasDrawInTurnAndTheFlatOneLast) {
    addCamera(CameraFlag::kUser1);
    addCamera(CameraFlag::kUser2);
    paint([&](Renderer&) { fill({0, 0, 10, 10}, {0, 0, 1, 1}); });
    // By the order in the scene, red would cover blue and green. The order of the cameras puts
    // green over red, and blue over both.
    paint([&](Renderer&) { fill({0, 0, 20, 10}, {0, 1, 0, 1}); }).seenBy(CameraFlag::kUser2);
    paint([&](Renderer&) { fill({0, 0, 30, 10}, {1, 0, 0, 1}); }).seenBy(CameraFlag::kUser1);
    Node& unseen = scene().add(create<Node>()).seenBy(0);
    unseen.add(create<Painter>([&](Renderer&) { fill({30, 0, 10, 10}, Vec4{1}); }));
    std::vector<unsigned> visits;
    engine.renderer.afterEachVisit([&](Renderer& renderer) { visits.push_back(renderer.getCameraFlag()); });
    draw();
    EXPECT_EQ(pixel(5, 5), kBlue);
    EXPECT_EQ(pixel(15, 5), kGreen);
    EXPECT_EQ(pixel(25, 5), kRed);
    EXPECT_EQ(pixel(35, 5), kWhite) << "a node that no camera sees still hands its children on";
    EXPECT_THAT(visits, testing::ElementsAre(CameraFlag::kUser1, CameraFlag::kUser2, CameraFlag::kDefault));
}

TEST_F(RendererTest, EdgesInSpaceAreSmoothedUnlessSwitchedOff) {
    addCamera(CameraFlag::kUser1);
    // The right edge at 30.45 stops short of the middle of pixel 30, so without smoothing that
    // pixel stays black, and with it the pixel turns about half grey.
    paint([&](Renderer&) { fill({10, 10, 20.45f, 20}, Vec4{1}); }).seenBy(CameraFlag::kUser1);
    draw();
    EXPECT_EQ(pixel(29, 20), kWhite);
    EXPECT_THAT(pixel(30, 20), LooksLike(Color{128, 128, 128}));
    engine.renderer.setEdgeSmoothing(false);
    draw();
    EXPECT_EQ(pixel(30, 20), kBlack);
}

} // namespace
} // namespace engine

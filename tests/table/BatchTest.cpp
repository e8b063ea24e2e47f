/*
 * Renders small scenes through `BatchSprite3D` and checks them by draw calls, merges and the
 * pixels read back. The fixture writes its own square, shaders and material, so that expected
 * colours can be worked out by hand, while tiles and hands come from the game's assets. A test
 * adds sprites, draws, then asks `pixel`, which looks at the frame drawn last and so needs a
 * `draw` or `shownAt` before it. A world unit is a pixel here, hence a sprite at x = 100 is looked
 * for at pixel 100.
 */
#include "support/SpaceTest.h"

#include "engine/space/Sprite3D.h"
#include "table/render/BatchSprite3D.h"
#include "table/render/RealTimeBRDFVariables.h"

#include <fmt/core.h>

using namespace engine;

namespace {

const std::string kDesk = "game_common/Mah/zuoz/";
const std::string kBlankTile = kDesk + "mahs/mah_114.c3b";
const std::string kTileMaterial = kDesk + "mahBatch_optimize.material";

class BatchTest : public SpaceTest {
protected:
    // Member initialisers run before this body, so `plain.material` is written ahead of the
    // shaders it names. That works because nothing loads it until a test adds a square.
    BatchTest() {
        // `a_id` picks a model's matrices from arrays of 30, which is the limit that the draw call
        // counts below rest on. Light is worked out per vertex and scaled by `u_intensity`, so a
        // flat square has one even colour.
        writeFile("plain.vert", R"(
            uniform mat4 u_viewProjection, u_models[30];
            uniform mat3 u_nMats[30];
            uniform float u_intensity;
            in vec3 a_position, a_normal;
            in float a_id;
            in vec4 a_alpha;
            out vec4 color;
            void main() {
                vec4 position = u_models[int(a_id)] * vec4(a_position, 1.0);
                gl_Position = u_viewProjection * position;
                color = a_alpha * vec4(diffuseAt(position.xyz, normalize(u_nMats[int(a_id)] * a_normal)) * u_intensity, 1.0);
            })");
        writeFile("plain.frag", "in vec4 color; out vec4 result; void main() { result = color; }");
    }

    /// A square of 10 units.
    Placed<BatchSprite3D> addSquare(float x, float z = 0, Node* parent = nullptr) {
        return (parent ? *parent : scene())
            .add(create<BatchSprite3D>(square, plain))
            .at(x, 100, z)
            .scaled(0.1f)
            .seenBy(kSeen);
    }

    /// Twenty times its size, round (100, 100).
    Placed<BatchSprite3D> addTile(const std::string& material = kTileMaterial) {
        return scene().add(create<BatchSprite3D>(kBlankTile, material)).at(100, 100, 0).scaled(20).seenBy(kSeen);
    }

    Color shownAt(int x) {
        draw();
        return pixel(x, 100);
    }

    const std::string square = writeModel();
    const std::string plain = writeFile("plain.material", R"({"vertexShader": "plain.vert",
        "fragmentShader": "plain.frag", "defines": ["USE_REAL_TIME_BRDF"]})");
};

// Squares 10 wide stand 15 apart, so no two overlap, and the last grey is 61 * 4 = 244, still
// within a byte.
TEST_F(BatchTest, ThirtyModelsShareADrawCallAndEachKeepsItsPlaceAndColour) {
    for (int count = 1; count <= 61; ++count) {
        addSquare(count * 15).tinted(grey(count * 4));
        // Looks on both sides of a full batch: counts 1, 30, 31, 60 and 61 must take 1, 1, 2, 2
        // and 3 draw calls.
        if (count % 30 <= 1) {
            EXPECT_EQ(draw().drawCalls, (count + 29) / 30) << count;
        }
    }
    for (int count = 1; count <= 61; ++count)
        EXPECT_EQ(pixel(count * 15, 100), grey(count * 4));
}

TEST_F(BatchTest, GrowsPastItsFirstCapacityAndWhatSixteenBitsCanIndex) {
    for (int i = 0; i < 1000; ++i)
        addTile().at(i, 400, 0).scaled(1);
    // Tile 1001 is the only large one and stands apart from the row at y = 400. The calls are
    // (1001 + 29) / 30 = 34.
    addTile();
    EXPECT_NE(shownAt(100), kBlack);
    EXPECT_EQ(draw().drawCalls, 34);

    // This removes the fixture's camera as well, so a new one has to follow.
    scene().removeAllChildren();
    addCamera(kSeen);
    const std::string hand = kDesk + "shoudongzuo.c3b";
    const int handsPerCall = Model::kMaxVertices / engine.models.load(hand)->parts.front().vertexCount();
    // Below 30, the vertex limit closes a batch before the model limit does. The loop then adds
    // one hand more than fits, which must open a second call.
    ASSERT_LT(handsPerCall, 30);
    for (int i = 0; i <= handsPerCall; ++i)
        scene().add(create<BatchSprite3D>(hand, plain)).seenBy(kSeen);
    EXPECT_EQ(draw().drawCalls, 2);
}

TEST_F(BatchTest, MovingNeverMergesAndEveryChangeOfLooksMergesOnce) {
    Node& holder = scene().add(create<Node>());
    BatchSprite3D& first = addSquare(100, 0, &holder);
    BatchSprite3D& second = addSquare(200).tinted(kRed);
    // This fading square slides from z = 0 to 50 past its twin at z = 25, so their depth order
    // swaps on the way without a merge.
    addSquare(300).faded(99).run(moveBy(1, Vec3{0, 0, 50}));
    addSquare(300, 25).faded(99);
    draw();
    second.run(together(moveBy(0.1f, Vec2{50, 0}), rotateBy(0.1f, 90), scaleTo(0.1f, 0.2f)));
    for (int frame = 0; frame < 6; ++frame) {
        pass(0.2f);
        EXPECT_EQ(draw().merges, 0);
    }

    // The changes run in order, each from the state the last one left. `first` is not touched
    // again once it has left its parent.
    const std::pair<std::function<void()>, Color> changes[] = {
        {[&] { first.setColor(kBlue); }, kBlue},       {[&] { first.setVisible(false); }, kBlack},
        {[&] { first.setVisible(true); }, kBlue},      {[&] { first.setCameraMask(CameraFlag::kUser2); }, kBlack},
        {[&] { first.setCameraMask(kSeen); }, kBlue},  {[&] { first.removeFromParent(); }, kBlack},
        {[&] { addSquare(100, 0, &holder); }, kWhite},
    };
    for (const auto& [change, expected] : changes) {
        change();
        EXPECT_EQ(draw().merges, 1);
        // The second draw shows that the merge was not repeated, and it is the frame that the
        // pixels below are read from.
        EXPECT_EQ(draw().merges, 0);
        EXPECT_EQ(pixel(100, 100), expected);
        EXPECT_EQ(pixel(250, 100), kRed);
    }
    holder.setVisible(false);
    EXPECT_EQ(shownAt(100), kBlack);
    EXPECT_EQ(pixel(250, 100), kRed);
}

// Green at z = 10 blends over blue first, giving about (0, 128, 127), then red at z = 20 gives
// (128, 64, 64). The other order would leave green the strongest.
TEST_F(BatchTest, FadingSpritesFollowTheirDisplayedOpacityFarthestFirst) {
    Node& holder = scene().add(create<Node>()).cascading().faded(128);
    addSquare(100, 20, &holder).tinted(kRed);
    addSquare(100, 10, &holder).tinted(kGreen);
    addSquare(100).tinted(kBlue);
    EXPECT_THAT(shownAt(100), LooksLike(Color{128, 64, 64}));

    BatchSprite3D::setTransparentEnable(false);
    EXPECT_EQ(shownAt(100), kBlue);
    // The switch is static and would carry over into later tests if it stayed off.
    BatchSprite3D::setTransparentEnable(true);
    holder.setOpacity(0);
    EXPECT_EQ(draw().drawCalls, 1);
}

TEST_F(BatchTest, OneMaterialServesTwoCamerasInOneFrame) {
    // This camera stands 100 to the left, so what lies at x = 100 shows at pixel 200.
    addCamera(CameraFlag::kUser2).at(-100, 0, 500);
    addSquare(100).tinted(kRed);
    addSquare(100).tinted(kGreen).seenBy(CameraFlag::kUser2);
    EXPECT_EQ(shownAt(100), kRed);
    EXPECT_EQ(pixel(200, 100), kGreen);
    // Drawing again without changes must not merge, though two cameras take turns with the same
    // material.
    EXPECT_EQ(draw().merges, 0);
}

// The first square is never changed, yet follows the settings of `other`. Ambient light gives 255
// * 0.25 = 64, directional light at 60 degrees gives 255 * cos 60 = 128, mask 0 gives plain white,
// and an intensity of 0.4 scales that to 102.
TEST_F(BatchTest, SpritesShareTheLightingThatWasSetLast) {
    addLight({.kind = Light::Kind::Ambient, .flag = 1, .intensity = 0.25f});
    addLight({.kind = Light::Kind::Directional, .flag = 2});
    addSquare(100).turned(0, 60, 0).litBy(1);
    EXPECT_THAT(shownAt(100), LooksLike(grey(64)));
    BatchSprite3D& other = addSquare(200).litBy(2);
    EXPECT_THAT(shownAt(100), LooksLike(grey(128)));
    other.setLightMask(0);
    EXPECT_EQ(shownAt(100), kWhite);
    other.setRealTimeBRDFVariables({.intensity = 0.4f});
    EXPECT_THAT(shownAt(100), LooksLike(grey(102)));
}

TEST_F(BatchTest, ItsBoxHoldsAllTheModelsMeshesAndFollowsItsAncestors) {
    Node& holder = scene().add(create<Node>());
    // The second node gets the same mesh 200 units to the right. With the sprite at x = 100 the
    // meshes span 50 to 150 and 250 to 350, and doubling the holder moves the lower corner from 50
    // to 100.
    const std::string pair = writeModel({{R"("name": "still")", R"("mesh": 0, "translation": [200, 0, 0])"}});
    const BatchSprite3D& sprite = holder.add(create<BatchSprite3D>(pair, plain)).at(100, 100, 0).seenBy(kSeen);
    EXPECT_EQ(sprite.getAABB().max, Vec3(350, 150, 0));
    EXPECT_EQ(shownAt(300), kWhite);
    holder.setScale(2);
    EXPECT_EQ(sprite.getAABB().min, Vec3(100, 100, 0));
}

TEST_F(BatchTest, TilesAreWarmIvoryInStrongLightAndInShade) {
    addLight({.kind = Light::Kind::Ambient, .flag = 3, .intensity = 0.4f});
    addLight({.kind = Light::Kind::Directional, .flag = 2, .intensity = 1.15f});
    // Flag 3 shares a bit with masks 1 and 2, flag 2 only with mask 2.
    const std::pair<std::string, unsigned> cases[] = {{"", 1}, {"_Hand", 2}, {"_OutMah", 1}, {"_Other", 0}};
    for (const auto& [group, mask] : cases) {
        BatchSprite3D& tile = addTile(fmt::format("{}mahBatch_optimize{}.material", kDesk, group)).litBy(mask);
        const Color face = shownAt(100);
        EXPECT_TRUE(face.r > 190 && face.r < 255 && face.r > face.b + 10) << group << testing::PrintToString(face);
        tile.removeFromParent();
    }
}

TEST_F(BatchTest, AWildMarkShowsBeforeItsTileEvenWhileThatFades) {
    BatchSprite3D& tile = addTile();
    Sprite3D& mark = tile.add(create<Sprite3D>(kDesk + "caishen.c3t")).seenBy(kSeen);
    // One red texel makes the mark pure red wherever it is sampled, so an exact match shows that
    // the tile neither covers nor tints it.
    mark.setTexture(writeImage("red.png", {1, 1, {255, 0, 0, 255}}));
    for (const int opacity : {kOpaque, 200}) {
        tile.setOpacity(opacity);
        draw();
        EXPECT_EQ(pixel(113, 122), kRed) << opacity;
    }
}

TEST_F(BatchTest, AShadowDarkensTheSurfaceThatItLiesOn) {
    scene()
        .add(create<BatchSprite3D>(kDesk + "yiny.c3t", kDesk + "shadowBatch.material"))
        .at(100, 100, 0)
        .scaled(20)
        .seenBy(kSeen);
    // The surface is added after its shadow and covers 50 to 150 both ways, so both pixels below
    // lie on it.
    scene().add(create<Sprite3D>(square)).at(100, 100, 0).seenBy(kSeen);
    EXPECT_THAT(shownAt(100).g, testing::AllOf(testing::Gt(0), testing::Lt(200)));
    EXPECT_THAT(pixel(138, 146), LooksLike(kWhite));
}

TEST_F(BatchTest, AMalformedMaterialIsReportedAndDrawsNothing) {
    writeFile("broken.frag", "void main( {");
    const std::string start = R"({"vertexShader": "plain.vert", "fragmentShader": )";
    for (int i = 0; const std::string& text : {std::string("[]"), start, start + R"("absent.frag"})",
                                               start + R"("broken.frag"})", start + R"("plain.frag", "defines": 3})",
                                               start + R"("plain.frag", "textures": {"u": "no.png"}})"}) {
        // A new name for each text keeps an earlier load from answering for it. The failed tiles
        // stay in the scene, so the count of 0 covers them too.
        const std::string path = writeFile(std::to_string(++i) + ".material", text);
        addTile(path).litBy(1);
        EXPECT_EQ(draw().drawCalls, 0) << text;
        EXPECT_TRUE(missingAssets().contains(path)) << text;
    }
}

} // namespace

/*
 * Renders a small square model and checks the pixels, bounds and missing-asset reports that
 * result. A test describes its model as a list of text replacements, addSquare writes the edited
 * file and places the loaded sprite, and the modifiers chained behind it move, tint, turn or light
 * it. A pixel read directly needs a draw after a change, which middle does by itself. The last
 * tests load faulty and randomly damaged files, where the sprite has to stay usable and a rejected
 * file has to show up under its path.
 */
#include "support/SpaceTest.h"

#include "engine/flat/Sprite.h"
#include "engine/space/Sprite3D.h"

#include <random>

namespace engine {
namespace {

class Sprite3DTest : public SpaceTest {
protected:
    /// The square, from (50, 50) to (150, 150).
    Placed<Sprite3D> addSquare(const Edits& edits = {}) {
        return scene().add(create<Sprite3D>(writeModel(edits))).at(100, 100, 0).seenBy(kSeen);
    }

    Color middle() {
        draw();
        return pixel(100, 100);
    }

    const Edits skinned{{R"("mesh": 0)", R"("mesh": 0, "skin": 0)"}};
};

TEST_F(Sprite3DTest, ShowsItsTextureUprightTimesItsColours) {
    // The first row is white, the second green with alpha 0. The first becomes (255, 128, 0):
    // white times the factor (1, 0.5, 1) times the tint (1, 1, 0), while the factor's alpha of 0
    // plays no part.
    writeImage("own.png", {1, 2, {255, 255, 255, 255, 0, 255, 0, 0}});
    Edits edits =
        madeOf(R"("pbrMetallicRoughness": {"baseColorTexture": {"index": 0}, "baseColorFactor": [1, 0.5, 1, 0]})");
    edits.emplace_back(R"("images": [])", R"("images": [{"uri": "own.png"}])");
    Sprite3D& square = addSquare(edits).tinted({255, 255, 0});
    draw();
    EXPECT_THAT(pixel(100, 140), LooksLike(Color{255, 128, 0})) << "a look that is not blended has no alpha";
    EXPECT_EQ(pixel(100, 60), kBlack);

    square.setTexture(writeImage("other.png", {1, 1, {200, 0, 0, 255}}));
    EXPECT_THAT(middle(), LooksLike(Color{200, 0, 0}));
}

TEST_F(Sprite3DTest, AMirrorImageShowsOnceItsFrontFacesAreCulled) {
    addLight({.kind = Light::Kind::Directional, .intensity = 0.5f});
    // A negative scale along one axis reverses the winding of the triangles, so the side facing
    // the camera counts as the back and is culled at first.
    Sprite3D& square = addSquare().scaled(-1, 1).litBy(1);
    EXPECT_EQ(middle(), kBlack);
    square.setCullFace(Sprite3D::CullFace::Front);
    EXPECT_THAT(middle(), LooksLike(grey(128)));
}

TEST_F(Sprite3DTest, IsLitByTheLightsOfItsMask) {
    using enum Light::Kind;
    // Light is worked out at the corners, so the square is small.
    addSquare().scaled(0.04f).tinted(grey(200)).litBy(2);
    // The level is the tint's 200 times the light that arrives. At 60 degrees the cosine is 1/2,
    // which gives 100. At distance 100 with a range of 200 the light is 1 minus the square of
    // 100/200, or 3/4, which gives 150. A light counts when its mask shares a bit with litBy(2),
    // so 3 counts and 1 does not. An intensity of 1.2 is not cut to 1 before the tint, hence 240.
    const struct {
        const char* what;
        Light::Settings light;
        float turn;
        int level;
    } cases[] = {
        {"another group's light leaves it unlit", {Ambient, 1, 0.1f}, 0, 200},
        {"ambient", {Ambient, 2, 0.5f}, 0, 100},
        {"more than full light", {Ambient, 3, 1.2f}, 0, 240},
        {"head on", {Directional, 2, 1}, 0, 200},
        {"slanting", {Directional, 2, 1}, 60, 100},
        {"from behind", {Directional, 2, 1}, 180, 0},
        {"at half its range", {Point, 2, 1, 200}, 180, 150},
        {"out of range", {Point, 2, 1, 90}, 0, 0},
        {"in the cone", {Spot, 2, 1, 200, 10, 20}, 5, 150},
        {"beside the cone", {Spot, 2, 1, 200, 10, 20}, 25, 0},
    };
    for (const auto& [what, settings, turn, level] : cases) {
        Light& light = addLight(settings).at(100, 100, 100).turned(turn, 0, 0);
        EXPECT_THAT(middle(), LooksLike(grey(level))) << what;
        // The light stays in the scene, so it is switched off, or it would add to the next case.
        light.setEnabled(false);
    }
}

TEST_F(Sprite3DTest, TheLightScaleNarrowsAndDimsTheToonRim) {
    // Upper left: the rim's colour. Lower left: no highlight, no ramp, half a rim. Lower right: its narrowness, 1/8.
    writeImage("settings.png", {2, 2, {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 128, 32, 0, 0, 255}});
    Edits edits = madeOf(R"("extras": {"program": "toon", "specularTex": 0, "rampTex": 1},
                            "pbrMetallicRoughness": {"baseColorFactor": [0, 1, 0, 1]})");
    edits.emplace_back(R"("images": [])", R"("images": [{"uri": "settings.png"}, {"uri": "settings.png"}])");
    addLight({.kind = Light::Kind::Directional});
    // Straight before the camera and turned by 60 degrees, so both the light and the eye meet it at a cosine of 1/2.
    Sprite3D& square = addSquare(edits).at(0, 0, 0).turned(60, 0, 0).litBy(1);
    const auto corner = [&] { return draw(), pixel(0, 0); };

    // The diffuse part is 255 * 0.7, cut to 178, and shows in green alone because the base colour
    // is green. The red rim is 63 at scale 1. Scale 2 turns its factor 0.5 into the square, 0.25,
    // and its divisor into 2.01, so the rim drops to 15 while the diffuse part stays.
    constexpr std::uint8_t kDiffuse = 255 * (0.5 * 0.5 + 0.45);
    EXPECT_THAT(corner(), LooksLike(Color{std::uint8_t(255 * 0.5 * 0.5 / 1.01), kDiffuse, 0}));
    square.setLightScale(2);
    EXPECT_THAT(corner(), LooksLike(Color{std::uint8_t(255 * 0.25 * 0.5 / 2.01), kDiffuse, 0}));
}

TEST_F(Sprite3DTest, SeveralMeshesBecomeNamedPartsThatFollowTheWhole) {
    Sprite3D& whole = addSquare({{R"("name": "still")", R"("name": "twin", "mesh": 0, "translation": [200, 0, 0])"}});
    EXPECT_THAT(whole.getAABB().max, IsNear(Vec3{350, 150, 0}, 0.01f));
    whole.add(create<Sprite3D>(writeModel())).at(400, 0, 0).seenBy(kSeen);
    whole.getChildByName("square")->setVisible(false);
    whole.setColor(kRed);
    whole.setOpacity(128);
    // Parts take the opacity of 128 in both rounds. The sprite added separately is an ordinary
    // child: it fades only with cascading on, and the red of the whole does not reach it.
    for (const bool cascading : {false, true}) {
        whole.setCascadeOpacityEnabled(cascading);
        EXPECT_EQ(middle(), kBlack);
        EXPECT_THAT(pixel(300, 100), LooksLike(Color{128, 0, 0}));
        EXPECT_THAT(pixel(500, 100), LooksLike(grey(cascading ? 128 : 255))) << "a child that is no part";
    }
}

TEST_F(Sprite3DTest, AClipMovesTheSkinAndKeepsItsLastPose) {
    Sprite3D& square = addSquare(skinned).run(playClip(10, 20));
    const auto reachesTo = [&](int x) {
        draw();
        return pixel(51, 100) == kWhite && pixel(x - 2, 100) == kWhite && pixel(x + 2, 100) == kBlack;
    };
    EXPECT_TRUE(reachesTo(150));
    pass(1.0f / 6);
    EXPECT_TRUE(reachesTo(300));
    pass(1);
    EXPECT_TRUE(reachesTo(350));
    square.run(playClip(99, 99));
    pass(1.0f / 60);
    EXPECT_TRUE(reachesTo(450)) << "a single pose, past the last key";
}

TEST_F(Sprite3DTest, AnAttachmentFollowsItsBoneWithItsOwnTransformBeneath) {
    Sprite3D& square = addSquare();
    Node& grip = square.getAttachNode("turner");
    grip.setPosition({10, 0});
    const Node& held = grip.add(create<Node>());
    EXPECT_THAT(held.getWorldPosition(), IsNear(Vec3{110, 120, 0}, 0.01f));
    square.showFrame(15);
    EXPECT_THAT(held.getWorldPosition(), IsNear(Vec3{250, 130, 0}, 0.01f));
    EXPECT_EQ(&square.getAttachNode("turner"), &grip);

    // An unknown bone still yields a node, placed where the sprite itself is, so a caller needs no
    // special case; the name is reported as missing.
    EXPECT_THAT(square.getAttachNode("no such bone").getWorldPosition(), IsNear(Vec3{100, 100, 0}, 0.01f));
    EXPECT_TRUE(missingAssets().contains("no such bone"));
}

TEST_F(Sprite3DTest, ASolidBodyFadesAsOneSurface) {
    Edits twoLayers = skinned;
    // Adds a second primitive to the same mesh. Two white layers at half opacity, both blended,
    // would give about 128 + 64 = 192, so 128 means that one surface counts.
    twoLayers.emplace_back(R"("material": 0})", R"("material": 0}, {"attributes": {"POSITION": 1}, "indices": 3})");
    addSquare(twoLayers).faded(128);
    EXPECT_THAT(middle(), LooksLike(grey(128)));
}

TEST_F(Sprite3DTest, BlendedThingsComeAfterOpaqueOnesAndFarthestFirst) {
    // The glass is added nearest first, so drawing in the order of adding would give another mix.
    // The pane at -10 is hidden by the opaque blue square at 0, green over blue makes (0, 128,
    // 128), and red over that makes (128, 64, 64).
    const Edits glass = madeOf(R"("alphaMode": "BLEND", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 0.5]})");
    addSquare(glass).at(100, 100, 20).tinted(kRed);
    addSquare(glass).at(100, 100, 10).tinted(kGreen);
    addSquare(glass).at(100, 100, -10);
    addSquare().tinted(kBlue);
    EXPECT_THAT(middle(), LooksLike(Color{128, 64, 64}));
}

TEST_F(Sprite3DTest, APictureLyingOnASurfaceShowsWholeButNotThroughWhatIsBeforeIt) {
    scene().add(create<Camera>(CameraFlag::kUser2, Camera::Perspective{20, 1.77f, 10, 500})).at(0, 0, 160);
    Sprite3D& felt = addSquare().at(0, 0, 0).turned(-48, 0, 7);
    felt.add(sprite(writeImage("red.png", {1, 1, {255, 0, 0, 255}}))).scaled(47).turned(23);
    felt.setCameraMask(CameraFlag::kUser2);
    draw();
    // The picture lies in the very plane of the slanting felt, where nearly equal depths could let
    // specks of the felt through. The 100 by 100 pixels around the centre must be red without a
    // gap.
    int lost = 0;
    for (int y = 239; y < 339; ++y)
        for (int x = 462; x < 562; ++x)
            lost += pixel(x, y) != kRed;
    EXPECT_EQ(lost, 0);

    felt.add(create<Sprite3D>(writeModel())).at(0, 0, 0.5f).tinted(kBlue).seenBy(CameraFlag::kUser2);
    draw();
    EXPECT_EQ(pixel(512, 289), kBlue);
}

TEST_F(Sprite3DTest, ALaterCameraDrawsOverAnEarlierOneWhateverTheDepth) {
    // The red square is 980 units farther away and still wins, so depths left by the first camera
    // must not hide what the second one draws.
    addCamera(CameraFlag::kUser2);
    addSquare().at(100, 100, -490).tinted(kRed).seenBy(CameraFlag::kUser2);
    addSquare().at(100, 100, 490);
    EXPECT_EQ(middle(), kRed);
}

TEST_F(Sprite3DTest, AModelIsParsedOnce) {
    const std::string path = writeModel();
    // The test drops this sprite and then deletes the file, so the second sprite can only be built
    // from what the first load kept.
    create<Sprite3D>(path);
    std::filesystem::remove(path);
    EXPECT_EQ(create<Sprite3D>(path)->getAABB().extent(), Vec3(100, 100, 0));
}

TEST_F(Sprite3DTest, AMalformedModelIsReportedAndLeftEmpty) {
    // The nested brackets try the parser's depth. The count 4611686018427387906 is 2^62 + 2:
    // multiplied by 4 in 64 bits it wraps round to 8, so a check of sizes has to allow for
    // overflow.
    const Edits faults{
        {R"("asset")", "not JSON"},
        {R"("name": "plain")", R"("extras": )" + std::string(100000, '[') + std::string(100000, ']')},
        {"[0, 1, 2]", "[0, 1, 9]"},
        {"[0, 1, 2]", "[0, 1]"},
        {R"("children": [3])", R"("children": [3, 2])"},
        {R"("mesh": 0)", R"("mesh": 1)"},
        {R"("joints": [1, 2])", R"("joints": [1])"},
        {R"("joints": [1, 2])", R"("joints": [1, 2], "inverseBindMatrices": 0)"},
        {R"("POSITION": 0, )", ""},
        {R"("POSITION": 0)", R"("POSITION": 2)"},
        {R"("POSITION": 0)", R"("POSITION": 0, "NORMAL": 6)"},
        {R"("material": 0)", R"("material": 0, "mode": 1)"},
        {R"("byteOffset": 128)", R"("byteOffset": 0)"},
        {R"("count": 6)", R"("count": 5)"},
        {R"("count": 6)", R"("count": 4611686018427387906)"},
        {R"("byteOffset": 248)", R"("byteOffset": 252)"},
        {R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 4,)"},
        {"square.bin", "absent.bin"},
        {R"("name": "plain")", R"("pbrMetallicRoughness": {"baseColorTexture": {"index": 0}})"},
        {R"("name": "plain")", R"("extras": {"program": "toon"})"},
        {R"("output": 6)", R"("output": 0)"},
        {R"("sampler": 1)", R"("sampler": 2)"},
    };
    for (const auto& fault : faults) {
        const std::string path = writeModel({skinned.front(), fault});
        scene().add(create<Sprite3D>(path)).seenBy(kSeen).run(playClip(0, 5))->getAttachNode("slider");
        pass(0.1f);
        EXPECT_EQ(draw().drawCalls, 0) << fault.second.substr(0, 80);
        EXPECT_TRUE(missingAssets().contains(path)) << fault.second.substr(0, 80);
    }
}

TEST_F(Sprite3DTest, DamagedFilesNeverCrash) {
    // The default seed gives the same sequence in each run, so a failure can be repeated.
    std::minstd_rand random;
    engine.renderer.setEdgeSmoothing(false);
    int survivors = 0;
    for (const std::string& original : {std::string("game_common/Mah/zuoz/mahs/mah_17.c3b"), writeModel(skinned)})
        for (int trial = 0; trial < 300; ++trial) {
            std::string file = *engine.files.read(original);
            // A digit for a digit leaves the JSON whole, and so reaches the checks behind the parser.
            for (char& c : file)
                if (c >= '0' && c <= '9' && random() % 80 == 0)
                    c = char('0' + random() % 10);
            if (trial % 4 == 0)
                file[random() % file.size()] = char(random());
            // Cutting comes last because the new length may be 0, and the remainder by an empty
            // file's size, as taken above, would divide by zero.
            if (trial % 10 == 0)
                file.resize(random() % file.size());

            // A random name gives a fresh path, since a model already loaded from a path is not
            // parsed again.
            const std::string path = writeFile(std::to_string(random()), file);
            scene().add(create<Sprite3D>(path)).seenBy(kSeen)->showFrame(7);
            survivors += !missingAssets().contains(path);
        }
    EXPECT_GT(survivors, 0);
    EXPECT_GE(draw().drawCalls, survivors);
}

} // namespace
} // namespace engine

/*
 * Checks how a particle script turns into quads in space. writeScript() saves one emitter's fields
 * as a script, and addSystem() places it where the camera for kSeen shows it. Nothing is emitted
 * before start(); from then on pass() moves time, and the tests look at pixels or count the
 * particles in a drawn frame.
 */
#include "support/SpaceTest.h"

#include "engine/space/ParticleSystem3D.h"

namespace engine {
namespace {

class ParticleSystem3DTest : public SpaceTest {
protected:
    std::string writeScript(const std::string& fields) {
        writeImage("dot.png", {1, 1, {255, 255, 255, 255}});
        // A new name for each script keeps the paths apart in missingAssets().
        return writeFile(std::to_string(++scriptsWritten) + ".pu",
                         R"({"emitters": [{"image": "dot.png", )" + fields + "}]}");
    }

    Placed<ParticleSystem3D> addSystem(const std::string& path) {
        return scene().add(create<ParticleSystem3D>(path)).at(100, 100, 0).seenBy(kSeen);
    }

    // Two triangles, six vertices, make one particle. The count holds as long as nothing else in
    // the scene is drawn.
    int particlesShown() { return draw().vertices / 6; }

    int scriptsWritten = 0;
};

TEST_F(ParticleSystem3DTest, AParticleFliesInTheNodesFrameAndFacesTheCamera) {
    ParticleSystem3D& system = addSystem(writeScript(R"("burst": 1, "life": 2, "size": 10, "growth": 3,
        "velocity": [0, 0, 100], "colors": [[1, 0, 0, 1], [0, 0, 1, 1]])"));
    system.setRotation3D({-90, 0, 0});
    system.start();
    pass(1);
    draw();
    // The turn sends z upwards, so after a second the particle is at 100, 200. Half way through
    // its life it is 20 wide, between 10 and 30, and half red, half blue.
    EXPECT_THAT(pixel(91, 191), LooksLike(Color{128, 0, 128}));
    EXPECT_THAT(pixel(108, 208), LooksLike(Color{128, 0, 128}));
    EXPECT_EQ(pixel(112, 200), kBlack);
}

TEST_F(ParticleSystem3DTest, EmitsFromStartForItsDurationWithoutTheGamesRandomNumbers) {
    std::srand(1);
    const int firstOfTheGame = std::rand();
    ParticleSystem3D& system = addSystem(writeScript(R"("burst": 5, "rate": 21, "duration": 0.5, "life": [1.1, 1.2],
        "scatter": 9, "colors": [1])"));
    pass(0.5f);
    EXPECT_EQ(particlesShown(), 0);

    std::srand(1);
    system.start();
    pass(1);
    EXPECT_EQ(std::rand(), firstOfTheGame);
    // 5 at once, and 21 * 0.5 = 10.5 over the duration, of which 10 are whole. The oldest is 1
    // second old and lives for at least 1.1.
    EXPECT_EQ(particlesShown(), 15);
    EXPECT_EQ(draw().drawCalls, 1);
    pass(1);
    EXPECT_EQ(particlesShown(), 0);

    system.start();
    EXPECT_EQ(particlesShown(), 5);
    // Clears the living particles instead of letting them finish their 1.1 seconds or more.
    system.stop();
    pass(0.2f);
    EXPECT_EQ(particlesShown(), 0);
}

TEST_F(ParticleSystem3DTest, TheGamesScriptsPlayAndMalformedOnesAreReported) {
    const auto shows = [&](const std::string& path) {
        ParticleSystem3D& system = addSystem(path);
        system.start();
        pass(0.3f);
        const bool any = particlesShown() > 0;
        system.removeFromParent();
        // Exactly one of the two must hold: a script either shows particles or is reported.
        EXPECT_NE(missingAssets().contains(path), any) << path;
        return any;
    };
    for (const std::string name : {"XFTX", "cloud", "guangsu5"})
        EXPECT_TRUE(shows("game_common/Mah/zuoz/scripts/" + name + ".pu")) << name;
    // Besides wrong shapes and types, these hold numbers out of range, such as a life of 0 or a
    // burst of 1e30.
    for (const char* fields : {R"("burst": 1)", R"("burst": 1, "colors": [])", R"("burst": 1, "colors": [[1, 1]])",
                               R"("burst": 1e30, "colors": [1])", R"("rate": 9, "life": 1e30, "colors": [1])",
                               R"("rate": 9, "life": 0, "colors": [1])", R"("burst": "1", "colors": [1])", "]"})
        EXPECT_FALSE(shows(writeScript(fields))) << fields;
}

} // namespace
} // namespace engine

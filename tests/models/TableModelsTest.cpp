/*
 * Loads the models of the table and checks through their texture coordinates what a player would
 * see. The tests pick out the triangles that face a given direction and read which part of the
 * texture those show. For tiles that must be the atlas cell of the flat picture, and for dice the
 * side that was rolled.
 */
#include "app/AssetPaths.h"
#include "engine/space/ModelCache.h"
#include "support/GlTest.h"
#include "table/Desk.h"
#include "table/GameBaseMgr.h"
#include "table/GameLogic.h"

#include <algorithm>

namespace engine {
namespace {

using TableModels = GlTest;

// Throws instead of returning null, so callers can use the result at once. The reference points
// into the model that the cache returned.
const Model::Surface& surfaceOf(const std::string& path) {
    const Model* model = ModelCache::get().load(path);
    if (!model)
        throw std::runtime_error(path + " does not load");
    return model->parts.at(0).surfaces.at(0);
}

/// The corners of the triangles that lie flat on the side facing a direction.
std::vector<Model::Vertex> sideFacing(const Model::Surface& surface, Vec3 direction) {
    // A limit of 0.999 admits normals within about 2.5 degrees. All three corners must pass, which
    // leaves out triangles that run into a rounded edge.
    const auto faces = [&](int index) { return dot(surface.vertices[index].normal, direction) > 0.999f; };
    std::vector<Model::Vertex> corners;
    for (auto triangle = surface.indices.begin(); triangle != surface.indices.end(); triangle += 3)
        if (std::all_of(triangle, triangle + 3, faces))
            for (int i = 0; i < 3; ++i)
                corners.push_back(surface.vertices[triangle[i]]);
    return corners;
}

TEST_F(TableModels, EveryTileShowsTheAtlasCellOfItsFlatPictureUpright) {
    constexpr float kAtlasSize = 1024;
    for (int suit = 0; const int ranks : {9, 9, 9, 7, 8}) {
        // A card's code is its suit times 16 plus its rank, counted from 1: suit 1, rank 5 is 16 +
        // 5 = 21, or 0x15.
        for (int card = suit * 16 + 1; card <= suit * 16 + ranks; ++card) {
            const Rect cell = GameLogic::getMahTextureRect(card);
            const auto face = sideFacing(surfaceOf(GameBaseMgr::getMahPath(card)), {0, 0, 1});
            ASSERT_FALSE(face.empty());
            const auto [left, right] = std::ranges::minmax(face, {}, [](auto& corner) { return corner.position.x; });
            const auto [foot, top] = std::ranges::minmax(face, {}, [](auto& corner) { return corner.position.y; });
            // Taking the coordinates from the leftmost, topmost, rightmost and lowest corners
            // tests the orientation too: a mirrored or upside-down picture would swap two of the
            // four numbers.
            const Vec4 shown = Vec4(left.texCoord.x, top.texCoord.y, right.texCoord.x, foot.texCoord.y) * kAtlasSize;
            EXPECT_LT(distance(shown, Vec4(cell.x, cell.y, cell.x + cell.width, cell.y + cell.height)), 0.1f) << card;
        }
        ++suit;
    }
}

TEST_F(TableModels, TheDiceComeToRestWithTheRolledFacesUp) {
    Desk& desk = scene().add(create<Desk>());
    // A search through the whole tree that ends in null if the name is absent. It has to be a
    // std::function because the lambda calls itself.
    const std::function<Node*(Node&, std::string_view)> find = [&](Node& node, std::string_view name) {
        Node* found = node.getChildByName(name);
        for (const auto& child : node.getChildren())
            found = found ? found : find(*child, name);
        return found;
    };
    // The die's drawing has the six sides in a row.
    const auto faceUp = [&](std::string_view bone) {
        const Mat4 place = find(desk, bone)->getChildren().front()->getWorldTransform();
        // The world's up direction is carried into the die's own frame, where the normals are. Its
        // fourth component is 0 so that the die's position plays no part.
        const auto corners = sideFacing(surfaceOf(deskDir + "dice.c3t"), inverse(place) * Vec4(0, 1, 0, 0));
        // A coordinate of 0.4 gives 2.4, cut to 2, so side 3. A die that has not come to rest flat
        // has no side facing up and gives 0, which matches no roll.
        return corners.empty() ? 0 : static_cast<int>(corners.front().texCoord.x * 6) + 1;
    };
    for (int first = 1; first <= 6; ++first) {
        // The second die is one ahead and wraps from 6 to 1, so the two always differ and both go
        // through all six sides.
        const int second = first % 6 + 1;
        desk.rollDice(first, second);
        pass(2.4f);
        EXPECT_EQ(faceUp("Dummy001"), first);
        EXPECT_EQ(faceUp("Dummy002"), second);
    }
}

} // namespace
} // namespace engine

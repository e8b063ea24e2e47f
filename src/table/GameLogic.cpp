/*
 * Gathers calculations that keep no state of their own: camera poses, conversions between screen
 * and world, atlas cells, shuffling and meld tiles. The conversions first settle on a camera, the
 * caller's or the running scene's, and pass an empty answer on when there is none.
 */
#include "table/GameLogic.h"

#include "engine/scene/Director.h"
#include "engine/space/Camera.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cstdlib>

using namespace engine;
using namespace rules;

namespace {

/// Blends from the pose for 16:9 toward the one for 4:3, and on past it for a taller window.
CameraPose fitPose(const CameraPose& wide, const CameraPose& tall) {
    constexpr float kWide = 9.0f / 16;
    constexpr float kTall = 3.0f / 4;
    const Size window = Director::get().getWinSize();
    // Limited at 0 only, so a window wider than 16:9 keeps the first pose. A 4:3 window gives 1,
    // and a square one 0.4375 / 0.1875, about 2.33.
    const float t = std::max(0.0f, (window.height / window.width - kWide) / (kTall - kWide));
    return {glm::mix(wide.position, tall.position, t), glm::mix(wide.rotation, tall.rotation, t)};
}

const Camera* orSceneCamera(const Camera* camera, unsigned flag) {
    const Scene* scene = Director::get().getRunningScene();
    return camera || !scene ? camera : scene->findCamera(flag);
}

std::optional<Vec2> toScreen(Vec3 world, const Camera* camera) {
    if (!camera)
        return std::nullopt;
    const Vec2 fromTop = camera->project(world);
    // The projection counts y from the top edge, while 2D nodes count from the bottom: in a window
    // 720 high, 200 becomes 520.
    return Vec2{fromTop.x, Director::get().getWinSize().height - fromTop.y};
}

} // namespace

CameraPose GameLogic::getDeskCameraFirst() {
    return fitPose({{0, 115, 191}, {-25, 0, 0}}, {{0, 172, 232.5f}, {-31, 0, 0}});
}

CameraPose GameLogic::getDeskCamera() {
    return fitPose({{0, 115, 120}, {-41.8f, 0, 0}}, {{0, 169.1f, 135.35f}, {-49.5f, 0, 0}});
}

std::optional<Vec3> GameLogic::screenPos2handCameraPos(Vec2 screen, const Camera* camera) {
    camera = orSceneCamera(camera, kHandCamera);
    if (!camera)
        return std::nullopt;
    constexpr float kLean = -0.2679492f; // The plane leans back 15 degrees from the foot of the local hand.
    const Vec3 near = camera->unproject({screen, 0});
    // Drops the unprojected point at a right angle onto the leaning plane and keeps its x. `depth`
    // is the z offset from the foot of the plane: a point 10 straight above the foot gives about
    // -2.5, and so a height of about 9.33.
    const float depth = (kLean * kLean * (near.z - kRowDistance) + kLean * (near.y - kTableTop)) / (1 + kLean * kLean);
    return Vec3{near.x, kTableTop + depth / kLean, kRowDistance + depth};
}

std::optional<Vec2> GameLogic::deskCameraPos2screenPos(Vec3 world, const Camera* camera) {
    return toScreen(world, orSceneCamera(camera, kDeskCamera));
}

std::optional<Vec2> GameLogic::handCameraPos2screenPos(Vec3 world, const Camera* camera) {
    return toScreen(world, orSceneCamera(camera, kHandCamera));
}

Rect GameLogic::getMahTextureRect(int card) {
    constexpr int kColumns = 9;
    // The first cell of each group, counted row by row: bamboos lie above characters, and flowers follow the honours.
    constexpr std::array kFirstCell{9, 0, 18, 27, 34};
    const auto group = static_cast<size_t>(card >> 4);
    // The high digit of the value picks the group and the low digit counts from 1 within it. 0x25
    // gives 18 + 4 = cell 22, which is row 2, column 4. A low digit of 0 takes the group's first
    // cell, and an unknown group takes cell 0.
    const int cell = group < kFirstCell.size() ? kFirstCell[group] + std::max(0, (card & 0x0F) - 1) : 0;
    const int row = cell / kColumns;
    return {3 + 112.3f * (cell % kColumns), 25 + 162.0f * row, 110, 140};
}

void GameLogic::randCardData(Cards& cards) {
    if (cards.size() <= 1)
        return;
    // Each place draws from the tiles not yet placed, itself included, and is final after its
    // swap.
    for (size_t i = 0; i < cards.size(); ++i)
        std::swap(cards[i], cards[i + std::rand() % (cards.size() - i)]);
}

Cards GameLogic::getComboCard(int code, int card) {
    // The chi codes tell where the claimed tile stands in the run: with a 3, left gives 3-4-5,
    // center 2-3-4 and right 1-2-3. The caller must choose a code whose neighbours exist in the
    // suit.
    switch (code) {
    case ActionCode::ChiLeft: return {card, card + 1, card + 2};
    case ActionCode::ChiCenter: return {card - 1, card, card + 1};
    case ActionCode::ChiRight: return {card - 2, card - 1, card};
    case ActionCode::Peng: return {card, card, card};
    case ActionCode::Gang: return {card, card, card, card};
    default: return {};
    }
}

void GameLogic::scheduleByAction(Node& node, std::function<void()> function, float interval, bool callFirst) {
    Action tick = call(std::move(function));
    // Either order makes a round last `interval` seconds; only the time of the first call differs.
    node.run(repeatForever(callFirst ? sequence(std::move(tick), delay(interval)) : after(interval, std::move(tick))));
}

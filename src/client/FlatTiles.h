// Tiles as the dialogs and the heads-up display draw them.
#pragma once

#include "engine/flat/Sprite.h"
#include "rules/Records.h"

namespace client {

/// The picture of a blank tile, and how a figure sits on it.
struct TilePlate {
    std::string_view image;
    engine::Vec2 faceAt;
    float faceScale;
};
inline constexpr TilePlate kListedTile{"gameend_pic_mah.png", {28, 44.5f}, 0.46f};
inline constexpr TilePlate kChoiceTile{"gameend_pic_mah.png", {28, 42}, 0.46f};
inline constexpr TilePlate kWildCardTile{"mahjong_01.png", {29.8f, 35.8f}, 0.45f};
inline constexpr TilePlate kHorseTile{"HuJiaMaiMa_MaJZ.png", {29.8f, 35.8f}, 0.45f};
inline constexpr TilePlate kSmallHorseTile{"pic_mah.png", {19.8f, 26.8f}, 0.28f};

/// The glows behind a tile that is chosen or has hit, and behind one that has missed.
inline constexpr std::string_view kHitMark = "HuJiaMaiMa_SVMJ_xzd.png";
inline constexpr std::string_view kMissMark = "HuJiaMaiMa_SVMJ_wxzd.png";

/// Lays the figure of `card` on a node that shows `plate`.
engine::Placed<engine::Sprite> addFace(engine::Node& blank, const TilePlate& plate, int card);
engine::Ref<engine::Sprite> flatTile(const TilePlate& plate, int card);
/// Marks a listed or choice tile if `card` is wild in the running hand.
void markIfWild(engine::Node& tile, int card);

/// How a seat's own horses are drawn.
struct SeatHorseLook {
    TilePlate plate;
    engine::Vec2 markAt;
    float markScale;
    float pitch;
};
/// A seat's own horses in a row, centred on the node. Each glows or is greyed by whom it points at.
engine::Ref<engine::Node> seatHorses(const SeatHorseLook& look, const rules::CMD_S_GameConclude& record, int seat);

} // namespace client

#pragma once

#include "engine/flat/Sprite.h"
#include "table/TableFrame.h"
#include "table/render/BatchSprite3D.h"

/// The path of a file in the table's asset folder.
std::string deskAsset(std::string_view name);

/// The bare 3D model of a tile, standing. `material` is one of `TileMaterial`.
engine::Ref<BatchSprite3D> tileModel(int card, std::string_view material);
/// The soft shadow that lies under a tile.
engine::Ref<BatchSprite3D> tileShadow();
/// The flat picture of a tile's figure, to be laid on a blank tile.
engine::Ref<engine::Sprite> tileFace(int card);

#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

/// A model that is drawn together with all the others of its material.
class BatchSprite3D : public engine::Node {
public:
    /// A model or material that is missing or malformed is reported, and leaves the sprite empty.
    bool init(std::string_view modelPath, std::string_view materialPath);

    /// In world space.
    engine::Box getAABB() const;
    /// All sprites of one material share the mask that was set last.
    void setLightMask(unsigned mask);
};

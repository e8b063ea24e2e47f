#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/space/Model.h"

class BatchMesh;
struct RealTimeBRDFVariables;

namespace engine {
struct LightKinds;
}

/// A model that is drawn together with all the others of its material.
class BatchSprite3D : public engine::Node {
public:
    /// A model or material that is missing or malformed is reported, and leaves the sprite empty.
    bool init(std::string_view modelPath, std::string_view materialPath);

    /// In world space.
    engine::Box getAABB() const;
    /// How far it lay along the camera's line of sight when it was last drawn transparent.
    float getDepth() const { return depth; }
    /// Has it drawn among the transparent models even while it is opaque.
    void setForcedTransparent(bool on) { forcedTransparent = on; }
    /// Has its batch merge the geometry again.
    void clear();
    void updateVisual() override;

    // All sprites of one material share what was set last.

    void setLightMask(unsigned mask);
    void setLightKinds(engine::LightKinds kinds);
    void setPerVertexLighting(bool on);
    void setTransparentDepthWrite(bool on);
    void setRealTimeBRDFVariables(const RealTimeBRDFVariables& variables);
    void setViewPosition(engine::Vec3 position);
    /// Whether sprites that are not opaque are drawn at all, in every batch.
    static void setTransparentEnable(bool on);

protected:
    void draw(engine::Renderer& renderer) override;

private:
    struct PlacedBox {
        engine::Mat4 transform;
        engine::Box box;
    };

    BatchMesh* batch = nullptr;
    /// Null for an empty sprite.
    const engine::Model::Part* geometry = nullptr;
    /// Where the model file puts the geometry in this node's frame.
    engine::Mat4 placement{1};
    engine::Box bounds;
    mutable std::optional<PlacedBox> worldBounds;
    float depth = -99999;
    bool forcedTransparent = false;
};

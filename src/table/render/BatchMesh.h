#pragma once

#include "engine/render/Drawable.h"
#include "engine/space/Lighting.h"
#include "engine/space/Material.h"
#include "table/render/MergedModels.h"
#include "table/render/RealTimeBRDFVariables.h"

/// Draws all the models of one material: it collects them during a camera's visit, and queues itself after it.
class BatchMesh final : private engine::Drawable {
public:
    /// What the sprites of the material share.
    struct Settings {
        unsigned lightMask = ~0U;
        engine::LightKinds lightKinds;
        /// Has the program compiled with "USE_VERTEX_LIGHTING".
        bool perVertexLighting = false;
        /// While false, what is not opaque is not drawn.
        bool transparentEnable = true;
        bool transparentDepthWrite = false;
        /// Where highlights are seen from, if not from the camera.
        std::optional<engine::Vec3> viewPosition;
        RealTimeBRDFVariables brdf;
    };

    /// The batch of a material, made on first use. The renderer keeps it, so it ends before the GL context does.
    static BatchMesh& of(std::string_view materialPath);
    /// Sets `transparentEnable` of every batch.
    static void setTransparentEnable(bool on);

    explicit BatchMesh(std::string_view materialPath);

    /// Records a model for the camera that is visiting.
    void onMeshDraw(const OneSprite3D& sprite, bool transparent);
    /// Has the geometry merged again. A change of the models shown, or of their colours, is noticed without this.
    void setDirty();

    Settings settings;

private:
    /// What one camera sees of the batch.
    struct Sight {
        MergedModels opaque;
        MergedModels transparent;
    };

    void endVisit(engine::Renderer& renderer);
    void render(engine::Renderer& renderer, engine::Stage stage) override;
    void reloadMaterial();
    /// Makes the material's program the one in use, with all but the models' matrices set.
    const engine::Program& prepare(const engine::Renderer& renderer);

    std::string materialPath;
    /// Nothing when it could not be loaded.
    std::optional<engine::Material> material;
    bool compiledPerVertex = false;
    /// Of the visit under way.
    std::vector<OneSprite3D> opaqueArrivals;
    std::vector<OneSprite3D> transparentArrivals;
    /// By camera flag.
    std::map<unsigned, Sight> sights;
};

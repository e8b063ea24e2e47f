#pragma once

#include "engine/core/Types.h"

#include <string_view>

namespace engine {
class Program;
}

/// How a surface takes light, for the programs that are compiled with `kDefine`. Each is the uniform "u_" + its name.
struct RealTimeBRDFVariables {
    static constexpr std::string_view kDefine = "USE_REAL_TIME_BRDF";

    float intensity = 1;
    float diffuseIntensity = 1;
    engine::Vec3 keyColor = engine::Vec3{188, 158, 118} / 255.0f;
    engine::Vec3 fillColor = engine::Vec3{86, 91, 108} / 255.0f;
    engine::Vec3 backColor = engine::Vec3{44, 54, 57} / 255.0f;
    float wrapAround = 0;
    float metalic = 0;
    float specularIntensity = 1;
    float specularShininess = 0.078125f;
    float translucency = 0;
    engine::Vec3 translucentColor = engine::Vec3{255, 82, 82} / 255.0f;
    float specularIncrease = 1;

    /// Sets the uniforms of the program in use.
    void apply(const engine::Program& program) const;
};

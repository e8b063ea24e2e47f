/*
 * Uploads the lighting values to a shader program, one uniform at a time. Nothing is sent when a
 * field changes, so a new value needs another call, and so does a second program, which has
 * uniforms of its own.
 */
#include "table/render/RealTimeBRDFVariables.h"

#include "engine/render/Program.h"

void RealTimeBRDFVariables::apply(const engine::Program& program) const {
    program.set("u_intensity", intensity);
    program.set("u_diffuseIntensity", diffuseIntensity);
    program.set("u_keyColor", keyColor);
    program.set("u_fillColor", fillColor);
    program.set("u_backColor", backColor);
    program.set("u_wrapAround", wrapAround);
    program.set("u_metalic", metalic);
    program.set("u_specularIntensity", specularIntensity);
    program.set("u_specularShininess", specularShininess);
    program.set("u_translucency", translucency);
    program.set("u_translucentColor", translucentColor);
    program.set("u_specularIncrease", specularIncrease);
}

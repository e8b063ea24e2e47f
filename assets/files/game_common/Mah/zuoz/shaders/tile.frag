uniform sampler2D u_atlas;
uniform float u_specularIntensity;
uniform float u_specularShininess;

in vec2 v_texCoord;
in vec4 v_shade;
in vec3 v_normal;
flat in vec3 v_halfway;

out vec4 fragColor;

const vec3 kIvory = vec3(0.975, 0.96, 0.905);
// Faces are mostly seen at a slant, where the usual mipmap level is a blur.
const float kSharpness = -0.6;
const float kGlint = 0.3;

float glint() {
#ifdef USE_VERTEX_LIGHTING
    return 0.0;
#else
    // A blend of two normals falls short of length 1, so the shortfall marks the rounded edges and spares the faces.
    float squaredLength = dot(v_normal, v_normal);
    float edge = clamp(3.0 * (1.0 - squaredLength), 0.0, 1.0);
    float alignment = max(dot(v_normal, v_halfway) * inversesqrt(squaredLength), 0.0);
    // A cheap likeness of alignment to the power of the shininess.
    float shininess = 128.0 * u_specularShininess;
    return kGlint * u_specularIntensity * edge * alignment / (shininess * (1.0 - alignment) + alignment);
#endif
}

void main() {
    vec4 figure = texture(u_atlas, v_texCoord, kSharpness);
    vec3 color = (figure.rgb + kIvory * (1.0 - figure.a)) * v_shade.rgb;
    fragColor = vec4(mix(color, vec3(1.0), glint()), v_shade.a);
}

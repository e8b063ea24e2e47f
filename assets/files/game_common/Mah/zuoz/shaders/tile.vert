// Lights a tile at its corners. Only the glint on its rounded edges is left to the pixels.

uniform mat4 u_viewProjection;
uniform mat4 u_models[30];
uniform mat3 u_nMats[30];
uniform vec3 u_viewPos;
uniform float u_intensity;
uniform float u_diffuseIntensity;

in vec3 a_position;
in vec3 a_normal;
in vec2 a_texCoord;
in float a_id;
in vec4 a_alpha;

out vec2 v_texCoord;
out vec4 v_shade;
out vec3 v_normal;
flat out vec3 v_halfway;

// Where a highlight comes from: above, and a little to the player's left.
const vec3 kLamp = normalize(vec3(-0.35, 0.85, 0.4));

// Ivory carries light a little way inside, red the farthest: a side in the shade turns warm, not grey. The same
// curve levels off towards white, so that lights which add up to more than 1 burn nothing out.
const vec3 kKnee = vec3(0.16, 0.2, 0.32);
const float kFullLight = 1.3;

vec3 exposed(vec3 light) {
    return min(light / (light + kKnee) * (kFullLight + kKnee) / kFullLight, 1.0);
}

void main() {
    int slot = int(a_id);
    vec4 position = u_models[slot] * vec4(a_position, 1.0);
    vec3 normal = normalize(u_nMats[slot] * a_normal);
    vec3 toEye = normalize(u_viewPos - position.xyz);

#ifdef OWN_LAMP
    // For tiles that no light of the table reaches.
    vec3 light = vec3(0.45 + 0.9 * max(normal.z, 0.0) + 0.35 * max(normal.y, 0.0));
#else
    vec3 light = diffuseAt(position.xyz, normal) * u_diffuseIntensity;
#endif
    // Darker where it turns away, which parts a tile from its neighbours.
    float facing = mix(0.8, 1.0, smoothstep(0.0, 0.6, dot(normal, toEye)));

    gl_Position = u_viewProjection * position;
    v_texCoord = a_texCoord;
    v_shade = vec4(exposed(light) * facing * u_intensity, 1.0) * a_alpha;
    v_normal = normal;
    v_halfway = normalize(kLamp + toEye);
}

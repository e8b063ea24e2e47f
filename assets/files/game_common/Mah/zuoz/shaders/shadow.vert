uniform mat4 u_viewProjection;
uniform mat4 u_models[30];

in vec3 a_position;
in vec2 a_texCoord;
in float a_id;
in vec4 a_alpha;

out vec2 v_texCoord;
flat out vec4 v_tint;

void main() {
    gl_Position = u_viewProjection * (u_models[int(a_id)] * vec4(a_position, 1.0));
    v_texCoord = a_texCoord;
    v_tint = a_alpha;
}

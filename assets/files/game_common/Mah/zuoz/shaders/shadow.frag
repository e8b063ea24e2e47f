uniform sampler2D u_shadow;

in vec2 v_texCoord;
flat in vec4 v_tint;

out vec4 fragColor;

void main() {
    // Textures are premultiplied, and a batch blends straight colours.
    vec4 texel = texture(u_shadow, v_texCoord);
    fragColor = vec4(texel.rgb / max(texel.a, 0.001), texel.a) * v_tint;
}

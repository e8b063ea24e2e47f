/*
 * Builds a GL program from two shader bodies and sets its uniforms by name. The constructor
 * compiles, fixes the attribute locations, links, and then lists the active uniforms in
 * `locations`, so that later lookups need not ask GL. A failed compile or link throws the first
 * line of GL's log. The `set` methods write to the program in use, so `use` must come first.
 */
#include "engine/render/Program.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine {

namespace {

constexpr GLint kUnused = -1;

/// The first line of a compiler's or linker's log.
std::runtime_error complaint(decltype(glGetShaderInfoLog) getLog, GLuint object) {
    // Longer logs are cut to fit, which hardly matters as only the first line is kept.
    std::array<char, 512> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string text = log.data();
    return std::runtime_error(text.substr(0, text.find('\n')));
}

GlName compile(GlName::Kind kind, std::string_view body, std::span<const std::string> defines) {
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const std::string& define : defines)
        source += "#define " + define + '\n';
    // Restarts the count after the lines put in front, so that errors name lines of `body`. The
    // version line has to stay the very first.
    source += "#line 1\n";
    source += body;

    GlName shader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw complaint(glGetShaderInfoLog, shader);
    return shader;
}

// Relies on `T` being nothing but packed floats, as the vectors and matrices passed here are.
template <class T>
const float* floatsOf(std::span<const T> values) {
    return reinterpret_cast<const float*>(values.data());
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::span<const std::string> defines) {
    // The temporary shader is deleted at the end of the statement, but GL keeps it alive for as
    // long as it is attached to the program.
    glAttachShader(name, compile(GlName::Kind::VertexShader, vertexSource, defines));
    glAttachShader(name, compile(GlName::Kind::FragmentShader, fragmentSource, defines));
    // Locations only take effect at linking, so this comes before it. Each is the index of the
    // `Attribute`, the same number that `Mesh` enables, so meshes and programs fit together
    // without knowing each other.
    for (GLuint attribute = 0; attribute < kAttributeFormats.size(); ++attribute)
        glBindAttribLocation(name, attribute, kAttributeFormats[attribute].name);

    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked)
        throw complaint(glGetProgramInfoLog, name);
    findUniforms();
}

void Program::findUniforms() {
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> buffer{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(name, index, buffer.size(), nullptr, &elements, &type, buffer.data());
        // An array is listed by its first element.
        const std::string_view uniform = buffer.data();
        // An array listed as `lights[0]` is stored as `lights`, with the location of its first
        // element, from which a whole span can be set.
        locations.emplace(uniform.substr(0, uniform.find('[')), glGetUniformLocation(name, buffer.data()));
    }
}

// GL silently ignores writes to location -1, so setting a uniform that the shader lacks, or that
// was optimised away, does nothing.
int Program::locate(std::string_view uniform) const {
    const auto found = locations.find(uniform);
    return found == locations.end() ? kUnused : found->second;
}

void Program::use() const {
    glUseProgram(name);
}

void Program::set(std::string_view uniform, int value) const {
    glUniform1i(locate(uniform), value);
}

void Program::set(std::string_view uniform, float value) const {
    glUniform1f(locate(uniform), value);
}

void Program::set(std::string_view uniform, std::span<const Vec3> values) const {
    // The count is in vectors, not floats; the matrix versions likewise count matrices.
    glUniform3fv(locate(uniform), values.size(), floatsOf(values));
}

void Program::set(std::string_view uniform, std::span<const Vec4> values) const {
    glUniform4fv(locate(uniform), values.size(), floatsOf(values));
}

void Program::set(std::string_view uniform, std::span<const glm::mat3> values) const {
    glUniformMatrix3fv(locate(uniform), values.size(), GL_FALSE, floatsOf(values));
}

void Program::set(std::string_view uniform, std::span<const Mat4> values) const {
    glUniformMatrix4fv(locate(uniform), values.size(), GL_FALSE, floatsOf(values));
}

// A sampler uniform holds the number of a texture unit, not a texture, so the texture is bound to
// `unit` and that number is set.
void Program::set(std::string_view sampler, const Texture& texture, int unit) const {
    texture.bind(unit);
    set(sampler, unit);
}

} // namespace engine

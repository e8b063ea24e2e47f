/*
 * Creates and deletes GL objects, one per instance, through the call that fits the stored kind.
 * The constructor and the destructor switch on the same list, so a new kind needs a case in both.
 */
#include "engine/render/GlName.h"

#include <GLES3/gl3.h>

namespace engine {

GlName::GlName(Kind kind) : kind(kind) {
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    case Kind::VertexShader: name = glCreateShader(GL_VERTEX_SHADER); break;
    case Kind::FragmentShader: name = glCreateShader(GL_FRAGMENT_SHADER); break;
    }
}

GlName::~GlName() {
    // A moved-from instance holds 0 and owns nothing, so it must not delete the object that its
    // successor now has.
    if (name == 0)
        return;
    switch (kind) {
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    case Kind::VertexShader:
    case Kind::FragmentShader: glDeleteShader(name); break;
    }
}

} // namespace engine

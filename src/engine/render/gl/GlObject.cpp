/*
 * Makes and deletes GL object names by kind and tracks which context those names belong to. A
 * handle stores the generation when it is constructed and compares it, along with the alive flag,
 * before it calls Delete, so ContextCreated has to run before the first object is made.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {

namespace {
// Is 0 only before the first context, so a handle's default generation of 0 matches no live one.
uint32_t generation = 0;
bool alive = false;
}  // namespace

uint32_t ContextGeneration() {
    return generation;
}

bool ContextAlive() {
    return alive;
}

void ContextCreated() {
    ++generation;
    alive = true;
}

void ContextDestroyed() {
    alive = false;
}

void Delete(Kind kind, uint32_t id) {
    const GLuint name = id;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
        case Kind::Shader: glDeleteShader(name); break;
    }
}

uint32_t Create(Kind kind) {
    GLuint name = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
        // Making a shader needs a stage, which Kind does not carry, so the result is 0, GL's empty
        // name.
        case Kind::Shader: break;
    }
    return name;
}

}  // namespace Engine::Gl

#pragma once

#include <cstdint>
#include <utility>

namespace Engine::Gl {

/// The kinds of GPU object, one handle type each, so a texture can never be deleted as a buffer.
enum class Kind : uint8_t { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program, Shader };

/// Counts the contexts made in this process. Objects remember the one they were made in: an object whose context
/// is gone is dropped without a call, and the owner of a GPU copy makes a new one.
uint32_t ContextGeneration();
bool ContextAlive();
/// For the window: a context was made current, or is about to be destroyed.
void ContextCreated();
void ContextDestroyed();

void Delete(Kind kind, uint32_t id);
/// A new name of that kind; shaders are made by `Shader` itself.
uint32_t Create(Kind kind);

/// Owns one GPU object name; moving hands it over, destruction deletes it.
template <Kind K>
class Object {
public:
    Object() = default;
    explicit Object(uint32_t adopted) : id(adopted), generation(ContextGeneration()) {}
    static Object Make() { return Object(Create(K)); }
    Object(Object&& other) noexcept : id(std::exchange(other.id, 0)), generation(std::exchange(other.generation, 0)) {}
    Object& operator=(Object&& other) noexcept {
        if (this != &other) {
            Reset();
            id = std::exchange(other.id, 0);
            generation = std::exchange(other.generation, 0);
        }
        return *this;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { Reset(); }

    uint32_t Id() const { return id; }
    explicit operator bool() const { return id != 0; }
    /// Whether it was made in the context that is current now.
    bool Current() const { return id != 0 && generation == ContextGeneration() && ContextAlive(); }
    void Reset() {
        if (id && generation == ContextGeneration() && ContextAlive()) Delete(K, id);
        id = 0;
    }

private:
    uint32_t id = 0;
    uint32_t generation = 0;
};

using Buffer = Object<Kind::Buffer>;
using VertexArray = Object<Kind::VertexArray>;
using TextureObject = Object<Kind::Texture>;
using Framebuffer = Object<Kind::Framebuffer>;
using Renderbuffer = Object<Kind::Renderbuffer>;
using ProgramObject = Object<Kind::Program>;
using ShaderObject = Object<Kind::Shader>;

}  // namespace Engine::Gl

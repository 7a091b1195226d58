#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/gl/ShaderProgram.h"

namespace Engine::Pass {

/// The most bones one skinned draw may use.
inline constexpr int kMaxBones = 64;

/// What selects a variant of the mesh shader.
struct LitVariant {
    bool unlit = false;
    bool skinned = false;
    bool cutout = false;
    bool shadows = false;
    bool softShadows = false;
    int pointLights = 0;
    auto Key() const { return std::tuple(unlit, skinned, cutout, shadows, softShadows, pointLights); }
};

/// Every program the renderer uses, built when first asked for. A program that fails to build is logged once and
/// comes back null.
class Programs {
public:
    const Gl::ShaderProgram* Lit(const LitVariant& variant);
    const Gl::ShaderProgram* Shadow(bool skinned);
    const Gl::ShaderProgram* Sky();
    const Gl::ShaderProgram* Ui();
    const Gl::ShaderProgram* Blit();

private:
    const Gl::ShaderProgram* Get(std::unique_ptr<Gl::ShaderProgram>& slot, bool& failed, const char* vertex,
                                 const char* fragment, const std::vector<std::string>& defines);

    struct Slot {
        std::unique_ptr<Gl::ShaderProgram> program;
        bool failed = false;
    };
    std::map<decltype(LitVariant{}.Key()), Slot> lit;
    Slot shadow[2];
    Slot sky, ui, blit;
};

}  // namespace Engine::Pass

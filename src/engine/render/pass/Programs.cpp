/*
 * Builds shader programs on first request and keeps them. Each public method picks a slot, shader
 * files and defines, and Get returns the slot's program, loads it, or reports an earlier failure
 * as null. Callers must therefore accept null.
 */
#include "engine/render/pass/Programs.h"

#include <fmt/format.h>

namespace Engine::Pass {

namespace {

// Gives the shaders the same bone limit that ScenePass applies when it uploads matrices.
std::vector<std::string> Common() {
    return {fmt::format("MAX_BONES {}", kMaxBones)};
}

}  // namespace

const Gl::ShaderProgram* Programs::Get(std::unique_ptr<Gl::ShaderProgram>& slot, bool& failed, const char* vertex,
                                       const char* fragment, const std::vector<std::string>& defines) {
    if (slot) return slot.get();
    // Without this flag a broken shader would be loaded again at every draw that asks for it.
    if (failed) return nullptr;
    auto program = std::make_unique<Gl::ShaderProgram>();
    if (!program->Load(vertex, fragment, defines)) {
        failed = true;
        return nullptr;
    }
    slot = std::move(program);
    return slot.get();
}

const Gl::ShaderProgram* Programs::Lit(const LitVariant& v) {
    // Creates an empty slot for a new key. Map entries do not move, so the reference holds.
    Slot& slot = lit[v.Key()];
    std::vector<std::string> defines = Common();
    defines.push_back(fmt::format("POINT_LIGHTS {}", v.unlit ? 0 : v.pointLights));
    if (v.unlit) defines.emplace_back("UNLIT");
    if (v.skinned) defines.emplace_back("SKINNED");
    if (v.cutout) defines.emplace_back("CUTOUT");
    // Unlit wins over shadows, so the shadow defines are left out even when the variant asks for
    // them.
    if (v.shadows && !v.unlit) defines.emplace_back("SHADOWS");
    if (v.softShadows && !v.unlit) defines.emplace_back("SOFT_SHADOWS");
    return Get(slot.program, slot.failed, "lit.vert", "lit.frag", defines);
}

const Gl::ShaderProgram* Programs::Shadow(bool skinned) {
    Slot& slot = shadow[skinned ? 1 : 0];
    std::vector<std::string> defines = Common();
    if (skinned) defines.emplace_back("SKINNED");
    return Get(slot.program, slot.failed, "shadow.vert", "shadow.frag", defines);
}

const Gl::ShaderProgram* Programs::Sky() {
    return Get(sky.program, sky.failed, "fullscreen.vert", "sky.frag", {});
}

const Gl::ShaderProgram* Programs::Ui() {
    return Get(ui.program, ui.failed, "ui.vert", "ui.frag", {});
}

const Gl::ShaderProgram* Programs::Blit() {
    return Get(blit.program, blit.failed, "fullscreen.vert", "blit.frag", {});
}

}  // namespace Engine::Pass

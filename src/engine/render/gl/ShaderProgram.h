#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/gl/GlObject.h"

namespace Engine::Gl {

/// A linked vertex and fragment program in GLSL ES 3.00, with its uniform locations looked up once each.
/// Sources begin with their `#version` line; `defines` ("SKINNED", "TAPS 4") go in right after it.
class ShaderProgram {
public:
    ShaderProgram() = default;

    /// False with the compiler's or linker's message in `error`.
    bool Build(std::string_view vertexSource, std::string_view fragmentSource, const std::vector<std::string>& defines,
               std::string& error);
    /// Both files from the shader folder of the assets; false (logged) when one is missing or does not build.
    bool Load(std::string_view vertexFile, std::string_view fragmentFile, const std::vector<std::string>& defines = {});
    /// The text of a file in the shader folder, or empty.
    static std::string Source(std::string_view file);

    explicit operator bool() const { return static_cast<bool>(program); }
    uint32_t Id() const { return program.Id(); }
    void Use() const;
    /// -1 for a uniform the program does not have (or that the compiler removed).
    int Location(std::string_view name) const;

    void Set(int location, int value) const;
    void Set(int location, float value) const;
    void Set(int location, Vec2 value) const;
    void Set(int location, Vec3 value) const;
    void Set(int location, Vec4 value) const;
    void Set(int location, Color value) const;
    void Set(int location, const Mat4& value) const;
    void SetMat3(int location, const Mat4& upperLeft) const;
    void SetArray(int location, const Vec4* values, int count) const;
    void SetArray(int location, const Vec3* values, int count) const;
    void SetArray(int location, const Mat4* values, int count) const;
    template <class T>
    void Set(std::string_view name, const T& value) const {
        Set(Location(name), value);
    }

private:
    ProgramObject program;
    mutable std::vector<std::pair<std::string, int>> locations;
};

}  // namespace Engine::Gl

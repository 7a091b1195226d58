/*
 * Turns GLSL source text into a linked program and sets its uniforms. Load reads two files through
 * Source and hands them to Build, which inserts the defines, compiles both stages and links them.
 * The current program is replaced only after a successful link, so a failed build leaves the old
 * one usable. The Set calls write to whichever program is in use, so Use has to come first.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace Engine::Gl {

namespace {

// GLSL ES wants the version directive first, so the defines go after the first line. For "#version
// 300 es" the newline is at index 15 and the split at 16; a define "TAPS 4" then becomes the line
// "#define TAPS 4".
std::string WithDefines(std::string_view source, const std::vector<std::string>& defines) {
    const size_t lineEnd = source.find('\n');
    const size_t split = lineEnd == std::string_view::npos ? source.size() : lineEnd + 1;
    std::string result(source.substr(0, split));
    for (const std::string& define : defines) result += "#define " + define + "\n";
    result += "#line 2\n";
    result += source.substr(split);
    return result;
}

// Returns an empty handle on failure, with the message in `error`; the failed shader is deleted
// when its handle goes out of scope.
ShaderObject Compile(GLenum stage, const std::string& source, std::string& error) {
    ShaderObject shader(glCreateShader(stage));
    const char* text = source.c_str();
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());
    GLint ok = 0;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    // Longer logs are cut to fit, and zero filling leaves an empty string if GL writes nothing.
    char log[2048] = {};
    glGetShaderInfoLog(shader.Id(), sizeof log, nullptr, log);
    error = fmt::format("{} shader: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    return {};
}

}  // namespace

bool ShaderProgram::Build(std::string_view vertexSource, std::string_view fragmentSource,
                          const std::vector<std::string>& defines, std::string& error) {
    // The vertex stage is compiled first, so when both stages are broken only its message is
    // reported.
    ShaderObject vertex = Compile(GL_VERTEX_SHADER, WithDefines(vertexSource, defines), error);
    if (!vertex) return false;
    ShaderObject fragment = Compile(GL_FRAGMENT_SHADER, WithDefines(fragmentSource, defines), error);
    if (!fragment) return false;
    ProgramObject linked = ProgramObject::Make();
    // The handles delete both shaders on return, but GL keeps an attached shader until its program
    // is deleted.
    glAttachShader(linked.Id(), vertex.Id());
    glAttachShader(linked.Id(), fragment.Id());
    glLinkProgram(linked.Id());
    GLint ok = 0;
    glGetProgramiv(linked.Id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(linked.Id(), sizeof log, nullptr, log);
        error = fmt::format("link: {}", log);
        return false;
    }
    program = std::move(linked);
    // Locations belong to one link. Those held by callers from before a rebuild are just as stale
    // and need looking up again.
    locations.clear();
    return true;
}

bool ShaderProgram::Load(std::string_view vertexFile, std::string_view fragmentFile,
                         const std::vector<std::string>& defines) {
    const std::string vertex = Source(vertexFile);
    const std::string fragment = Source(fragmentFile);
    // Source returns an empty string for an empty file too, so that is reported as missing as
    // well.
    if (vertex.empty() || fragment.empty()) {
        Log::Error("Shader files {} and {} are missing from {}/shaders", vertexFile, fragmentFile,
                   WAVEBREAK_ASSETS_DIR);
        return false;
    }
    std::string error;
    if (Build(vertex, fragment, defines, error)) return true;
    Log::Error("Shaders {} and {} do not build: {}", vertexFile, fragmentFile, error);
    return false;
}

std::string ShaderProgram::Source(std::string_view file) {
    std::ifstream in(std::string(WAVEBREAK_ASSETS_DIR) + "/shaders/" + std::string(file));
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void ShaderProgram::Use() const {
    // Before a successful build the id is 0, which leaves no program in use.
    glUseProgram(program.Id());
}

// A linear search through the names asked for so far. A result of -1 is cached too, so an absent
// uniform is looked up in GL only once per build.
int ShaderProgram::Location(std::string_view name) const {
    for (const auto& [known, location] : locations)
        if (known == name) return location;
    // A string_view need not end in a null character, which GL expects, so the name is copied.
    const std::string key(name);
    const int location = glGetUniformLocation(program.Id(), key.c_str());
    locations.emplace_back(key, location);
    return location;
}

// All setters skip negative locations, so the -1 from Location can be passed on without a check.
void ShaderProgram::Set(int location, int value) const {
    if (location >= 0) glUniform1i(location, value);
}
void ShaderProgram::Set(int location, float value) const {
    if (location >= 0) glUniform1f(location, value);
}
void ShaderProgram::Set(int location, Vec2 value) const {
    if (location >= 0) glUniform2f(location, value.x, value.y);
}
void ShaderProgram::Set(int location, Vec3 value) const {
    if (location >= 0) glUniform3f(location, value.x, value.y, value.z);
}
void ShaderProgram::Set(int location, Vec4 value) const {
    if (location >= 0) glUniform4f(location, value.x, value.y, value.z, value.w);
}
void ShaderProgram::Set(int location, Color value) const {
    if (location >= 0) glUniform4f(location, value.r, value.g, value.b, value.a);
}
void ShaderProgram::Set(int location, const Mat4& value) const {
    // No transpose, since glm already stores matrices by column as GL expects.
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::SetMat3(int location, const Mat4& upperLeft) const {
    // Keeps the first three rows and columns, which drops the translation.
    const glm::mat3 matrix(upperLeft);
    if (location >= 0) glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}
// `count` is in array elements, not floats. With a count of 0 the pointer is never read, so it may
// be null.
void ShaderProgram::SetArray(int location, const Vec4* values, int count) const {
    if (location >= 0 && count > 0) glUniform4fv(location, count, glm::value_ptr(values[0]));
}
void ShaderProgram::SetArray(int location, const Vec3* values, int count) const {
    if (location >= 0 && count > 0) glUniform3fv(location, count, glm::value_ptr(values[0]));
}
void ShaderProgram::SetArray(int location, const Mat4* values, int count) const {
    if (location >= 0 && count > 0) glUniformMatrix4fv(location, count, GL_FALSE, glm::value_ptr(values[0]));
}

}  // namespace Engine::Gl

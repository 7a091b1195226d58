#include "driver/RuntimeTarget.h"

#include <stdexcept>

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneManager.h"

namespace Wavebreak::Drive {
namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Missing(const char* part) {
    throw std::runtime_error(std::string(part) + " is not wired into this build yet");
}

}  // namespace

void RuntimeTarget::Step(float seconds) {
    // Every request made so far is answered before the frame, so a run does not depend on the network's speed.
    Engine::Web::WaitForReplies();
    runtime.Step(seconds);
}

bool RuntimeTarget::IsActive(const std::string& name) {
    return Engine::Scenes::Find(name) != nullptr;
}

std::string RuntimeTarget::Click(const std::string& /*name*/) {
    Missing("the interface toolkit");
}

std::string RuntimeTarget::Key(const std::string& /*key*/, bool /*down*/) {
    Missing("input");
}

std::string RuntimeTarget::MouseMove(float /*dx*/, float /*dy*/) {
    Missing("input");
}

std::string RuntimeTarget::Pad(const std::string& /*control*/, float /*value*/) {
    Missing("input");
}

std::string RuntimeTarget::Touch(int /*id*/, TouchPhase /*phase*/, float /*x*/, float /*y*/) {
    Missing("input");
}

std::string RuntimeTarget::Type(const std::string& /*text*/) {
    Missing("input");
}

std::vector<std::string> RuntimeTarget::Texts() {
    Missing("the interface toolkit");
}

std::vector<std::string> RuntimeTarget::Buttons() {
    Missing("the interface toolkit");
}

std::optional<PrefValue> RuntimeTarget::GetPref(const std::string& key) {
    using namespace Engine;
    if (!Prefs::HasKey(key)) return std::nullopt;
    // A key of another type reads as the fallback, so a type whose two fallbacks read the same is the key's own.
    if (Prefs::GetInt(key, 0) == Prefs::GetInt(key, 1)) return Prefs::GetInt(key);
    if (Prefs::GetFloat(key, 0) == Prefs::GetFloat(key, 1)) return Prefs::GetFloat(key);
    return Prefs::GetString(key);
}

void RuntimeTarget::SetPref(const std::string& key, const PrefValue& value) {
    using namespace Engine;
    if (const int* whole = std::get_if<int>(&value)) Prefs::SetInt(key, *whole);
    if (const float* number = std::get_if<float>(&value)) Prefs::SetFloat(key, *number);
    if (const std::string* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
}

Json RuntimeTarget::State() {
    return {{"scene", Engine::Scenes::Active().Name()},
            {"timeScale", ShortestDecimal(Engine::Time::TimeScale())},
            {"profile", nullptr},
            {"hero", nullptr},
            {"enemies", nullptr},
            {"run", nullptr}};
}

std::string RuntimeTarget::Shot(const std::filesystem::path& /*file*/) {
    Missing(options.noRender ? "drawing (and --no-render is set)" : "drawing");
}

std::string RuntimeTarget::Autoplay(float /*seconds*/) {
    Missing("autoplay");
}

}  // namespace Wavebreak::Drive

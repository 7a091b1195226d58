#include "driver/RuntimeTarget.h"

#include <stdexcept>

#include "driver/Autoplay.h"
#include "driver/RunReading.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiInspector.h"
#include "kit/controller/Controller.h"
#include "services/profile/PlayerUpdate.h"
#include "world/enemies/EnemySpawner.h"
#include "world/player/Player.h"

namespace Wavebreak::Drive {
namespace {

using Json = nlohmann::ordered_json;

/// A finger id no device uses, so that a scripted click never mixes with the scripted touches.
constexpr int kClickFinger = 90;
constexpr float kFrame = 1.0f / 60;

Engine::TouchPhase ToEngine(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Down: return Engine::TouchPhase::Began;
        case TouchPhase::Move: return Engine::TouchPhase::Moved;
        case TouchPhase::Up: break;
    }
    return Engine::TouchPhase::Ended;
}

/// The profile as the backend names its fields, or null before one is loaded.
Json Profile() {
    using Wavebreak::PlayerUpdate;
    if (!PlayerUpdate::IsProfileLoaded()) return nullptr;
    return {{"LVL_HEALTH", PlayerUpdate::HealthLvl}, {"LVL_DAMAGE", PlayerUpdate::DamageLvl},
            {"LVL_GAME", PlayerUpdate::GameLvl},     {"CURRENT_EXP", PlayerUpdate::CurrentExp},
            {"MONEY", PlayerUpdate::Money},          {"HAVE_GUN", *PlayerUpdate::HaveGun},
            {"HAVE_SKIN", *PlayerUpdate::HaveSkins}, {"isGuest", PlayerUpdate::IsGuest},
            {"isHavePass", PlayerUpdate::IsHavePass}};
}

}  // namespace

void RuntimeTarget::Step(float seconds) {
    // Every request made so far is answered before the frame, so a run does not depend on the network's speed.
    Engine::Web::WaitForReplies();
    host.Step(seconds);
}

bool RuntimeTarget::IsActive(const std::string& name) {
    return Engine::Scenes::Find(name) != nullptr;
}

std::string RuntimeTarget::Click(const std::string& name) {
    const Engine::UiInspector::ClickTarget target = Engine::UiInspector::FindClickTarget(name);
    if (!target) return target.reason;
    Engine::Input::InjectTouch(kClickFinger, Engine::TouchPhase::Began, target.point.x, target.point.y);
    Step(kFrame);
    Engine::Input::InjectTouch(kClickFinger, Engine::TouchPhase::Ended, target.point.x, target.point.y);
    Step(kFrame);
    return {};
}

std::string RuntimeTarget::Key(const std::string& key, bool down) {
    if (Engine::KeyFromName(key) == Engine::Key::None) return "no key is called " + key;
    Engine::Input::InjectKey(key, down);
    return {};
}

std::string RuntimeTarget::MouseMove(float dx, float dy) {
    Engine::Input::InjectMouseMove(dx, dy);
    return {};
}

std::string RuntimeTarget::Pad(const std::string& control, float value) {
    if (!Engine::Input::InjectPad(control, value)) return "no gamepad control is called " + control;
    return {};
}

std::string RuntimeTarget::Touch(int id, TouchPhase phase, float x, float y) {
    Engine::Input::InjectTouch(id, ToEngine(phase), x, y);
    return {};
}

std::string RuntimeTarget::Type(const std::string& text) {
    Engine::Input::InjectText(text);
    return {};
}

std::vector<std::string> RuntimeTarget::Texts() {
    return Engine::UiInspector::VisibleTexts();
}

std::vector<std::string> RuntimeTarget::Buttons() {
    return Engine::UiInspector::ClickableButtons();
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

namespace {

/// The character the player drives: its place and health, the level hero's own health where it has one; null in
/// a scene without one.
Json Hero() {
    using Halvorn::Brask::Scripts::Controller;
    for (const Controller* character : Engine::Scenes::FindAllOf<Controller>()) {
        if (!character->ActiveCharacter) continue;
        const Engine::Vec3 at = character->GetTransform().Position();
        const auto* hero = character->Owner().Get<Wavebreak::Player>();
        const float health = hero ? static_cast<float>(hero->Health()) : character->health;
        return {{"position", {ShortestDecimal(at.x), ShortestDecimal(at.y), ShortestDecimal(at.z)}},
                {"health", ShortestDecimal(health)}};
    }
    return nullptr;
}

/// The live wave enemies; null in a scene without waves.
Json Enemies() {
    const Wavebreak::EnemySpawner* waves = Engine::Scenes::FindAnyOf<Wavebreak::EnemySpawner>();
    return waves ? Json(waves->CurrentEnemyCount()) : Json(nullptr);
}

}  // namespace

Json RuntimeTarget::State() {
    return {{"scene", Engine::Scenes::Active().Name()},
            {"timeScale", ShortestDecimal(Engine::Time::TimeScale())},
            {"profile", Profile()},
            {"hero", Hero()},
            {"enemies", Enemies()},
            {"run", RunReading()}};
}

std::string RuntimeTarget::Shot(const std::filesystem::path& file) {
    if (options.noRender) return "nothing is drawn with --no-render";
    const std::optional<Engine::Pixels> picture = host.Shot();
    if (!picture || picture->Empty()) return "the frame could not be drawn";
    if (!picture->SavePng(file)) return "cannot write " + file.string();
    return {};
}

std::string RuntimeTarget::Autoplay(float seconds) {
    Autoplayer player(*this);
    return player.Play(seconds);
}

}  // namespace Wavebreak::Drive

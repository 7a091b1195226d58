#include "driver/RuntimeTarget.h"

#include <stdexcept>

#include "content/scenes/SparringDummy.h"
#include "driver/Autoplay.h"
#include "driver/RunReading.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiInspector.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/WeaponController.h"
#include "perks/Perk.h"
#include "services/profile/PlayerUpdate.h"
#include "world/enemies/Enemy.h"
#include "world/enemies/EnemySpawner.h"
#include "world/player/Player.h"
#include "world/player/PlayerController.h"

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

/// The kit weapon in the character's hands: its object's name, loaded and spare rounds and whether it reloads;
/// null with empty hands or fists.
Json HeldWeapon(const Halvorn::Brask::Scripts::InventoryManager* inventory) {
    const Halvorn::Brask::Scripts::WeaponController* weapon = inventory ? inventory->WeaponController.Get() : nullptr;
    if (!weapon) return nullptr;
    const auto& attack = weapon->A();
    return {{"name", weapon->Owner().name},
            {"ammo", ShortestDecimal(attack.curAmmo)},
            {"reserve", ShortestDecimal(attack.inventoryAmmo)},
            {"reloading", weapon->isReloadEnabled}};
}

/// What the character carries: weapon entries, health kits, the ammo kits of the entry in hand and spare ones.
Json Carried(const Halvorn::Brask::Scripts::InventoryManager* inventory) {
    if (!inventory) return nullptr;
    size_t handKits = 0;
    const auto& slot = inventory->slots[static_cast<size_t>(inventory->currentSlot)].weaponSlotInGame;
    const int index = inventory->slots[static_cast<size_t>(inventory->currentSlot)].currentWeaponInSlot;
    if (index >= 0 && static_cast<size_t>(index) < slot.size())
        handKits = slot[static_cast<size_t>(index)].WeaponAmmoKits.size();
    return {{"weapons", inventory->allWeaponsCount},
            {"healthKits", inventory->HealthKits.size()},
            {"ammoKits", handKits},
            {"reserveKits", inventory->ReserveAmmo.size()}};
}

/// The kit camera's mode, with the top-down view's sub-modes apart: free, locked, locked at the cursor, and the
/// one played like third person.
const char* CameraMode(const Halvorn::Brask::Scripts::Controller& character) {
    using Type = Halvorn::Brask::Scripts::CharacterHelper::CameraType;
    const auto& view = character.CameraParameters;
    switch (character.TypeOfCamera) {
        case Type::ThirdPerson: return character.emulateTDModeLikeTP ? "topDownAsThird" : "third";
        case Type::FirstPerson: return "first";
        case Type::TopDown: break;
    }
    if (!view.lockCamera) return "topDown";
    return view.lookAtCursor ? "topDownCursor" : "topDownLocked";
}

/// The character the player drives: its place, health (the level hero's own where it has one), weapon in hand,
/// what it carries, the kit camera's mode and whether grass hides it; null in a scene without one.
Json Hero() {
    using Halvorn::Brask::Scripts::Controller;
    using Halvorn::Brask::Scripts::InventoryManager;
    for (const Controller* character : Engine::Scenes::FindAllOf<Controller>()) {
        if (!character->ActiveCharacter) continue;
        const Engine::Vec3 at = character->GetTransform().Position();
        const auto* inventory = character->Owner().Get<InventoryManager>();
        const Wavebreak::Player* player = character->Owner().Get<Wavebreak::Player>();
        const float health = player ? static_cast<float>(player->Health()) : character->health;
        return {{"position", {ShortestDecimal(at.x), ShortestDecimal(at.y), ShortestDecimal(at.z)}},
                {"health", ShortestDecimal(health)},
                {"weapon", HeldWeapon(inventory)},
                {"carried", Carried(inventory)},
                {"runSpeed", ShortestDecimal(character->runAnimSpeed)},
                {"invisible", player && player->IsInInvis()},
                {"godMode", player && player->godMod},
                {"camera", CameraMode(*character)},
                {"hidden", character->inGrass}};
    }
    return nullptr;
}

/// The live wave enemies: the waves' count, else those standing in the scene; null in a scene with neither.
Json Enemies() {
    const Wavebreak::EnemySpawner* waves = Engine::Scenes::FindAnyOf<Wavebreak::EnemySpawner>();
    if (waves) return waves->CurrentEnemyCount();
    const auto standing = Engine::Scenes::FindAllOf<Wavebreak::Enemy>();
    if (standing.empty()) return nullptr;
    int live = 0;
    for (const Wavebreak::Enemy* enemy : standing) live += enemy->IsDead() ? 0 : 1;
    return live;
}

Json Vector(Engine::Vec3 v) {
    return {ShortestDecimal(v.x), ShortestDecimal(v.y), ShortestDecimal(v.z)};
}

/// The kit's AI enemies by name, each with its state and health; null in a scene without them.
Json AIEnemies() {
    using States = Halvorn::Brask::Scripts::AIHelper::EnemyStates;
    const auto enemies = Engine::Scenes::FindAllOf<Halvorn::Brask::Scripts::AIController>();
    if (enemies.empty()) return nullptr;
    Json list = Json::array();
    for (const auto* enemy : enemies) {
        const char* state = "waypoints";
        switch (enemy->currentState) {
            case States::Waypoints: break;
            case States::Warning: state = "warning"; break;
            case States::Attack: state = "attack"; break;
            case States::FindAfterAttack: state = "search"; break;
        }
        const Engine::Vec3 at = enemy->GetTransform().Position();
        list.push_back({{"name", enemy->Owner().name},
                        {"state", state},
                        {"health", ShortestDecimal(enemy->health)},
                        {"position", {ShortestDecimal(at.x), ShortestDecimal(at.y), ShortestDecimal(at.z)}}});
    }
    return list;
}

/// The twin-stick surface's three holds and the hero it drives, with the hero's heading in degrees; null without one.
Json TwinStick() {
    const auto* sticks = Engine::Scenes::FindAnyOf<Wavebreak::PlayerController>();
    if (!sticks) return nullptr;
    const Engine::Object* hero = sticks->player.Get();
    return {{"move", sticks->touchLeftAnalog},
            {"aim", sticks->touchRightAnalog},
            {"look", sticks->touchLook},
            {"position", hero ? Vector(hero->transform.Position()) : Json(nullptr)},
            {"yaw", hero ? Json(ShortestDecimal(hero->transform.EulerAngles().y)) : Json(nullptr)}};
}

/// The hero's perks: class, phase and the fill of its button; null in a scene without a hero.
Json Perks() {
    constexpr const char* kPhases[] = {"available", "running", "cooling"};
    Json perks = Json::array();
    for (const Wavebreak::Perk* perk : Engine::Scenes::FindAllOf<Wavebreak::Perk>())
        perks.push_back({{"name", perk->Name()},
                         {"phase", kPhases[static_cast<int>(perk->CurrentPhase())]},
                         {"fill", ShortestDecimal(perk->Fill())}});
    return perks;
}

/// What the perks do to the live wave enemies: how many are frozen, the distance of the nearest one to the hero
/// (null without either), and each one's health against its most.
Json EnemyEffects() {
    const Wavebreak::Player* hero = Engine::Scenes::FindAnyOf<Wavebreak::Player>();
    int stunned = 0;
    float nearest = kInfinity;
    Json health = Json::array();
    for (const Wavebreak::Enemy* enemy : Engine::Scenes::FindAllOf<Wavebreak::Enemy>()) {
        if (enemy->IsDead()) continue;
        if (enemy->isStan) ++stunned;
        health.push_back({enemy->Health(), enemy->_maxHealth});
        if (hero)
            nearest = std::min(nearest, Distance(enemy->GetTransform().Position(), hero->GetTransform().Position()));
    }
    return {{"stunned", stunned},
            {"nearest", nearest < kInfinity ? Json(ShortestDecimal(nearest)) : Json(nullptr)},
            {"health", health}};
}

/// The blows each sparring post of the scene has taken and the damage they dealt, in the scene's order; null without
/// one.
Json Sparring() {
    const auto posts = Engine::Scenes::FindAllOf<Wavebreak::SparringDummy>();
    if (posts.empty()) return nullptr;
    Json list = Json::array();
    for (const Wavebreak::SparringDummy* post : posts)
        list.push_back({{"hits", post->Hits()}, {"damage", ShortestDecimal(post->DamageTaken())}});
    return list;
}

}  // namespace

Json RuntimeTarget::State() {
    Json state = {{"scene", Engine::Scenes::Active().Name()},
                  {"timeScale", ShortestDecimal(Engine::Time::TimeScale())},
                  {"profile", Profile()},
                  {"hero", Hero()},
                  {"enemies", Enemies()},
                  {"twinStick", TwinStick()},
                  {"ai", AIEnemies()},
                  {"run", RunReading()}};
    // A level's hero brings its perks and what they do to the enemies.
    if (Engine::Scenes::FindAnyOf<Wavebreak::Player>()) {
        state["enemyEffects"] = EnemyEffects();
        state["perks"] = Perks();
    }
    if (Json posts = Sparring(); !posts.is_null()) state["sparring"] = std::move(posts);
    return state;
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

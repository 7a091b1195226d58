#include "driver/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "driver/RunReading.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiInspector.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "world/Finish.h"
#include "world/enemies/Enemy.h"
#include "world/enemies/IDamagable.h"
#include "world/finish/IBoss.h"
#include "world/guns/Weapon.h"
#include "world/loot/Medkit.h"
#include "world/player/BossTargets.h"
#include "world/player/Player.h"

namespace Wavebreak::Drive {
namespace {

using Engine::Vec3;

/// Shots reach this far before the rules bother to aim.
constexpr float kFightReach = 30;
/// The aim ray's mask: every layer but the ignored one and the hero's noise layer.
constexpr uint32_t kSightMask = ~(Engine::Layers::Bit(Engine::Layers::kIgnoreRaycast) | Engine::Layers::Bit(12));
/// A path corner counts as passed this near, on the ground plane.
constexpr float kCornerReached = 1.2f;
constexpr float kNavSearch = 6;
constexpr int kReplanFrames = 60;
/// A hero that moved less than this in a second, while walking, is stuck and side-steps with a jump.
constexpr float kStuckDistance = 0.6f;
constexpr int kStuckCheckFrames = 60;
constexpr int kUnstickFrames = 90;
/// The share of the remaining turn that one frame's mouse motion asks for, and its limit in pixels.
constexpr float kTurnShare = 0.5f;
constexpr float kMostPixels = 120;
/// Aim is held once the view is this close to the target, in degrees, so the hero turns before it aims.
constexpr float kAimCone = 25;
/// Degrees below the horizon that the view keeps while walking.
constexpr float kWalkingPitch = 10;
/// Frames of aiming at an unhurt target before it is left alone, and for how many frames.
constexpr int kUnhurtFrames = 240;
constexpr int kIgnoreFrames = 3600;
constexpr float kSensitivityDivisor = 10;
constexpr const char* kEnemyTag = "Enemy";
constexpr float kTiny = 0.0001f;
constexpr int kClickFrames = 2;
/// A hero this near the finish's centre may stand in its zone (the cage keeps it from the middle), and this far
/// has surely left it.
constexpr float kInsideFinish = 6;
constexpr float kOutsideFinish = 10;
constexpr int kNearFinishFrames = 300;
/// Hurt below this share of its health, the hero turns aside for a medkit lying this near.
constexpr float kHealBelow = 0.6f;
constexpr float kMedkitDetour = 30;

float Yaw(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * Engine::kRadToDeg;
}

float Pitch(Vec3 direction) {
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    return -std::atan2(direction.y, flat) * Engine::kRadToDeg;
}

/// An angle from -180 to 180.
float Wrapped(float degrees) {
    degrees = std::fmod(degrees + 180, 360);
    if (degrees < 0) degrees += 360;
    return degrees - 180;
}

float FlatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

Vec3 AimPoint(const Engine::Object& target) {
    if (const auto* collider = target.Get<Engine::Collider>()) return collider->Bounds().center;
    return target.transform.Position();
}

/// Whether the aim ray from `from` meets the target first.
bool InSight(Vec3 from, const Engine::Object& target, Vec3 at) {
    Engine::RaycastHit hit;
    if (!Engine::Physics::Linecast(from, at, hit, kSightMask, Engine::QueryTriggers::Ignore)) return true;
    const Engine::Object* struck = hit.GetObject();
    return struck && (struck == &target || struck->GetInParent<IDamagable>() == target.GetInParent<IDamagable>());
}

bool Alive(const Engine::Object& object) {
    const auto* enemy = object.Get<Enemy>();
    return !enemy || !enemy->IsDead();
}

/// The nearest lying gun, or null.
const Weapon* NearestGun(Vec3 from) {
    const Weapon* best = nullptr;
    float bestDistance = Engine::kInfinity;
    for (const Weapon* gun : Engine::Scenes::FindAllOf<Weapon>()) {
        if (gun->state != Weapon::State::OnGround) continue;
        const float distance = Distance(from, gun->Owner().transform.Position());
        if (distance < bestDistance) bestDistance = distance, best = gun;
    }
    return best;
}

/// The nearest medkit within the detour a hurt player would make for one, or null.
const Medkit* NearestMedkit(Vec3 from) {
    const Medkit* best = nullptr;
    float bestDistance = kMedkitDetour;
    for (const Medkit* kit : Engine::Scenes::FindAllOf<Medkit>()) {
        const float distance = FlatDistance(from, kit->Owner().transform.Position());
        if (distance < bestDistance) bestDistance = distance, best = kit;
    }
    return best;
}

/// The name of the boss standing by the finish, for the log.
std::string BossName() {
    for (const IBoss* boss : Engine::Scenes::FindAllOf<IBoss>())
        if (const auto* component = dynamic_cast<const Engine::Component*>(boss)) return component->Owner().name;
    return "no boss";
}

}  // namespace

std::string Autoplayer::Play(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kStepSeconds));
    Sight sight;
    if (!Look(sight) && !AnswerPages()) {
        return "there is no level in scene " + Engine::Scenes::Active().Name() + " to play";
    }
    for (frame = 0; frame < frames && RunOutcome().empty();) {
        if (!AnswerPages()) {
            sight = {};
            if (Look(sight) && !sight.heroDown) {
                if (sight.target)
                    Fight(sight);
                else
                    Walk(sight);
            } else {
                ReleaseAll();
            }
            NoteMilestones(sight);
        }
        Step();
    }
    ReleaseAll();
    const std::string outcome = RunOutcome();
    Engine::Log::Info("autoplay: {} after {:.1f} s", outcome.empty() ? "still playing" : outcome,
                      static_cast<float>(frame) * kStepSeconds);
    return {};
}

bool Autoplayer::Look(Sight& sight) {
    const Player* hero = Engine::Scenes::FindAnyOf<Player>();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!hero || !camera) return false;
    sight.hero = hero->Owner().transform.Position();
    sight.view = camera->GetTransform().Forward();
    sight.heroDown = hero->IsDead() || hero->Health() <= 0;
    const Weapon* held = hero->WeaponInHands.Get();
    sight.armed = held != nullptr;
    sight.gunInReach = hero->weaponOnGround.Get() != nullptr;
    sight.emptyMagazine = held && held->currentAmmo == 0 && !held->IsReloading();
    const auto* kit = held ? held->Controller() : nullptr;
    const Engine::Object* muzzle = kit ? kit->A().AttackSpawnPoint.Get() : nullptr;
    sight.muzzle = muzzle ? muzzle->transform.Position() : sight.hero + Vec3{0, 1.4f, 0};
    if (sight.armed) {
        float nearest = kFightReach;
        for (const IDamagable* damagable : Engine::Scenes::FindAllOf<IDamagable>()) {
            const auto* component = dynamic_cast<const Engine::Component*>(damagable);
            if (!component) continue;
            const Engine::Object& candidate = component->Owner();
            if (!candidate.CompareTag(kEnemyTag) || !Alive(candidate) || Ignored(candidate)) continue;
            if (!BossTargets::CanTarget(candidate, Finish::IsBossActived())) continue;
            const Vec3 at = AimPoint(candidate);
            const float distance = Distance(sight.muzzle, at);
            if (distance >= nearest || !InSight(sight.muzzle, candidate, at)) continue;
            nearest = distance;
            sight.target = &candidate;
            sight.aimAt = at;
        }
    }
    // Unarmed, the nearest gun comes first, and hurt, a medkit near by; else the hero runs for the finish.
    const Weapon* gun = sight.armed ? nullptr : NearestGun(sight.hero);
    const bool hurt = static_cast<float>(hero->Health()) < kHealBelow * static_cast<float>(hero->MaxHealth);
    const Medkit* medkit = gun || !hurt ? nullptr : NearestMedkit(sight.hero);
    if (gun) {
        sight.hasGoal = true;
        sight.goal = gun->Owner().transform.Position();
    } else if (medkit) {
        sight.hasGoal = true;
        sight.goal = medkit->Owner().transform.Position();
    } else if (const Finish* finish = Engine::Scenes::FindAnyOf<Finish>()) {
        sight.hasGoal = true;
        sight.goal = FinishGoal(*finish, sight.hero);
    }
    return true;
}

Vec3 Autoplayer::FinishGoal(const Finish& finish, Vec3 hero) {
    const Vec3 zone = finish.Owner().transform.Position();
    const float distance = FlatDistance(zone, hero);
    const bool open = finish.CurrentStage() == Finish::Stage::Open;
    // An open zone wins on a fresh touch: a hero standing in it steps out, then walks all the way back in; one
    // that has stood near it for a while without winning steps out again.
    if (!open || distance > kInsideFinish) nearSince = frame;
    if (open && distance < kInsideFinish && frame - nearSince > kNearFinishFrames) steppedOut = false;
    if (open && distance < kInsideFinish && !steppedOut) {
        steppingOut = true;
        steppedOut = true;
    }
    if (distance > kOutsideFinish || !open) steppingOut = false;
    if (!steppingOut) return zone;
    Vec3 away = hero - zone;
    away.y = 0;
    if (Length(away) < kTiny) away = {1, 0, 0};
    return zone + Normalized(away) * (kOutsideFinish + 1);
}

void Autoplayer::NoteMilestones(const Sight& sight) {
    const Finish* finish = Engine::Scenes::FindAnyOf<Finish>();
    const int stage = finish ? static_cast<int>(finish->CurrentStage()) : -1;
    const float seconds = static_cast<float>(frame) * kStepSeconds;
    const Player* hero = Engine::Scenes::FindAnyOf<Player>();
    const int health = hero ? hero->Health() : 0;
    const Weapon* gun = hero ? hero->WeaponInHands.Get() : nullptr;
    const auto* kit = gun ? gun->Controller() : nullptr;
    const int rounds = kit ? static_cast<int>(kit->A().curAmmo + kit->A().inventoryAmmo) : 0;
    if (stage != lastStage && stage == static_cast<int>(Finish::Stage::BossFight))
        Engine::Log::Info("autoplay: the boss fight with {} starts after {:.1f} s with health {} and {} rounds",
                          BossName(), seconds, health, rounds);
    if (stage != lastStage && stage == static_cast<int>(Finish::Stage::Open))
        Engine::Log::Info("autoplay: the boss is down after {:.1f} s", seconds);
    lastStage = stage;
    if (sight.heroDown && !wasDown)
        Engine::Log::Info("autoplay: the hero falls after {:.1f} s at ({:.0f}, {:.0f})", seconds, sight.hero.x,
                          sight.hero.z);
    wasDown = sight.heroDown;
}

bool Autoplayer::AnswerPages() {
    for (const std::string& name : Engine::UiInspector::ClickableButtons()) {
        const bool tutorial = name.starts_with("NextBtn") || name.starts_with("OkBtn");
        const bool revive = name == "RebornBtn" && !revived;
        if (!tutorial && !revive) continue;
        ReleaseAll();
        revived = revived || revive;
        // A click presses in one frame and lets go in the next.
        target.Click(name);
        frame += kClickFrames;
        return true;
    }
    return false;
}

bool Autoplayer::Ignored(const Engine::Object& candidate) const {
    const auto found = ignored.find(&candidate);
    return found != ignored.end() && found->second > frame;
}

void Autoplayer::WatchTheTarget(const Sight& sight) {
    const auto* enemy = sight.target->Get<Enemy>();
    if (!enemy) return;
    // Each target keeps its own clock, so that a crowd whose nearest one changes from frame to frame cannot keep
    // the hero aiming at targets it never hurts.
    Watch& watch = watched[sight.target];
    if (watch.since < 0 || enemy->Health() != watch.health) {
        watch = {enemy->Health(), frame};
        return;
    }
    // A target the shots have not hurt for a while cannot be hit from here: the hero goes on without it.
    if (frame - watch.since > kUnhurtFrames) {
        ignored[sight.target] = frame + kIgnoreFrames;
        watched.erase(sight.target);
    }
}

void Autoplayer::Fight(const Sight& sight) {
    WatchTheTarget(sight);
    for (const char* key : {"W", "A", "S", "D"}) Hold(key, false);
    const Vec3 wanted = sight.aimAt - sight.muzzle;
    Turn(sight.view, wanted, true);
    const float off = std::abs(Wrapped(Yaw(wanted) - Yaw(sight.view)));
    // The gun fires by itself at an enemy under the crosshair while aiming.
    Hold("MouseRight", off < kAimCone);
    if (sight.emptyMagazine && frame % kStuckCheckFrames == 0) Tap("R");
}

void Autoplayer::Walk(const Sight& sight) {
    Hold("MouseRight", false);
    if (!sight.armed && sight.gunInReach) {
        for (const char* key : {"W", "A", "S", "D"}) Hold(key, false);
        Tap("E");
        return;
    }
    if (!sight.hasGoal) {
        for (const char* key : {"W", "A", "S", "D"}) Hold(key, false);
        return;
    }
    const Vec3 corner = NextCorner(sight);
    Vec3 wanted = corner - sight.hero;
    // The view goes back to looking a little down the way: one left pointing at the ground has no heading to walk.
    wanted.y = -std::tan(kWalkingPitch * Engine::kDegToRad) * std::hypot(wanted.x, wanted.z);
    Turn(sight.view, wanted, true);
    WatchForStuck(sight);
    const bool sideStep = unstickFrames > 0;
    Hold("W", true);
    // Each time the hero sticks it steps the other way round what holds it.
    Hold("A", sideStep && stuckCount % 2 == 0);
    Hold("D", sideStep && stuckCount % 2 == 1);
    Hold("Space", sideStep && unstickFrames == kUnstickFrames);
}

Vec3 Autoplayer::NextCorner(const Sight& sight) {
    if (--framesToReplan <= 0 || path.empty() || FlatDistance(pathGoal, sight.goal) > kCornerReached) {
        framesToReplan = kReplanFrames;
        pathGoal = sight.goal;
        path.clear();
        Engine::NavMeshPath found;
        const auto from = Engine::NavMesh::SamplePosition(sight.hero, kNavSearch, Engine::NavArea::kAllAreas);
        const auto to = Engine::NavMesh::SamplePosition(sight.goal, kNavSearch, Engine::NavArea::kAllAreas);
        if (from && to &&
            Engine::NavMesh::CalculatePath(from->position, to->position, Engine::NavArea::kAllAreas, found))
            path = found.corners;
        if (path.empty()) path.push_back(sight.goal);
    }
    while (path.size() > 1 && FlatDistance(path.front(), sight.hero) < kCornerReached) path.erase(path.begin());
    return path.front();
}

void Autoplayer::WatchForStuck(const Sight& sight) {
    if (unstickFrames > 0) --unstickFrames;
    if (++framesSinceCheck < kStuckCheckFrames) return;
    framesSinceCheck = 0;
    const float size =
        Engine::Scenes::FindAnyOf<Player>() ? Engine::Scenes::FindAnyOf<Player>()->GetTransform().LossyScale().x : 1;
    if (FlatDistance(lastPlace, sight.hero) < kStuckDistance * size && unstickFrames == 0) {
        unstickFrames = kUnstickFrames;
        ++stuckCount;
        framesToReplan = 0;
    }
    lastPlace = sight.hero;
}

void Autoplayer::Turn(Vec3 from, Vec3 wanted, bool pitch) {
    const Player* hero = Engine::Scenes::FindAnyOf<Player>();
    const auto* character = hero ? hero->Controller.Get() : nullptr;
    if (!character || Length(wanted) < kTiny) return;
    const auto& lens = character->CameraParameters;
    const bool aiming = held.contains("MouseRight");
    const float degreesPerPixelX =
        (aiming ? lens.tpAimXMouseSensitivity : lens.tpXMouseSensitivity) / kSensitivityDivisor;
    const float degreesPerPixelY =
        (aiming ? lens.tpAimYMouseSensitivity : lens.tpYMouseSensitivity) / kSensitivityDivisor;
    const float yaw = Wrapped(Yaw(wanted) - Yaw(from)) * kTurnShare / degreesPerPixelX;
    const float rise = pitch ? (Pitch(wanted) - Pitch(from)) * kTurnShare / degreesPerPixelY : 0;
    target.MouseMove(std::clamp(yaw, -kMostPixels, kMostPixels), std::clamp(-rise, -kMostPixels, kMostPixels));
}

void Autoplayer::Hold(const std::string& key, bool down) {
    if (held.contains(key) == down) return;
    target.Key(key, down);
    if (down)
        held.insert(key);
    else
        held.erase(key);
}

void Autoplayer::Tap(const std::string& key) {
    target.Key(key, true);
    Step();
    target.Key(key, false);
}

void Autoplayer::Step() {
    target.Step(kStepSeconds);
    ++frame;
}

void Autoplayer::ReleaseAll() {
    for (const std::string& key : std::vector<std::string>(held.begin(), held.end())) Hold(key, false);
}

}  // namespace Wavebreak::Drive

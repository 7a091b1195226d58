#include "content/loot/ShotEffects.h"

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Wavebreak {
namespace {

using Engine::Color;
using Engine::ParticleSystem;

constexpr Color kFlashCore{1, 0.93f, 0.55f, 1}, kFlashEdge{1, 0.62f, 0.18f, 1};
constexpr Color kStreak{1, 0.95f, 0.7f, 1};
constexpr float kFlashLife = 0.06f, kFlashSize = 0.26f;
/// A streak crosses about 18 m, as far as a shot usually reaches in the streets, and is stretched by its speed.
constexpr float kStreakSpeed = 150, kStreakLife = 0.12f, kStreakWidth = 0.035f, kStreakStretch = 0.02f;

/// Their own seed keeps the game's random draws where they were without them: a run repeats with its seed.
constexpr uint64_t kFlashSeed = 0x5eed0f1a5, kStreakSeed = 0x5eed057a4;

/// A system that only gives what a shot asks of it.
ParticleSystem& OnDemand(Object& parent, const char* name, uint64_t seed) {
    auto& system = parent.OwnerScene().CreateObject(name, &parent).Add<ParticleSystem>();
    system.randomSeed = seed;
    system.main.looping = false;
    system.main.playOnAwake = false;
    system.emission.rateOverTime = 0;
    system.shape.type = Engine::ParticleShape::Type::Cone;
    return system;
}

}  // namespace

void AddShotEffects(Object& model) {
    Object* muzzle = model.Find("Muzzle");
    Object& at = muzzle ? *muzzle : model;
    ParticleSystem& flash = OnDemand(at, "GunParticles", kFlashSeed);
    flash.main.startLifetime = {kFlashLife * 0.6f, kFlashLife};
    flash.main.startSpeed = {0, 0.5f};
    flash.main.startSize = {kFlashSize * 0.6f, kFlashSize};
    flash.main.startColor = {kFlashCore, kFlashEdge};
    flash.shape.angle = 15;
    flash.shape.radius = 0.01f;
    ParticleSystem& streak = OnDemand(at, "Bullet Tracer Particle", kStreakSeed);
    // The streak keeps flying where it was fired while the gun turns on.
    streak.main.simulationSpace = Engine::ParticleMain::Space::World;
    streak.main.startLifetime = kStreakLife;
    streak.main.startSpeed = kStreakSpeed;
    streak.main.startSize = kStreakWidth;
    streak.main.startColor = kStreak;
    streak.shape.angle = 0;
    streak.shape.radius = 0;
    streak.rendering.mode = Engine::ParticleRendering::Mode::Stretched;
    streak.rendering.lengthScale = 1;
    streak.rendering.velocityScale = kStreakStretch;
}

}  // namespace Wavebreak

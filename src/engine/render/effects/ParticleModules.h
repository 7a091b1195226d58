#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/effects/Gradient.h"
#include "engine/render/effects/MinMax.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// The settings of a particle system, grouped by topic. Distances in metres, times in game seconds, angles in
/// degrees. Plain data: the simulation reads them each step, so changes apply at once.
struct ParticleMain {
    enum class Space : uint8_t { Local, World };
    enum class StopAction : uint8_t { None, Disable, Destroy };

    /// Length of one emission cycle.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    MinMax startDelay = 0;
    MinMax startLifetime = 5;
    MinMax startSpeed = 5;
    MinMax startSize = 1;
    MinMaxColor startColor;
    MinMax startRotation = 0;
    /// Degrees per second about the view axis.
    MinMax rotationSpeed = 0;
    /// Multiplies `gravity`; 0 leaves particles unaffected.
    float gravityModifier = 0;
    /// Kept equal to the physics world's gravity while there is one.
    Vec3 gravity{0, -9.81f, 0};
    /// Local particles move with the object; world particles stay where they were emitted.
    Space simulationSpace = Space::Local;
    int maxParticles = 1000;
    /// What happens to the object once the system has played and no particle is left.
    StopAction stopAction = StopAction::None;
};

struct ParticleBurst {
    /// Seconds into the cycle.
    float time = 0;
    MinMax count = 30;
    /// How often the burst repeats within a cycle; 0 repeats until the cycle ends.
    int cycles = 1;
    float interval = 0.01f;
    /// Chance in [0, 1] that each repetition fires.
    float probability = 1;
};

struct ParticleEmission {
    bool enabled = true;
    /// Particles per second while playing.
    float rateOverTime = 10;
    /// Particles per metre the object moves while playing.
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
};

/// Where particles start and which way they leave, in the object's space. Cone, box and edge emit along +z;
/// sphere, hemisphere (the +z half) and circle (in the xy plane) emit outward.
struct ParticleShape {
    enum class Type : uint8_t { Sphere, Hemisphere, Cone, Box, Circle, Edge };

    bool enabled = true;
    Type type = Type::Cone;
    /// Sphere, hemisphere, cone base and circle radius; half the length of an edge.
    float radius = 1;
    /// The cone's opening half-angle.
    float angle = 25;
    /// The circle's arc.
    float arc = 360;
    Vec3 boxSize{1, 1, 1};
    /// Emits from the surface of a sphere, hemisphere or circle rather than its inside.
    bool fromSurface = false;
    bool randomDirection = false;
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};
};

struct ParticleSizeOverLifetime {
    bool enabled = false;
    /// Multiplies the start size, over the particle's age as a fraction of its lifetime.
    Curve size = Curve::Linear(0, 1, 1, 0);
};

struct ParticleColorOverLifetime {
    bool enabled = false;
    /// Multiplies the start colour.
    Gradient color = Gradient::Between(kWhite, kWhite.WithAlpha(0));
};

struct ParticleVelocityOverLifetime {
    bool enabled = false;
    /// Metres per second added to each particle's own velocity.
    Vec3 linear{0, 0, 0};
    ParticleMain::Space space = ParticleMain::Space::Local;
    /// Fraction of velocity lost per second (0 none, 1 stops a particle in about a second).
    float drag = 0;
};

struct ParticleCollisionSettings {
    bool enabled = false;
    uint32_t layerMask = Layers::kDefaultQueryMask;
    /// Share of the speed into the surface kept, reflected, after a hit.
    float bounce = 0.5f;
    /// Share of the speed along the surface lost at a hit.
    float dampen = 0;
    /// Share of its lifetime a particle loses at each hit; 1 kills it.
    float lifetimeLoss = 0;
    /// Radius of the sphere swept along each particle's motion.
    float radius = 0.05f;
    /// Trigger colliders stop particles too.
    bool hitTriggers = false;
    /// Calls `ParticleCollisionHandler`s on both objects for each hit.
    bool sendCollisionMessages = false;
};

struct ParticleRendering {
    /// Horizontal quads lie flat facing up, for glows on the ground.
    enum class Mode : uint8_t { Billboard, Stretched, Horizontal, Mesh };

    Mode mode = Mode::Billboard;
    /// Stretched: length in sizes, plus metres per metre-per-second of speed.
    float lengthScale = 2;
    float velocityScale = 0;
    std::shared_ptr<Mesh> mesh;
    /// Null uses the soft round default.
    std::shared_ptr<Material> material;
};

struct ParticleModules {
    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleSizeOverLifetime sizeOverLifetime;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleVelocityOverLifetime velocityOverLifetime;
    ParticleCollisionSettings collision;
    ParticleRendering rendering;
};

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/effects/ParticleSimulation.h"

namespace Engine {

/// The camera a particle mesh is built for.
struct ParticleViewpoint {
    Vec3 position{0, 0, 0};
    Vec3 forward{0, 0, 1};
};

/// The size and colour a particle shows at its age, with the over-lifetime settings applied.
float ParticleSize(const ParticleModules& modules, const Particle& particle);
Color ParticleColor(const ParticleModules& modules, const Particle& particle);

/// Refills `out` with the particles in world space: a quad facing the camera per particle (or stretched along its
/// velocity, or a copy of the particle mesh), with uvs, normals toward the camera and vertex colours. With
/// `backToFront` the farthest particles come first, for blending.
void BuildParticleGeometry(const ParticleModules& modules, const std::vector<Particle>& particles,
                           const EmitterPose& pose, const ParticleViewpoint& view, bool backToFront, MeshData& out);

}  // namespace Engine

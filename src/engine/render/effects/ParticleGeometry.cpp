/*
 * Turns simulated particles into one world-space triangle mesh. Each particle is first resolved
 * into a world position and velocity, a current size and a packed colour. That list is sorted by
 * distance if asked, and one Add function chosen by the render mode then appends each entry to the
 * shared mesh. Every append starts its indices at the vertex count it finds, so the order of the
 * list becomes the order of the triangles. The stretched path hands over to the billboard path
 * when a particle has no usable streak direction.
 */
#include "engine/render/effects/ParticleGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/math/Math.h"
#include "engine/render/effects/FrameMeshes.h"

namespace Engine {

namespace {

/// Speeds below this draw a stretched particle as a plain billboard.
constexpr float kSlowest = 1e-4f;

struct Placed {
    Vec3 position;
    Vec3 velocity;
    float size;
    uint32_t color;
    float rotation;
};

// Applies the pose and the over-lifetime settings once, so sorting and drawing need neither.
// Velocity is only rotated, because the emitter's position must not leak into a direction.
Placed Place(const ParticleModules& modules, const Particle& particle, const EmitterPose& pose) {
    bool local = modules.main.simulationSpace == ParticleMain::Space::Local;
    return {local ? pose.ToWorld(particle.position) : particle.position,
            local ? pose.rotation * particle.velocity : particle.velocity, ParticleSize(modules, particle),
            ParticleColor(modules, particle).Packed(), particle.rotation};
}

/// Four corners from bottom left, clockwise as the camera sees them, then the two triangles.
void AddQuad(MeshData& out, const Vec3 corners[4], Vec3 normal, uint32_t color) {
    static constexpr Vec2 kUvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Must be read before the corners are pushed. With 8 vertices already present the triangles
    // become 8, 9, 10 and 8, 10, 11.
    auto first = static_cast<uint32_t>(out.positions.size());
    for (int i = 0; i < 4; ++i) {
        out.positions.push_back(corners[i]);
        out.normals.push_back(normal);
        out.uvs.push_back(kUvs[i]);
        out.colors.push_back(color);
    }
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(first + index);
}

struct Axes {
    Vec3 right;
    Vec3 up;
};

Axes ViewAxes(const ParticleViewpoint& view) {
    Vec3 right = Normalized(Cross(kUp, view.forward));
    // Looking straight up or down makes the view parallel to `kUp`, so the cross product vanishes
    // and a fixed right axis stands in.
    if (IsUnset(right)) right = kRight;
    return {right, Normalized(Cross(view.forward, right))};
}

// The corners depend on the view axes alone; `toCamera` serves only as the normal. Rotation turns
// the quad clockwise on screen: at 90 degrees its top edge points along the view's right.
void AddBillboard(MeshData& out, const Placed& particle, const Axes& axes, Vec3 toCamera) {
    float turn = particle.rotation * kDegToRad;
    float half = particle.size * 0.5f;
    Vec3 right = (axes.right * std::cos(turn) - axes.up * std::sin(turn)) * half;
    Vec3 up = (axes.up * std::cos(turn) + axes.right * std::sin(turn)) * half;
    Vec3 p = particle.position;
    Vec3 corners[4] = {p - right - up, p - right + up, p + right + up, p + right - up};
    AddQuad(out, corners, toCamera, particle.color);
}

/// Long along the velocity, trailing behind the particle, turned about that axis to face the camera.
void AddStretched(MeshData& out, const ParticleModules& modules, const Placed& particle, const Axes& axes,
                  const ParticleViewpoint& view) {
    float speed = Length(particle.velocity);
    Vec3 toCamera = Normalized(view.position - particle.position);
    // Returning here also keeps the division below away from a zero speed.
    if (speed < kSlowest) return AddBillboard(out, particle, axes, toCamera);
    Vec3 along = particle.velocity / speed;
    Vec3 side = Normalized(Cross(along, toCamera));
    // A particle flying straight at or away from the camera has no sideways direction, so it has
    // no streak to show.
    if (IsUnset(side)) return AddBillboard(out, particle, axes, toCamera);
    const ParticleRendering& rendering = modules.rendering;
    // With size 0.5, length scale 2, speed 10 and velocity scale 0.1, the streak is 1 + 1 = 2
    // metres long.
    float length = particle.size * rendering.lengthScale + speed * rendering.velocityScale;
    Vec3 half = side * (particle.size * 0.5f);
    Vec3 head = particle.position;
    Vec3 tail = head - along * length;
    // The texture's v runs from tail to head, so a streak picture points along the motion.
    Vec3 corners[4] = {tail + half, head + half, head - half, tail - half};
    AddQuad(out, corners, toCamera, particle.color);
}

/// Flat on the ground, turned about the vertical by the particle's rotation; seen from above it winds clockwise.
void AddHorizontal(MeshData& out, const Placed& particle) {
    float turn = particle.rotation * kDegToRad;
    float half = particle.size * 0.5f;
    Vec3 across = Vec3{std::cos(turn), 0, -std::sin(turn)} * half;
    Vec3 along = Vec3{std::sin(turn), 0, std::cos(turn)} * half;
    Vec3 p = particle.position;
    Vec3 corners[4] = {p - across - along, p - across + along, p + across + along, p + across - along};
    AddQuad(out, corners, kUp, particle.color);
}

void AddMesh(MeshData& out, const MeshData& mesh, const Placed& particle) {
    auto first = static_cast<uint32_t>(out.positions.size());
    // Size scales the mesh evenly and rotation turns it about the forward axis; velocity has no
    // influence on it.
    Mat4 place = TRS(particle.position, AngleAxis(particle.rotation, kForward), Vec3{particle.size});
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        // A w of 1 lets the translation move the point, while the 0 used for normals below keeps
        // it out.
        out.positions.push_back(Vec3{place * Vec4{mesh.positions[i], 1}});
        Vec3 normal = i < mesh.normals.size() ? mesh.normals[i] : kUp;
        out.normals.push_back(Normalized(Vec3{place * Vec4{normal, 0}}));
        out.uvs.push_back(i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{0, 0});
        out.colors.push_back(particle.color);
    }
    for (uint32_t index : mesh.indices) out.indices.push_back(first + index);
}

}  // namespace

float ParticleSize(const ParticleModules& modules, const Particle& particle) {
    const ParticleSizeOverLifetime& over = modules.sizeOverLifetime;
    if (!over.enabled) return particle.startSize;
    // Age 1 of lifetime 4 reads the curve at 0.25. The simulation keeps only particles whose
    // lifetime exceeds their age at birth, so the divisor is above zero.
    return particle.startSize * over.size.Evaluate(particle.age / particle.lifetime);
}

Color ParticleColor(const ParticleModules& modules, const Particle& particle) {
    const ParticleColorOverLifetime& over = modules.colorOverLifetime;
    if (!over.enabled) return particle.startColor;
    return particle.startColor * over.color.Evaluate(particle.age / particle.lifetime);
}

void BuildParticleGeometry(const ParticleModules& modules, const std::vector<Particle>& particles,
                           const EmitterPose& pose, const ParticleViewpoint& view, bool backToFront, MeshData& out) {
    ClearKeepingCapacity(out);
    std::vector<Placed> placed;
    placed.reserve(particles.size());
    for (const Particle& particle : particles) placed.push_back(Place(modules, particle, pose));
    // The stable sort leaves equally distant particles in their incoming order, so ties do not
    // swap places from one build to the next.
    if (backToFront)
        std::stable_sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) {
            return SqrLength(a.position - view.position) > SqrLength(b.position - view.position);
        });
    Axes axes = ViewAxes(view);
    const ParticleRendering& rendering = modules.rendering;
    for (const Placed& particle : placed) {
        // Mesh mode without a mesh matches none of the special cases and ends up as billboards.
        if (rendering.mode == ParticleRendering::Mode::Mesh && rendering.mesh)
            AddMesh(out, rendering.mesh->Data(), particle);
        else if (rendering.mode == ParticleRendering::Mode::Stretched)
            AddStretched(out, modules, particle, axes, view);
        else if (rendering.mode == ParticleRendering::Mode::Horizontal)
            AddHorizontal(out, particle);
        else
            AddBillboard(out, particle, axes, -view.forward);
    }
}

}  // namespace Engine

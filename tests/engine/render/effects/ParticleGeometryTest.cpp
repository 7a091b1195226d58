/*
 * Builds meshes from hand-made particles and checks corners, bounds and winding, with no
 * simulation or drawing involved. Each test fills a ParticleModules, calls BuildParticleGeometry()
 * with an emitter pose and a fixed viewpoint, and reads the mesh. The same mesh is passed to
 * several calls in a row, and each call replaces what it held. Size and colour over lifetime are
 * also checked directly through their own functions.
 */
#include "engine/render/effects/ParticleGeometry.h"

#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace Engine {
namespace {

// Ten metres back from the origin, looking along +z, so a larger z is farther away.
const ParticleViewpoint kView{{0, 0, -10}, kForward};

Particle At(Vec3 position, Vec3 velocity = {0, 0, 0}) {
    Particle particle;
    particle.position = position;
    particle.velocity = velocity;
    // With a lifetime of 2, an age of 1 is exactly halfway along the curves and gradients.
    particle.lifetime = 2;
    return particle;
}

TEST(ParticleGeometry, StretchedParticlesTrailAlongTheirVelocityHorizontalOnesLieFlat) {
    ParticleModules modules;
    modules.main.simulationSpace = ParticleMain::Space::World;
    modules.rendering.mode = ParticleRendering::Mode::Stretched;
    modules.rendering.lengthScale = 2;
    modules.rendering.velocityScale = 0.1f;
    MeshData mesh;
    BuildParticleGeometry(modules, {At({1, 0, 0}, {10, 0, 0})}, {}, kView, false, mesh);
    ASSERT_EQ(mesh.VertexCount(), 4u);
    Bounds bounds = mesh.ComputeBounds();
    // Size 1 times 2, plus 10 m/s times 0.1: 3 m behind the head at x = 1.
    EXPECT_NEAR(bounds.Min().x, -2, 1e-5f);
    EXPECT_NEAR(bounds.Max().x, 1, 1e-5f);
    EXPECT_NEAR(bounds.Size().y, 1, 1e-5f);
    EXPECT_NEAR(mesh.uvs[1].y, 1, 0) << "the texture's top is at the head";

    // Without a velocity there is no direction to stretch along, so even lengthScale 2 is not
    // applied and the width stays 1.
    BuildParticleGeometry(modules, {At({0, 0, 0})}, {}, kView, false, mesh);
    EXPECT_NEAR(mesh.ComputeBounds().Size().x, 1, 1e-5f) << "a resting particle is a plain quad";

    modules.rendering.mode = ParticleRendering::Mode::Horizontal;
    BuildParticleGeometry(modules, {At({0, 0.1f, 0}, {10, 0, 0})}, {}, kView, false, mesh);
    Bounds flat = mesh.ComputeBounds();
    EXPECT_NEAR(flat.Size().y, 0, 1e-6f);
    EXPECT_NEAR(flat.Size().z, 1, 1e-5f);
    // The cross product of the first triangle's two edges gives the side it faces.
    Vec3 up = Cross(mesh.positions[1] - mesh.positions[0], mesh.positions[2] - mesh.positions[0]);
    EXPECT_GT(up.y, 0) << "clockwise seen from above, as the billboards are from the camera";
}

TEST(ParticleGeometry, OverLifetimeSettingsAndLocalSpaceShapeTheQuads) {
    ParticleModules modules;
    modules.sizeOverLifetime.enabled = true;
    modules.sizeOverLifetime.size = Curve::Linear(0, 1, 1, 0);
    modules.colorOverLifetime.enabled = true;
    modules.colorOverLifetime.color = Gradient::Between(kWhite, kRed.WithAlpha(0));
    Particle half = At({0, 0, 0});
    half.age = 1;
    half.startSize = 2;
    // At age 1 of 2 the curve gives 0.5, so the start size 2 becomes 1. Green goes from 1 in white
    // to 0 in red, and alpha from 1 to 0, so both are 0.5.
    EXPECT_NEAR(ParticleSize(modules, half), 1, 1e-5f);
    EXPECT_NEAR(ParticleColor(modules, half).g, 0.5f, 1e-5f);
    EXPECT_NEAR(ParticleColor(modules, half).a, 0.5f, 1e-5f);

    // The simulation space is left at its default, which is local: (0, 0, 2) turns to (2, 0, 0),
    // and adding the emitter's 5 gives x = 7.
    EmitterPose pose{{5, 0, 0}, AngleAxis(90, kUp)};
    MeshData mesh;
    BuildParticleGeometry(modules, {At({0, 0, 2})}, pose, kView, false, mesh);
    Vec3 center = mesh.ComputeBounds().center;
    EXPECT_NEAR(center.x, 7, 1e-4f) << "local +z turned to world +x, then moved";
    EXPECT_NEAR(center.z, 0, 1e-4f);
}

TEST(ParticleGeometry, SortsFarthestFirstAndCopiesParticleMeshes) {
    ParticleModules modules;
    modules.main.simulationSpace = ParticleMain::Space::World;
    std::vector<Particle> particles{At({0, 0, -5}), At({0, 0, 5}), At({0, 0, 0})};
    MeshData mesh;
    BuildParticleGeometry(modules, particles, {}, kView, true, mesh);
    // Each quad has four vertices, so positions 0, 4 and 8 are the first corners of the three
    // quads in drawing order.
    EXPECT_NEAR(mesh.positions[0].z, 5, 1e-5f);
    EXPECT_NEAR(mesh.positions[4].z, 0, 1e-5f);
    EXPECT_NEAR(mesh.positions[8].z, -5, 1e-5f);

    MeshData tetra;
    tetra.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    tetra.indices = {0, 1, 2, 0, 2, 3, 0, 3, 1, 1, 3, 2};
    modules.rendering.mode = ParticleRendering::Mode::Mesh;
    modules.rendering.mesh = std::make_shared<Mesh>(tetra);
    BuildParticleGeometry(modules, particles, {}, kView, false, mesh);
    // Three copies of 4 vertices and 4 triangles give 12 of each. Index 12 is the first of the
    // second copy, whose vertex 0 is moved up by 4.
    EXPECT_EQ(mesh.VertexCount(), 12u);
    EXPECT_EQ(mesh.TriangleCount(), 12u);
    EXPECT_EQ(mesh.indices[12], 4u) << "each copy indexes its own vertices";
    EXPECT_EQ(mesh.colors.size(), mesh.positions.size());
}

}  // namespace
}  // namespace Engine

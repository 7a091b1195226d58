#include "engine/render/pass/DrawQueue.h"

#include <gtest/gtest.h>

#include "engine/render/StaticBatcher.h"

namespace Engine {
namespace {

struct Fixture {
    Mesh mesh{[] {
        MeshData d;
        d.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
        d.indices = {0, 1, 2};
        return d;
    }()};
    Material opaqueA, opaqueB, glass, glow;
    Fixture() {
        glass.blend = Material::Blend::Transparent;
        glow.shading = Material::Shading::Additive;
        glow.renderQueue = 1;
    }
    DrawItem At(const Material& material, Vec3 place) const {
        DrawItem item;
        item.mesh = &mesh;
        item.material = &material;
        item.bounds = {place, {0.5f, 0.5f, 0.5f}};
        return item;
    }
};

TEST(DrawQueue, CullsAndSortsEachQueue) {
    Fixture f;
    const Mat4 viewProjection =
        ProjectionMatrix(Projection{}) * ViewMatrix({0, 0, 0}, kIdentity);  // at the origin looking along +z
    const std::vector<DrawItem> items = {
        f.At(f.opaqueA, {0, 0, 30}), f.At(f.opaqueB, {0, 0, 2}),
        f.At(f.opaqueA, {0, 0, 3}),  f.At(f.opaqueA, {0, 0, -5}),  // behind the camera
        f.At(f.glass, {0, 0, 4}),    f.At(f.glass, {0, 0, 20}),
        f.At(f.glow, {0, 0, 50}),    f.At(f.opaqueB, {0, 0, 400}),  // past the draw distance
    };
    Pass::DrawQueues queues;
    Pass::BuildQueues(items, Frustum::FromMatrix(viewProjection), {0, 0, 0}, 300, queues);
    ASSERT_EQ(queues.opaque.size(), 3u);
    // The two near ones share a distance band, grouped by material; the far one comes last.
    EXPECT_LT(queues.opaque[0].distance, 8);
    EXPECT_LT(queues.opaque[1].distance, 8);
    EXPECT_FLOAT_EQ(queues.opaque[2].distance, 30);
    ASSERT_EQ(queues.transparent.size(), 3u);
    EXPECT_FLOAT_EQ(queues.transparent[0].distance, 20);  // far to near in queue 0
    EXPECT_FLOAT_EQ(queues.transparent[1].distance, 4);
    EXPECT_EQ(queues.transparent[2].item.material, &f.glow);  // a later queue draws later however far

    std::vector<const DrawItem*> casters;
    Material shy;
    shy.castsShadows = false;
    std::vector<DrawItem> withShy = items;
    withShy.push_back(f.At(shy, {0, 0, 3}));
    withShy.back().castShadows = true;
    withShy[1].castShadows = false;
    Pass::ShadowCasters(withShy, Frustum::FromMatrix(viewProjection), casters);
    // Opaque, in the light's view (the draw distance is no limit), and both the item and its material willing.
    EXPECT_EQ(casters.size(), 3u);
}

TEST(StaticBatcher, MergesByMaterialAndCellKeepingEveryTriangle) {
    auto red = std::make_shared<Material>(), grey = std::make_shared<Material>();
    MeshData twoParts;
    twoParts.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}};
    twoParts.normals.assign(6, kUp);
    twoParts.indices = {0, 1, 2, 3, 4, 5};
    twoParts.subMeshes = {{0, 3}, {3, 3}};

    // A city block of 300 buildings over 320 m: two materials each, 25 cells of 64 m.
    std::vector<StaticBatcher::Source> sources;
    for (int i = 0; i < 300; ++i) {
        const Mat4 place = TRS({(i % 20) * 16.0f + 1, 0, (i / 20) * 21.0f + 1}, kIdentity, Vec3{1});
        sources.push_back({&twoParts, twoParts.subMeshes[0], place, red, 0, true, true});
        sources.push_back({&twoParts, twoParts.subMeshes[1], place, grey, 0, true, true});
    }
    const std::vector<StaticBatcher::Batch> batches = StaticBatcher::Group(sources, 64);
    EXPECT_EQ(batches.size(), 2u * 5 * 5);
    size_t triangles = 0;
    for (const auto& batch : batches) {
        triangles += batch.mesh.TriangleCount();
        const Bounds b = batch.mesh.ComputeBounds();
        EXPECT_GE(b.Min().x, batch.cell.x * 64.0f);
        EXPECT_LE(b.Max().x, (batch.cell.x + 1) * 64.0f + 1);
        // Each part keeps only its own vertices, moved into place.
        EXPECT_EQ(batch.mesh.VertexCount(), batch.mesh.indices.size());
    }
    EXPECT_EQ(triangles, 600u);
}

}  // namespace
}  // namespace Engine

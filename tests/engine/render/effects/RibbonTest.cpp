/*
 * Checks the ribbon strip that lines and trails are drawn with, from the bottom up. ShapeRibbon
 * turns positions into points with width, colour and texture coordinate, and BuildRibbon turns
 * those into a mesh facing the camera. LineRenderer and TrailRenderer are then tested through the
 * meshes they produce, and TrailHistory through the points it keeps. Vertices come in pairs, one
 * pair for a point, which the counts and WidthAt rely on.
 */
#include "engine/render/effects/Ribbon.h"

#include <gtest/gtest.h>

#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

const Vec3 kCamera{0, 0, -10};

/// The distance between the two edge vertices laid down for point i.
float WidthAt(const MeshData& mesh, size_t i) {
    return Distance(mesh.positions[2 * i], mesh.positions[2 * i + 1]);
}

TEST(Ribbon, WidthsColoursAndTextureFollowTheLength) {
    std::vector<Vec3> positions{{0, 0, 0}, {1, 0, 0}, {4, 0, 0}};
    std::vector<RibbonPoint> points;
    // Runs from 0.5 at the start to 1 at the end, and is multiplied by the width passed to
    // ShapeRibbon.
    Curve widths = Curve::Linear(0, 0.5f, 1, 1);
    float length =
        ShapeRibbon(positions, widths, 0.1f, Gradient::Between(kRed, kBlue), RibbonTexture::Stretch, false, points);
    EXPECT_FLOAT_EQ(length, 4);
    // Point 1 lies 1 along a length of 4, so it sits at 0.25, not at the half its index suggests.
    // The width factor there is 0.5 + 0.5 * 0.25 = 0.625, and red has faded to 0.75.
    EXPECT_FLOAT_EQ(points[1].u, 0.25f);
    EXPECT_NEAR(points[1].width, 0.1f * 0.625f, 1e-6f);
    EXPECT_FLOAT_EQ(points[1].color.r, 0.75f);

    MeshData mesh;
    BuildRibbon(points, kCamera, false, mesh);
    // Three points give three vertex pairs, and the two segments between them take two triangles
    // each.
    EXPECT_EQ(mesh.VertexCount(), 6u);
    EXPECT_EQ(mesh.TriangleCount(), 4u);
    EXPECT_NEAR(WidthAt(mesh, 0), 0.05f, 1e-6f);
    EXPECT_NEAR(WidthAt(mesh, 2), 0.1f, 1e-6f);
    // The strip faces the camera: its edges spread across the view, not toward it.
    EXPECT_FLOAT_EQ(mesh.positions[0].z, mesh.positions[1].z);
    Vec3 facing = Cross(mesh.positions[1] - mesh.positions[0], mesh.positions[3] - mesh.positions[0]);
    EXPECT_LT(Dot(facing, kForward), 0) << "clockwise as the camera sees it";

    ShapeRibbon(positions, widths, 1, Gradient(), RibbonTexture::Tile, false, points);
    // Tiling counts u in units of length, so it ends at 4 where stretching would end at 1.
    EXPECT_FLOAT_EQ(points[2].u, 4);
}

TEST(Ribbon, LoopsCloseAndShortLinesDrawNothing) {
    std::vector<RibbonPoint> points(4);
    points[1].position = {1, 0, 0};
    points[2].position = {1, 1, 0};
    points[3].position = {0, 1, 0};
    MeshData mesh;
    BuildRibbon(points, kCamera, true, mesh);
    // Closing adds a fourth segment from the last point back to the first, so there are 4 * 2
    // triangles.
    EXPECT_EQ(mesh.TriangleCount(), 8u);
    EXPECT_EQ(mesh.uvs.back().x, 1);

    // The mesh still holds the loop, so a line too short to draw has to empty it rather than leave
    // it alone.
    points.resize(1);
    BuildRibbon(points, kCamera, false, mesh);
    EXPECT_EQ(mesh.TriangleCount(), 0u);
}

TEST(LineRenderer, LocalPointsMoveWithTheObject) {
    Runtime runtime;
    Object& object = Scenes::Active().CreateObject("Path");
    object.transform.SetPosition({0, 5, 0});
    auto& line = object.Add<LineRenderer>();
    line.SetPositionCount(50);
    EXPECT_EQ(line.PositionCount(), 50);
    for (int i = 0; i < 50; ++i) line.SetPosition(i, {static_cast<float>(i) * 0.1f, 0, 0});
    line.useWorldSpace = false;
    MeshData mesh;
    line.BuildGeometry(kCamera, mesh);
    EXPECT_EQ(mesh.VertexCount(), 100u);
    EXPECT_EQ(mesh.TriangleCount(), 98u);
    // The ribbon spreads evenly about its line, so the centre of its bounds shows the line's
    // height: 5 with the object's offset, 0 once the same points are read as world positions.
    EXPECT_NEAR(mesh.ComputeBounds().center.y, 5, 1e-4f);
    line.useWorldSpace = true;
    line.BuildGeometry(kCamera, mesh);
    EXPECT_NEAR(mesh.ComputeBounds().center.y, 0, 1e-4f);

    line.SetStartColor(kWhite.WithAlpha(0));
    EXPECT_FLOAT_EQ(line.StartColor().a, 0);
    EXPECT_FLOAT_EQ(line.EndColor().a, 1);
    std::vector<DrawItem> items;
    line.CollectDrawItems({kCamera, kForward}, items);
    ASSERT_EQ(items.size(), 1u);
    // The two direct BuildGeometry calls above don't count. Just the build made for drawing does.
    EXPECT_EQ(line.GeometryBuilds(), 1u);
}

TEST(TrailHistory, KeepsPointsApartAndDropsOldOnes) {
    TrailHistory history;
    // Steps are 0.06 and the least spacing is 0.1. Point 1 is too near, point 2 at 0.12 is kept,
    // and so on, leaving those from times 0, 0.2, 0.4, 0.6 and 0.8.
    for (int i = 0; i < 10; ++i) history.Record({static_cast<float>(i) * 0.06f, 0, 0}, i * 0.1, 0.1f);
    // Every other step moves far enough.
    EXPECT_EQ(history.Points().size(), 5u);
    // At time 1.0 with a life of 0.5, the points from 0.6 and 0.8 remain, the oldest in front.
    history.Expire(1.0, 0.5f);
    ASSERT_EQ(history.Points().size(), 2u);
    EXPECT_NEAR(history.Points().front().time, 0.6, 1e-9);
    history.Expire(10.0, 0.5f);
    EXPECT_TRUE(history.Points().empty());
}

TEST(TrailRenderer, RecordsItsObjectsPathInGameTime) {
    Runtime runtime;
    Object& object = Scenes::Active().CreateObject("Tracer");
    auto& trail = object.Add<TrailRenderer>();
    trail.time = 0.5f;
    // The object moves a whole unit a frame, so the spacing rule drops none of its points.
    trail.minVertexDistance = 0.5f;
    trail.widthCurve = Curve::Linear(0, 1, 1, 0);
    for (int i = 1; i <= 10; ++i) {
        object.transform.SetPosition({static_cast<float>(i), 0, 0});
        runtime.Step(0.1f);
    }
    // Points live half a second: the last five frames.
    EXPECT_EQ(trail.History().Points().size(), 5u);
    MeshData mesh;
    trail.BuildGeometry(kCamera, mesh);
    EXPECT_EQ(mesh.VertexCount(), 10u);
    // The mesh starts at the newest point, the reverse of the history, whose front is the oldest.
    EXPECT_NEAR(WidthAt(mesh, 0), 1, 1e-4f) << "full width at the object";
    EXPECT_LT(WidthAt(mesh, 4), 0.3f) << "thin at the tail";

    trail.emitting = false;
    // 0.6 s without new points outlasts the 0.5 s life, so the trail runs dry and gives no draw
    // item.
    for (int i = 0; i < 6; ++i) runtime.Step(0.1f);
    EXPECT_TRUE(trail.History().Points().empty());
    std::vector<DrawItem> items;
    trail.CollectDrawItems({kCamera, kForward}, items);
    EXPECT_TRUE(items.empty());

    trail.emitting = true;
    runtime.Step(0.1f);
    // Empties the trail at once instead of waiting for its points to age.
    trail.Clear();
    EXPECT_TRUE(trail.History().Points().empty());
}

}  // namespace
}  // namespace Engine

/*
 * Checks the camera maths without a window or renderer: world to screen and back, frustum culling,
 * and the fit of the sun's shadow map. The camera tests share one view from (0, 2, -10) along +z,
 * so expected values can be read off the positions. The shadow test has its own turned camera, and
 * compares two fits a small step apart to see that the map moves by whole texels.
 */
#include "engine/render/CameraMath.h"

#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/render/pass/ShadowFit.h"

namespace Engine {
namespace {

struct View {
    Mat4 view, projection;
    PixelRect viewport{0, 0, 1280, 720};
};

// No rotation means the camera looks along +z, so a point's depth is its z plus 10.
View LookingAlongZ(bool orthographic = false) {
    Projection lens;
    lens.fieldOfView = 60;
    lens.aspect = 1280.0f / 720.0f;
    lens.orthographic = orthographic;
    lens.orthographicSize = 10;
    return {ViewMatrix({0, 2, -10}, kIdentity), ProjectionMatrix(lens)};
}

TEST(CameraMath, WorldToScreenFollowsTheLeftHandedAxes) {
    const View v = LookingAlongZ();
    const Vec3 ahead = WorldToScreen(v.view, v.projection, v.viewport, {0, 2, 10});
    EXPECT_NEAR(ahead.x, 640, 1e-3f);
    EXPECT_NEAR(ahead.y, 360, 1e-3f);
    EXPECT_NEAR(ahead.z, 20, 1e-4f);  // metres in front of the camera
    const Vec3 rightUp = WorldToScreen(v.view, v.projection, v.viewport, {3, 5, 10});
    EXPECT_GT(rightUp.x, 640);  // x is to the right and y up on a screen whose origin is bottom left
    EXPECT_GT(rightUp.y, 360);
    EXPECT_LT(WorldToScreen(v.view, v.projection, v.viewport, {0, 2, -20}).z, 0);  // behind
}

TEST(CameraMath, RaysAndScreenPointsRoundTrip) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        const View v = LookingAlongZ(orthographic);
        for (Vec2 pixel : {Vec2{640, 360}, Vec2{0, 0}, Vec2{1279, 719}, Vec2{100, 600}}) {
            const Ray ray = ScreenToRay(v.view, v.projection, v.viewport, pixel);
            EXPECT_NEAR(Length(ray.direction), 1, 1e-5f);
            // Any point on the ray must project to the pixel it came from; 37 is the distance
            // along the ray, not the depth.
            const Vec3 world = ray.At(37);
            const Vec3 back = WorldToScreen(v.view, v.projection, v.viewport, world);
            EXPECT_NEAR(back.x, pixel.x, 0.05f);
            EXPECT_NEAR(back.y, pixel.y, 0.05f);
            // The third component is the depth in front of the camera, which has to come back as
            // z. Away from the centre of a perspective view it is shorter than the distance along
            // the ray.
            const Vec3 placed = ScreenToWorld(v.view, v.projection, v.viewport, {pixel, 15});
            const Vec3 again = WorldToScreen(v.view, v.projection, v.viewport, placed);
            EXPECT_NEAR(again.z, 15, 1e-3f);
            EXPECT_NEAR(again.x, pixel.x, 0.05f);
        }
        const Ray centre = ScreenToRay(v.view, v.projection, v.viewport, {640, 360});
        EXPECT_NEAR(centre.direction.z, 1, 1e-5f);
    }
}

TEST(CameraMath, FrustumKeepsWhatTheViewCanSee) {
    const View v = LookingAlongZ();
    // The view is applied first, then the projection, so the planes come out in world space and
    // boxes can be tested without transforming them. Two boxes sit around the camera itself: the
    // one reaching 0.5 ahead crosses the near plane and is kept, the one reaching 0.1 does not.
    const Frustum f = Frustum::FromMatrix(v.projection * v.view);
    struct Case {
        const char* name;
        Bounds box;
        bool visible;
    } cases[] = {
        {"ahead", {{0, 2, 10}, {1, 1, 1}}, true},
        {"behind", {{0, 2, -20}, {1, 1, 1}}, false},
        {"far left", {{-100, 2, 10}, {1, 1, 1}}, false},
        {"straddles the left edge", {{-13, 2, 10}, {2, 1, 1}}, true},
        {"beyond the far plane", {{0, 2, 1200}, {1, 1, 1}}, false},
        {"around the camera", {{0, 2, -10}, {0.5f, 0.5f, 0.5f}}, true},
        {"just behind the near plane", {{0, 2, -10}, {0.1f, 0.1f, 0.1f}}, false},
        {"high above", {{0, 60, 10}, {1, 1, 1}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(f.Intersects(c.box), c.visible) << c.name;
    EXPECT_TRUE(f.Contains({0, 2, 0}));
    EXPECT_FALSE(f.Contains({0, 2, -11}));
}

TEST(ShadowFit, CoversTheNearViewAndMovesInWholeTexels) {
    const Vec3 sun = Normalized(Vec3{-0.5f, 0.8f, -0.3f});
    Projection lens;
    lens.aspect = 16.0f / 9.0f;
    const float distance = 40;
    const int size = 1024;
    const Mat4 view = ViewMatrix({3, 2, 7}, Euler(20, 35, 0));
    const Pass::ShadowFit fit = Pass::FitSunShadow(view, lens, sun, distance, size, 100);
    // Every point of the view up to the shadow distance lands inside the map.
    Projection slice = lens;
    // Ending the lens at the shadow distance makes the corners below those of the part of the view
    // that must have shadows.
    slice.farClip = distance;
    const Mat4 inverse = glm::inverse(ProjectionMatrix(slice) * view);
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the sign of x, y and z, which visits the eight corners of the
        // clip cube. For example, i = 5 is binary 101 and gives (1, -1, 1).
        const Vec4 corner = inverse * Vec4{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 1};
        // Undoing a perspective projection leaves w different from 1, so the corner is divided by
        // w to get a real world position.
        const Vec4 clip = fit.viewProjection * (corner / corner.w);
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(clip[axis]), 1.0f) << "corner " << i;
    }
    // A caster 90 m towards the sun still lies within the map's depth.
    const Vec4 caster = fit.viewProjection * Vec4(fit.center + sun * 90.0f, 1);
    // -1 is the near end of the clip depth range; a smaller value would cut the caster off and
    // lose its shadow.
    EXPECT_GE(caster.z, -1.0f);

    // A small step of the camera moves the map by whole texels, which keeps shadow edges still.
    const Pass::ShadowFit moved =
        Pass::FitSunShadow(ViewMatrix({3.013f, 2, 7.021f}, Euler(20, 35, 0)), lens, sun, distance, size, 100);
    // An equal radius means an equal texel size. If it changed, the shift below could not be
    // counted in texels, so the test stops here.
    ASSERT_FLOAT_EQ(moved.radius, fit.radius);
    const Vec4 a = fit.viewProjection * Vec4(0, 0, 0, 1), b = moved.viewProjection * Vec4(0, 0, 0, 1);
    // Clip space is 2 wide and the map 1024 texels, so a shift of 1/512 is one texel. The world
    // origin serves as a fixed point seen through both fits.
    const float texelsX = (b.x - a.x) * size / 2, texelsY = (b.y - a.y) * size / 2;
    EXPECT_NEAR(texelsX, std::round(texelsX), 0.02f);
    EXPECT_NEAR(texelsY, std::round(texelsY), 0.02f);
}

}  // namespace
}  // namespace Engine

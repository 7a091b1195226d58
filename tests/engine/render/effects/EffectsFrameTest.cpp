/*
 * Draws whole frames with the effects in a scene and compares pixels at places where a world point
 * is projected through the camera. The fixture builds a flame and a throw path, steps the runtime
 * in frames of 1/60 s, and reads colours back from the picture. Most checks compare one part of a
 * picture with another, such as the lawn, instead of fixed colours. Camera effects are added to
 * the camera's owner and tested by drawing again after a change.
 */
#include <cmath>
#include <functional>

#include "engine/math/Math.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/effects/ContrastBrightness.h"
#include "engine/render/effects/DecalPool.h"
#include "engine/render/effects/EffectMaterials.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/MotionBlur.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"

namespace Engine {
namespace {

constexpr float kFrame = 1 / 60.0f;

class EffectsFrame : public RenderFixture {
protected:
    /// A flame rising from a point on the ground, drawn additively.
    ParticleSystem& AddFlame(Vec3 at) {
        Object& object = World().CreateObject("Flame");
        // The object stays inactive while the system is added and set up, so it is first activated
        // with all its settings in place.
        object.SetActive(false);
        object.transform.SetPosition(at);
        // Particles leave along the emitter's local +z, and this turn points that axis up.
        object.transform.SetEulerAngles({-90, 0, 0});
        auto& flame = object.Add<ParticleSystem>();
        flame.main.startLifetime = {0.6f, 1.0f};
        flame.main.startSpeed = {1.5f, 2.5f};
        flame.main.startSize = {0.5f, 0.9f};
        flame.main.startColor = {Color::Hex(0xFFC040), Color::Hex(0xFF6020)};
        flame.shape.radius = 0.3f;
        flame.emission.rateOverTime = 80;
        flame.colorOverLifetime.enabled = true;
        flame.colorOverLifetime.color = Gradient::Between(kWhite, Color(1, 0.2f, 0.1f, 0));
        flame.sizeOverLifetime.enabled = true;
        flame.sizeOverLifetime.size = Curve::Linear(0, 1, 1, 0.4f);
        // The additive shading goes on a copy, so the material returned by Particle() keeps its
        // own shading.
        auto look = std::make_shared<Material>(*EffectMaterials::Particle());
        look->shading = Material::Shading::Additive;
        flame.rendering.material = look;
        object.SetActive(true);
        return flame;
    }

    /// A grenade path: 50 points of a throw, white fading in toward the far end.
    LineRenderer& AddArc(Vec3 from, Vec3 velocity) {
        auto& line = World().CreateObject("Path").Add<LineRenderer>();
        line.widthMultiplier = 0.1f;
        line.widthCurve = Curve::Linear(0, 0.5f, 1, 1);
        line.colorGradient = Gradient::Between(kWhite.WithAlpha(0.2f), kWhite);
        std::vector<Vec3> points;
        for (int i = 0; i < 50; ++i) {
            float t = static_cast<float>(i) * 0.05f;
            // Half of gravity times t squared bends the path down. At i = 20, t is 1 and the point
            // is from + velocity, lowered by 4.9.
            points.push_back(from + velocity * t + Vec3{0, -4.9f, 0} * t * t);
        }
        line.SetPositions(points);
        return line;
    }

    /// The picture's colour at a world point as the camera sees it.
    static Color Seen(const Pixels& frame, const Camera& camera, Vec3 world) {
        Vec3 viewport = camera.WorldToViewportPoint(world);
        return At(frame, viewport.x, viewport.y);
    }

    /// The most of `measure` over the pixels within `reach` of where the camera sees a world point.
    static float MostAround(const Pixels& frame, const Camera& camera, Vec3 world, int reach, float (*measure)(Color)) {
        Vec3 viewport = camera.WorldToViewportPoint(world);
        // Viewport 0 to 1 maps to pixel 0 to width - 1. The square searched around that pixel is
        // not clipped to the picture, so choose points at least `reach` pixels from its edges.
        int cx = static_cast<int>(viewport.x * static_cast<float>(frame.width - 1));
        int cy = static_cast<int>(viewport.y * static_cast<float>(frame.height - 1));
        // Starts below any measure, because Warmth is negative for bluish colours and a start of 0
        // would hide that.
        float most = -kInfinity;
        for (int y = cy - reach; y <= cy + reach; ++y)
            for (int x = cx - reach; x <= cx + reach; ++x) most = std::max(most, measure(frame.At(x, y)));
        return most;
    }
    static float Warmth(Color c) { return c.r - c.b; }
    static float Light(Color c) { return Brightness(c); }

    // Runs `each` before the step, with the time at which that frame starts, so whatever it moves
    // is in place when the runtime updates.
    void Frames(int count, const std::function<void(float)>& each = {}) {
        for (int i = 0; i < count; ++i) {
            if (each) each(static_cast<float>(i) * kFrame);
            runtime.Step(kFrame);
        }
    }
};

TEST_F(EffectsFrame, ParticlesTrailLineAndDecalsShowInTheWorld) {
    Camera& camera = AddCamera({0, 2.2f, -4.5f}, {0, 1.2f, 0.5f});
    AddSun();
    const Color ground = Color::Hex(0x7A8A6A);
    AddShape(MeshBuilder::Plane({40, 40}), ground, {0, 0, 0});
    ParticleSystem& flame = AddFlame({-1.6f, 0.1f, 0.5f});
    LineRenderer& path = AddArc({0.2f, 1.2f, -2}, {0.8f, 4, 2.5f});

    Object& tracer = World().CreateObject("Tracer");
    auto& trail = tracer.Add<TrailRenderer>();
    trail.time = 0.6f;
    trail.widthCurve = Curve::Linear(0, 0.25f, 1, 0);
    trail.colorGradient = Gradient::Between(Color::Hex(0x40E0FF), Color::Hex(0x4060FF).WithAlpha(0));

    auto& decals = World().CreateObject("Decals").Add<DecalPool>();
    DecalSpec scorch;
    scorch.material = EffectMaterials::Decal(EffectTextures::Kind::Scorch);
    scorch.size = {1.6f, 1.6f};
    const Vec3 scorched{1.5f, 0, 0.2f};
    decals.Place(scorch, scorched, kUp);

    // 90 frames are 1.5 s, longer than the trail's 0.6 s and enough for the flame to fill. The
    // tracer circles in an ellipse around (0, 0.3, -1.5).
    Frames(90, [&](float t) {
        tracer.transform.SetPosition({std::sin(t * 4) * 0.8f, 0.3f, std::cos(t * 4) * 0.4f - 1.5f});
    });
    EXPECT_GT(flame.ParticleCount(), 30);
    ASSERT_GT(trail.History().Points().size(), 5u);

    // Taken before the contrast effect is added, so it also serves as the untouched picture for
    // the comparison at the end.
    const Pixels plain = Draw();
    EXPECT_GT(flame.GeometryBuilds(), 0u);
    EXPECT_GT(path.GeometryBuilds(), 0u);
    EXPECT_GT(trail.GeometryBuilds(), 0u);
    const Color lawn = Seen(plain, camera, {0, 0, 3});
    const Vec3 flameMiddle = flame.GetTransform().Position() + Vec3{0, 0.5f, 0};
    EXPECT_GT(Seen(plain, camera, flameMiddle).r, lawn.r + 0.3f) << "the flame glows over the ground";
    // Where additive flames overlap, the middle can burn out towards white, so the orange is
    // searched for within 12 pixels.
    EXPECT_GT(MostAround(plain, camera, flameMiddle, 12, Warmth), Warmth(lawn) + 0.4f) << "orange at its edges";
    const Color soot = Seen(plain, camera, scorched);
    EXPECT_LT(Brightness(soot), 0.6f * Brightness(lawn)) << "the scorch mark darkens the ground";
    // The last point of the history is the newest, where the gradient starts at 0x40E0FF: blue is
    // 1 and red about 0.25.
    const Color streak = Seen(plain, camera, trail.History().Points().back().position);
    EXPECT_GT(streak.b, streak.r + 0.2f) << "the trail's head is cyan";
    // Point 20 is at t = 1: (0.2, 1.2, -2) + (0.8, 4, 2.5) with y lowered by 4.9 gives (1, 0.3,
    // 0.5). The line is under 0.1 wide there, so 0.4 to the right is clear of it.
    const Vec3 onPath = path.GetPosition(20);
    EXPECT_GT(MostAround(plain, camera, onPath, 1, Light),
              MostAround(plain, camera, onPath + kRight * 0.4f, 1, Light) + 0.3f)
        << "the path is a bright thin line";

    auto& grade = camera.Owner().Add<ContrastBrightness>();
    grade.contrast = 0.73f;
    grade.brightness = 1.3f;
    const Pixels graded = Draw();
    const Color before = Seen(plain, camera, {0, 0, 3});
    const Color after = Seen(graded, camera, {0, 0, 3});
    // The same spot on the lawn is adjusted on the CPU and must match the drawn result within two
    // steps of an 8-bit channel.
    EXPECT_NEAR(after.g, AdjustContrastBrightness(before, 0.73f, 1.3f).g, 2.0f / 255);
}

TEST_F(EffectsFrame, MotionBlurSmearsATurningCameraAndNothingElse) {
    Camera& camera = AddCamera({0, 0, -6}, {0, 0, 0});
    camera.clear = Camera::Clear::SolidColor;
    camera.background = kBlack;
    MeshRenderer& box = AddShape(MeshBuilder::Box({1, 3, 1}), kWhite, {0, 0, 0});
    // Unlit keeps the box evenly white, so an in-between brightness on the row can come from its
    // edges and not from shading.
    box.materials[0]->shading = Material::Shading::Unlit;
    auto& blur = camera.Owner().Add<MotionBlur>();
    blur.frameBlending = 0;
    // Pixels on the middle row that are neither background nor box.
    auto smeared = [](const Pixels& frame) {
        int count = 0;
        for (int x = 0; x < frame.width; ++x) {
            float light = Brightness(frame.At(x, frame.height / 2));
            if (light > 0.3f && light < 2.7f) ++count;
        }
        return count;
    };
    // The first picture gives the blur a previous view to compare with. The camera does not move
    // before the second, so that one must be sharp.
    Draw();
    EXPECT_LE(smeared(Draw()), 2) << "a still camera keeps sharp edges";
    // The turn of 4 degrees lies between two draws, and that difference in view is what gets
    // smeared.
    camera.Owner().transform.Rotate({0, 4, 0});
    int turning = smeared(Draw());
    EXPECT_GT(turning, 8) << "turning smears the box's edges";

    blur.shutterAngle = 0;
    // Turning back by the same 4 degrees gives as much motion as before, so the sharp picture is
    // due to the closed shutter and not to a camera at rest.
    camera.Owner().transform.Rotate({0, -4, 0});
    EXPECT_LE(smeared(Draw()), 2) << "a closed shutter blurs nothing";
}

}  // namespace
}  // namespace Engine

/*
 * Checks the sway curves built for a walking camera and the test for obstacles between a character
 * and its camera. The curve test is pure arithmetic on an amplitude and a duration. The camera
 * tests share a fixture that places a camera, optionally puts a wall in the way, and calls Check,
 * which returns a distance or the no-occlusion value. Check also restores the renderers listed in
 * the fixture's hidden list, so that list is both input and output.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/camera/BobbingCurves.h"
#include "kit/camera/CameraPlacement.h"

namespace Halvorn::Brask::Scripts {
namespace {

TEST(BobbingCurves, FollowTheSwayTableForAnAmplitudeAndDuration) {
    constexpr float a = 0.6f, d = 1.2f;
    const BobbingCurves curves = BobbingCurves::Build(a, d);
    struct Row {
        const Engine::Curve* curve;
        float peak, middle, end;
    };
    // With a = 0.6 and d = 1.2, idle swings by 0.2 over 2.4 s, walk by 0.6 over 1.2 s, run by 0.9
    // over 0.6 s and crouch by 0.3 over 1.2 s. Each curve starts and ends at the negative peak, so
    // it can repeat without a jump.
    for (const Row& row : {Row{&curves.idle, a / 3, d, 2 * d}, Row{&curves.walk, a, d / 2, d},
                           Row{&curves.run, 1.5f * a, d / 4, d / 2}, Row{&curves.crouch, a / 2, d / 2, d}}) {
        const auto& keys = row.curve->Keys();
        ASSERT_EQ(keys.size(), 3u);
        EXPECT_FLOAT_EQ(keys[0].time, 0);
        EXPECT_FLOAT_EQ(keys[1].time, row.middle);
        EXPECT_FLOAT_EQ(keys[2].time, row.end);
        EXPECT_FLOAT_EQ(row.curve->Evaluate(0), -row.peak);
        EXPECT_FLOAT_EQ(row.curve->Evaluate(row.middle), row.peak);
        EXPECT_FLOAT_EQ(row.curve->Evaluate(row.end), -row.peak);
        for (const auto& key : keys) EXPECT_EQ(key.inTangent + key.outTangent, 0) << "flat keys";
        EXPECT_FLOAT_EQ(BobbingCurves::MiddleTime(*row.curve), row.middle);
    }
}

/// A camera four metres behind a start point, looking at it, with room for a wall in between.
class CameraPointsTest : public testing::Test {
protected:
    void SetUp() override {
        // The layer needs its name before a wall is put on it, since the view check has to tell
        // character bodies from other obstacles.
        Layers::Define(kCharacterLayer, "Character");
        Engine::Object& object = Scenes::Active().CreateObject("Camera");
        object.transform.SetPosition(kEnd);
        object.transform.LookAt(kStart);
        camera = &object.Add<Engine::Camera>();
    }
    Engine::Object& Wall(float z, int layer = 0) {
        Engine::Object& wall = Scenes::Active().CreateObject("Wall");
        wall.layer = layer;
        wall.transform.SetPosition({0, 1.5f, z});
        wall.Add<BoxCollider>(Vec3{6, 3, 0.2f});
        // Moves the new collider into the physics world at once. The tests query without stepping
        // the runtime, so the wall could otherwise be missed.
        Physics::SyncTransforms();
        return wall;
    }
    float Check() { return CharacterHelper::CheckCameraPoints(kStart, kEnd, hidden, camera->GetTransform(), *camera); }

    static constexpr int kCharacterLayer = 9;
    static constexpr Vec3 kStart{0, 1.6f, 0}, kEnd{0, 1.6f, -4};
    Runtime runtime;
    PhysicsWorld world;
    Engine::Camera* camera = nullptr;
    std::vector<Ref<Object>> hidden;
};

TEST_F(CameraPointsTest, AClearViewFindsNothingAndAWallGivesItsDistance) {
    EXPECT_EQ(Check(), CharacterHelper::kNoOcclusion);
    Wall(-2);
    // The distance is measured from the start point: a wall centred at z = -2 and 0.2 thick has
    // its near face at z = -1.9. Measured from the camera at z = -4 it would be 2.1, outside the
    // tolerance.
    EXPECT_NEAR(Check(), 1.9f, 0.05f) << "the wall's near face, one metre short of half way";
}

TEST_F(CameraPointsTest, CharacterBodiesDoNotBlockTheView) {
    Wall(-2, kCharacterLayer);
    EXPECT_EQ(Check(), CharacterHelper::kNoOcclusion);
}

TEST_F(CameraPointsTest, HiddenRenderersAreShownAgainAndForgotten) {
    Engine::Object& prop = Scenes::Active().CreateObject("Prop");
    auto& renderer = prop.Add<MeshRenderer>();
    // The renderer is switched off by hand to imitate a prop hidden by an earlier check. With
    // nothing in the way now, one call must enable it and empty the list.
    renderer.SetEnabled(false);
    hidden.push_back(&prop);
    Check();
    EXPECT_TRUE(renderer.Enabled());
    EXPECT_TRUE(hidden.empty());
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts

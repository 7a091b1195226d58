/*
 * Runs Helper's scene functions on live objects: layer masks, camera culling, object factories,
 * blend settings, pose copying and frame waits. The fixture defines the layer names first, because
 * the cases pass names to some helpers and compare the results with layer numbers. Objects are
 * created in the active scene and read back straight after the call. Only the frame wait case
 * steps the runtime, as its result depends on frames passing.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiRect.h"
#include "kit/Helper.h"
#include "kit/WaitFor.h"

namespace Halvorn::Brask::Scripts {
namespace {

// A scene whose layer table names the kit's layers apart from the fixed numbers it relies on.
class HelperObjectsTest : public testing::Test {
protected:
    void SetUp() override {
        // These pairs must match the numbers written in the cases below, such as 9 for "Character"
        // and 13 for "Head"; changing one here breaks those checks.
        Layers::Define(9, "Character");
        Layers::Define(10, "Enemy");
        Layers::Define(11, "Grass");
        Layers::Define(13, "Head");
        Layers::Define(12, "Noise Collider");
        Layers::Define(14, "Smoke");
        Layers::Define(15, "MultiplayerCharacter");
    }
    Scene& scene() { return Scenes::Active(); }

    Runtime runtime;
};

TEST_F(HelperObjectsTest, MasksSkipTheKitsOwnLayers) {
    const int mask = Helper::LayerMask();
    for (const int skipped : {9, 11, 12, 13, 14}) EXPECT_FALSE(Helper::HasLayer(mask, skipped)) << skipped;
    // Layers 10 and 15 have names but stay in the mask, so being named is not what excludes a
    // layer. Layer 31 is the sign bit of the int mask, so the mask is negative and must be tested
    // bit by bit, not by its sign.
    for (const int kept : {0, 1, 5, 8, 10, 15, 31}) EXPECT_TRUE(Helper::HasLayer(mask, kept)) << kept;
    EXPECT_EQ(Helper::MultiplayerLayerMask(false), mask);
    // Passing true also drops layer 15, the multiplayer characters, while enemies on layer 10 stay
    // in.
    EXPECT_FALSE(Helper::HasLayer(Helper::MultiplayerLayerMask(true), 15));
    EXPECT_TRUE(Helper::HasLayer(Helper::MultiplayerLayerMask(true), 10));
    // HasLayers unpacks the mask into one flag for each layer, indexed by layer number.
    const auto bits = Helper::HasLayers(mask);
    EXPECT_FALSE(bits[13]);
    EXPECT_TRUE(bits[31]);
}

TEST_F(HelperObjectsTest, ChangingLayersLeavesAHeadAndItsSubtreeAlone) {
    Object& root = scene().CreateObject("Hero");
    Object& spine = scene().CreateObject("Spine", &root);
    Object& head = scene().CreateObject("Head", &spine);
    Object& eye = scene().CreateObject("Eye", &head);
    Object& hand = scene().CreateObject("Hand", &spine);
    // The head is known by its layer, 13. The eye gets the unrelated layer 3 so that a walk which
    // skipped the head but still went on to its children would be noticed.
    head.layer = 13;
    eye.layer = 3;

    Helper::ChangeLayersRecursively(root.transform, "Character");
    EXPECT_EQ(root.layer, 9);
    EXPECT_EQ(spine.layer, 9);
    EXPECT_EQ(hand.layer, 9);
    EXPECT_EQ(head.layer, 13);
    EXPECT_EQ(eye.layer, 3);

    // The head shields its subtree when the target is "Character", but not when it is "Enemy": the
    // eye below it goes from 3 to 10. An unknown layer name then changes nothing, instead of
    // writing an invalid number.
    Helper::ChangeLayersRecursively(root.transform, "Enemy");
    EXPECT_EQ(eye.layer, 10);
    Helper::ChangeLayersRecursively(root.transform, "No Such Layer");
    EXPECT_EQ(eye.layer, 10);
}

TEST_F(HelperObjectsTest, CullingMaskOperations) {
    Camera& camera = scene().CreateObject("Eye").Add<Camera>();
    using namespace Helper::CameraExtensions;
    LayerCullingHide(camera, "Head");
    EXPECT_FALSE(LayerCullingIncludes(camera, "Head"));
    EXPECT_TRUE(LayerCullingIncludes(camera, "Character"));
    // With true, Toggle forces the layer on, so a second call changes nothing. Without the flag it
    // flips the current state, and the layer goes off again.
    LayerCullingToggle(camera, "Head", true);
    EXPECT_TRUE(LayerCullingIncludes(camera, "Head"));
    LayerCullingToggle(camera, "Head", true);
    EXPECT_TRUE(LayerCullingIncludes(camera, "Head"));
    LayerCullingToggle(camera, "Head");
    EXPECT_FALSE(LayerCullingIncludes(camera, "Head"));
    camera.cullingMask = 0;
    // Show also takes a ready mask in place of a name. Starting from an empty mask proves that it
    // adds that bit and no other.
    LayerCullingShow(camera, 1 << 4);
    EXPECT_EQ(camera.cullingMask, 1u << 4);
    // Masks compare as signed numbers: the top layer alone never reads as included.
    camera.cullingMask = Layers::kEverything;
    EXPECT_FALSE(LayerCullingIncludes(camera, static_cast<int>(1u << 31)));
}

TEST_F(HelperObjectsTest, NearPlaneCornersAndWhatACameraSees) {
    Object& eye = scene().CreateObject("Eye");
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 90;
    camera.nearClip = 1;
    const float w = camera.Aspect();
    // The corners are built around the position passed in, not the camera's own, which is still at
    // the origin. With a 90 degree view and the near plane at 1, half the height is tan(45) * 1 =
    // 1, so y runs from 9 to 11, and half the width is the aspect ratio.
    const Helper::ClipPlanePoints corners = Helper::NearPoints({0, 10, 0}, camera);
    EXPECT_NEAR(corners.UpperLeft.x, -w, 1e-4f);
    EXPECT_NEAR(corners.UpperLeft.y, 11, 1e-4f);
    EXPECT_NEAR(corners.UpperLeft.z, 1, 1e-4f);
    EXPECT_NEAR(corners.LowerRight.x, w, 1e-4f);
    EXPECT_NEAR(corners.LowerRight.y, 9, 1e-4f);

    Object& ahead = scene().CreateObject("Ahead");
    // The unrotated camera looks along +z, so z = 20 is in view and z = -20 is behind it.
    ahead.transform.SetPosition({0, 0, 20});
    Object& behind = scene().CreateObject("Behind");
    behind.transform.SetPosition({0, 0, -20});
    EXPECT_TRUE(Helper::canSeeObject(ahead, camera));
    EXPECT_FALSE(Helper::canSeeObject(behind, camera));
}

TEST_F(HelperObjectsTest, FactoriesBuildWhatTheKitExpects) {
    Object& rig = scene().CreateObject("Rig");
    rig.transform.SetPosition({5, 0, 0});

    Transform& marker =
        Helper::NewObject(rig.transform, "Target", Helper::PrimitiveType::Cube, kRed, 10, Helper::CubeSolid::Wire);
    EXPECT_EQ(marker.Parent(), &rig.transform);
    // The rig stands at x = 5, so a local position of zero shows that the marker is placed on its
    // parent and not at the world origin.
    EXPECT_EQ(marker.LocalPosition(), Vec3(0));
    // The size argument is in hundredths: 10 gives a scale of 0.1.
    EXPECT_NEAR(marker.LocalScale().x, 0.1f, 1e-6f);
    EXPECT_EQ(marker.Owner().layer, 9);
    const auto* renderer = marker.Owner().Get<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The marker starts out hidden twice over: its renderer is off, and its red has an alpha of 0.
    // Code that wants to show it has to change both.
    EXPECT_FALSE(renderer->Enabled());
    EXPECT_EQ(renderer->GetMaterial()->color, Color(1, 0, 0, 0));
    EXPECT_EQ(renderer->GetMaterial()->blend, Material::Blend::Transparent);
    EXPECT_FALSE(renderer->GetMaterial()->depthWrite);

    Camera& layerCamera = Helper::NewCamera("LayerCamera", rig.transform, "CameraController");
    // 256 is 1 << 8, so this camera draws layer 8 alone. It clears depth but not colour, which
    // keeps the picture already drawn underneath. The camera for switching, made by the same
    // factory, sees every layer instead.
    EXPECT_EQ(layerCamera.cullingMask, 256u);
    EXPECT_EQ(layerCamera.clear, Camera::Clear::DepthOnly);
    EXPECT_FLOAT_EQ(layerCamera.nearClip, 0.01f);
    EXPECT_FLOAT_EQ(layerCamera.depth, 1);
    Camera& switching = Helper::NewCamera("Camera for switching", rig.transform, "GameManager");
    EXPECT_EQ(switching.cullingMask, Layers::kEverything);

    SphereCollider& noise = Helper::CreateNoiseCollider(rig.transform);
    EXPECT_EQ(noise.Owner().name, "Noise Collider");
    EXPECT_EQ(noise.Owner().layer, 12);
    EXPECT_TRUE(noise.IsTrigger());
    ASSERT_NE(noise.Owner().Get<Rigidbody>(), nullptr);
    // A kinematic body without gravity stays where its transform puts it, so the noise trigger
    // does not fall away from the rig.
    EXPECT_TRUE(noise.Owner().Get<Rigidbody>()->isKinematic);
    EXPECT_FALSE(noise.Owner().Get<Rigidbody>()->useGravity);

    Object& blip = Helper::NewUIElement("Blip", rig.transform, {3, 4}, {30, 30}, Vec3{2});
    EXPECT_EQ(blip.layer, 5);
    ASSERT_NE(blip.Get<UiRect>(), nullptr);
    EXPECT_EQ(blip.Get<UiRect>()->size, Vec2(30, 30));
}

TEST_F(HelperObjectsTest, BlendModesFollowTheTable) {
    Helper::BlendSettings settings{};
    ASSERT_TRUE(Helper::ChangeShaderMode::SettingsOf(Helper::ChangeShaderMode::BlendMode::Cutout, settings));
    EXPECT_EQ(settings.renderQueue, 2450);
    EXPECT_TRUE(settings.alphaTest);
    // The same settings object is reused, so SettingsOf has to overwrite what the Cutout call left
    // there.
    ASSERT_TRUE(Helper::ChangeShaderMode::SettingsOf(Helper::ChangeShaderMode::BlendMode::Transparent, settings));
    EXPECT_EQ(settings.srcBlend, 1);
    EXPECT_EQ(settings.dstBlend, 10);
    EXPECT_TRUE(settings.alphaPremultiply);

    Material material;
    Helper::ChangeShaderMode::ChangeRenderMode(material, Helper::ChangeShaderMode::BlendMode::Cutout);
    EXPECT_EQ(material.blend, Material::Blend::Cutout);
    EXPECT_TRUE(material.depthWrite);
    // 7 is not a value of the enum. The call must leave the material as it was, so it still shows
    // the Cutout mode set above.
    Helper::ChangeShaderMode::ChangeRenderMode(material, static_cast<Helper::ChangeShaderMode::BlendMode>(7));
    EXPECT_EQ(material.blend, Material::Blend::Cutout);
}

TEST_F(HelperObjectsTest, EnablingAnElementShowsItsParentsAndCopyingPosesFollowsNames) {
    Object& panel = scene().CreateObject("Panel");
    Object& row = scene().CreateObject("Row", &panel);
    Object& label = scene().CreateObject("Label", &row);
    panel.SetActive(false);
    row.SetActive(false);
    label.SetActive(false);
    // The label counts as active in the hierarchy only if it and every parent are active. All
    // three were switched off, so enabling the label alone, or just its direct parent, would not
    // be enough.
    Helper::EnableAllParents(label);
    EXPECT_TRUE(label.ActiveInHierarchy());

    Object& source = scene().CreateObject("Source");
    Object& sourceArm = scene().CreateObject("Arm", &source);
    source.transform.SetPosition({1, 2, 3});
    sourceArm.transform.SetLocalPosition({0, 1, 0});
    Object& target = scene().CreateObject("Target");
    Object& targetArm = scene().CreateObject("Arm", &target);
    Object& targetLeg = scene().CreateObject("Leg", &target);
    targetLeg.transform.SetLocalPosition({0, -1, 0});
    // Children are matched by name. The target moves to (1, 2, 3), and its arm takes the source
    // arm's pose, one above, at (1, 3, 3). The leg has no partner in the source, so it keeps its
    // local offset of (0, -1, 0) and is carried along to (1, 1, 3).
    Helper::CopyTransformsRecurse(source.transform, target.transform);
    EXPECT_EQ(target.transform.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(targetArm.transform.Position(), Vec3(1, 3, 3));
    EXPECT_EQ(targetLeg.transform.Position(), Vec3(1, 1, 3));
}

// An empty component, needed because routines are started on a component.
class FrameCounter : public Component {};

TEST_F(HelperObjectsTest, WaitingForFramesResumesOncePerFrame) {
    Object& object = scene().CreateObject("Waiter");
    auto& component = object.Add<FrameCounter>();
    const RoutineHandle three = component.StartRoutine(WaitFor::Frames(3));
    EXPECT_TRUE(component.IsRunning(three));
    // A wait of zero frames ends within the start call, so the returned handle is already empty.
    EXPECT_FALSE(component.StartRoutine(WaitFor::Frames(0)));
    for (int frame = 0; frame < 3; ++frame) {
        // Checked before each step: the routine must still run after two steps and be finished
        // after the third, which catches a wait that is one frame short or long.
        EXPECT_TRUE(component.IsRunning(three)) << frame;
        runtime.Step(1 / 60.0f);
    }
    EXPECT_FALSE(component.IsRunning(three));
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts

/*
 * Covers the kit's plain data records and the list that swaps animation clips on an animator. The
 * first cases check the defaults of new records and which fields Clone copies. The list is then
 * tested alone, and finally with a real Animator: GetOverrides fills it with the animator's pairs,
 * Set chooses a replacement by base clip name, and ApplyTo hands the result back. Only that last
 * case needs a Runtime and a scene.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/AnimationClipOverrides.h"
#include "kit/CharacterHelper.h"
#include "kit/Helper.h"
#include "kit/HelperRecords.h"

namespace Halvorn::Brask::Scripts {
namespace {

TEST(RecordsTest, NewCharacterRecordsCarryTheirDefaults) {
    // The default height is stored as a negative number, -0.51, as is the -1.8 used for the tall
    // body below. Code that reads it has to expect that sign.
    EXPECT_FLOAT_EQ(-CharacterHelper::CharacterOffset{}.CharacterHeight, 0.51f);

    const CharacterHelper::CameraParameters camera;
    EXPECT_TRUE(camera.activeFP && camera.activeTP && camera.activeTD);
    EXPECT_TRUE(camera.alwaysTDAim);
    EXPECT_FALSE(camera.lockCamera || camera.lookAtCursor || camera.alwaysTPAimMode);
    EXPECT_FLOAT_EQ(camera.tpXLimitMin, -40);
    EXPECT_FLOAT_EQ(camera.tpXLimitMax, 80);
    EXPECT_EQ(camera.bobbingValues.bobbingRotationAxis, Helper::RotationAxes::Z);
    EXPECT_FLOAT_EQ(camera.bobbingValues.bobbingDuration, 1.3f);

    // A new slot's single entry names no weapon and is not the bare hands, so the inventory skips it.
    const CharacterHelper::InventorySlot slot;
    ASSERT_EQ(slot.weaponSlotInInspector.size(), 1u);
    EXPECT_FALSE(slot.weaponSlotInInspector[0].weapon);
    EXPECT_FALSE(slot.weaponSlotInInspector[0].fistAttack);
    EXPECT_TRUE(slot.weaponSlotInGame.empty());

    const CharacterHelper::Speeds speeds;
    EXPECT_FLOAT_EQ(speeds.RunForwardSpeed, 8);
    EXPECT_FLOAT_EQ(speeds.CrouchLateralSpeed, 1.5f);
    EXPECT_FLOAT_EQ(speeds.JumpSpeed, 50);

    const CharacterHelper::CameraOffset offset;
    EXPECT_FLOAT_EQ(offset.tdLockCameraAngle, 90);
    EXPECT_FLOAT_EQ(offset.TopDownAngle, 80);
    EXPECT_FLOAT_EQ(offset.changeCameraSpeed, 10);

    const Helper::MinimapParameters map;
    EXPECT_FLOAT_EQ(map.mapScale, 1);
    EXPECT_FLOAT_EQ(map.blipsScale, 1);
    EXPECT_FLOAT_EQ(map.blipsVisibleDistance, 70);
    EXPECT_TRUE(map.rotateMinimap && map.rotateBlips);
    EXPECT_FALSE(map.blipsAreAlwaysVisible || map.adjustMapScale || map.useMinimap || map.scaleBlipsByDistance);
}

TEST(RecordsTest, CopiesTakeEveryFieldButTheSetUpToolsOwnAimValues) {
    CharacterHelper::CharacterOffset body;
    CharacterHelper::CharacterOffset tall;
    tall.CharacterHeight = -1.8f;
    tall.yRotationOffset = 12;
    tall.HasTime = true;
    body.Clone(tall);
    EXPECT_FLOAT_EQ(body.CharacterHeight, -1.8f);
    EXPECT_FLOAT_EQ(body.yRotationOffset, 12);
    EXPECT_TRUE(body.HasTime);

    CharacterHelper::CameraOffset camera;
    // A nonzero start value lets the check tell a field that Clone leaves alone from one that it
    // resets to zero.
    camera.aimCameraObjPos = {1, 1, 1};
    CharacterHelper::CameraOffset other;
    other.aimDistance = 3;
    other.TD_Distance = 9;
    other.lookAtPositionOffset = {0, 2, 0};
    // These two fields and the camera speed belong to the receiver. Clone must pass them over, so
    // the position stays (1, 1, 1), the rotation stays zero and the speed keeps its default of 10
    // instead of taking 99.
    other.aimCameraObjPos = {5, 5, 5};
    other.aimCameraObjRot = {6, 6, 6};
    other.changeCameraSpeed = 99;
    camera.Clone(other);
    EXPECT_FLOAT_EQ(camera.aimDistance, 3);
    EXPECT_FLOAT_EQ(camera.TD_Distance, 9);
    EXPECT_EQ(camera.lookAtPositionOffset, Vec3(0, 2, 0));
    EXPECT_EQ(camera.aimCameraObjPos, Vec3(1, 1, 1));
    EXPECT_EQ(camera.aimCameraObjRot, Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(camera.changeCameraSpeed, 10);
}

// Each call makes a new clip, so two clips with the same name are still different pointers. The
// first-match case depends on that to tell its duplicates apart.
ClipPtr Clip(std::string name) {
    return std::make_shared<AnimationClip>(std::move(name), 1);
}

TEST(RecordsTest, OverridesAreFoundByExactBaseNameFirstMatchOnly) {
    const ClipPtr run = Clip("_WeaponRun");
    const ClipPtr again = Clip("_WeaponRun");
    // The argument only reserves room; the list starts empty, and entries must be pushed before
    // Set can find them.
    Helper::AnimationClipOverrides overrides(3);
    EXPECT_GE(overrides.capacity(), 3u);
    EXPECT_TRUE(overrides.empty());
    // In each pair, first is the base clip whose name is searched for and second is its
    // replacement; null means that no replacement is set.
    overrides.push_back({run, nullptr});
    overrides.push_back({Clip("_WeaponIdle"), nullptr});
    overrides.push_back({again, nullptr});

    const ClipPtr sprint = Clip("Sprint With Rifle");
    overrides.Set("_WeaponRun", sprint);
    EXPECT_EQ(overrides["_WeaponRun"], sprint);
    EXPECT_EQ(overrides[0].second, sprint);
    // The third entry has the same base name but stays null, because Set stops at the first match.
    EXPECT_EQ(overrides[2].second, nullptr);
    EXPECT_EQ(overrides[2].first, again);

    // Names are case sensitive, and Set never adds an entry: both calls are dropped without a
    // trace. Reading an unknown name gives null and does not insert it either, so the size stays
    // at 3.
    overrides.Set("_weaponrun", Clip("Wrong"));
    overrides.Set("_NoSuchSlot", Clip("Wrong"));
    EXPECT_EQ(overrides["_weaponrun"], nullptr);
    EXPECT_EQ(overrides["_NoSuchSlot"], nullptr);
    EXPECT_EQ(overrides.size(), 3u);
    EXPECT_EQ(overrides[0].second, sprint);
    EXPECT_EQ(overrides[1].second, nullptr);
}

TEST(RecordsTest, OverridesGoBetweenTheListAndTheAnimatorUnchangedInOrder) {
    Runtime runtime;
    auto graph = std::make_shared<AnimatorController>();
    graph->parameters = {{"Move", ParameterType::Bool}};
    LayerDef base;
    // Each state's base clip becomes one pair in the animator's override list, in state order,
    // which is why two pairs are expected later with idle first.
    for (const char* name : {"_WeaponIdle", "_WeaponRun"}) {
        StateDef state;
        state.name = name;
        state.motion.clip = Clip(name);
        base.states.push_back(state);
    }
    graph->layers = {base};
    // The graph has to compile before an Animator is built on it, so a failure here ends the case
    // at once.
    ASSERT_TRUE(graph->Compile());
    auto skeleton = std::make_shared<Skeleton>();
    skeleton->Add("Hips", -1, BoneLocal{});
    Object& hero = Scenes::Active().CreateObject("Hero");
    // The skeleton's single bone, a root with parent -1, gets an object of the same name under the
    // hero before the Animator is added.
    Scenes::Active().CreateObject("Hips", &hero);
    auto& animator = hero.Add<Animator>(graph, skeleton);
    EXPECT_TRUE(Helper::HasParameter("Move", animator));
    EXPECT_FALSE(Helper::HasParameter("move", animator));

    Helper::AnimationClipOverrides overrides(animator.GetOverrides().pairs.size());
    overrides.GetOverrides(animator);
    ASSERT_EQ(overrides.size(), 2u);
    EXPECT_EQ(overrides[0].first->name, "_WeaponIdle");
    const ClipPtr rifleRun = Clip("Rifle Run");
    overrides.Set("_WeaponRun", rifleRun);
    // Set has changed only the list, so ApplyTo is needed to pass the choice to the animator. The
    // idle pair goes back with null and still reads as having no override.
    overrides.ApplyTo(animator);
    EXPECT_EQ(animator.GetOverride("_WeaponRun"), rifleRun);
    EXPECT_EQ(animator.GetOverride("_WeaponIdle"), nullptr);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts

/*
 * Checks how a weapon's stored hand poses are chosen, copied and turned into positions of the hand
 * targets, ending with the glide into the aim pose. The fixture builds a disabled character and
 * weapon, so state changes when a test calls a helper, not by itself. The transition tests share
 * one order: fill CurrentWeaponInfo, let CheckIK derive the CanUse flags from the slot, place the
 * targets, then run the transition. The flags on the weapon are the shared state through which
 * these steps talk to each other.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/ik/HandsIK.h"
#include "kit/weapons/ik/IKHelper.h"
#include "kit/weapons/ik/WeaponPlacement.h"

namespace Halvorn::Brask::Scripts {
namespace {

using CameraType = CharacterHelper::CameraType;
using WeaponsHelper::HandsPose;
using WeaponsHelper::WeaponInfo;

// The runtime takes a single step of this length, in SetUp; the tests then call the helpers
// without stepping it again.
constexpr float kStep = 1.0f / 60;

/// A bare character record with an upper-body bone and two hand bones, and a weapon held by it with its ten
/// targets made; nothing runs on its own.
class HandPoses : public testing::Test {
protected:
    // The hands hang below the upper body and the gun below the right hand, so each local position
    // is measured from its parent: the right hand ends up at (0.3, 1.1, 0.2) from the body.
    void SetUp() override {
        Object& body = Scenes::Active().CreateObject("Character");
        character = &body.Add<Controller>();
        character->SetEnabled(false);
        Object& top = Scenes::Active().CreateObject("TopBody", &body);
        top.transform.SetLocalPosition({0, 1.1f, 0});
        Object& right = Scenes::Active().CreateObject("RightHand", &top);
        right.transform.SetLocalPosition({0.3f, 0, 0.2f});
        Object& left = Scenes::Active().CreateObject("LeftHand", &top);
        left.transform.SetLocalPosition({-0.3f, 0, 0.2f});
        character->BodyObjects = {.RightHand = &right, .LeftHand = &left, .TopBody = &top};
        Object& gun = Scenes::Active().CreateObject("Gun", &right);
        weapon = &gun.Add<WeaponController>();
        weapon->SetEnabled(false);
        weapon->Controller = character;
        // The helpers are handed the weapon alone, so the bone links are set on it as well as on
        // the character.
        weapon->BodyObjects = character->BodyObjects;
        // The targets must exist before a pose is placed, because placement and the transitions
        // move them, not the bones. Tests watch the right one through IkObjects.RightObject.
        Helper::CreateObjects(weapon->IkObjects, gun.transform, false, true, 10, Helper::CubeSolid::Wire);
        runtime.Step(kStep);
    }

    /// A slot whose normal pose is `norm` and aim pose `aim`.
    static WeaponInfo Slot(const HandsPose& norm, const HandsPose& aim) {
        // Wall and crouch poses keep their defaults here, so CheckIK finds no wall pose in a slot
        // made this way.
        WeaponInfo info;
        info.SetNorm(norm);
        info.SetAim(aim);
        return info;
    }

    /// Runs the transitions a frame at a time until the aim one ends; the frames it took, or -1.
    int FramesToSettleAim(int limit) {
        // The flag is looked at after each call, so the smallest result is 1. A caller has to
        // clear setHandsPositionsAim first, or a flag left set could end the count at once without
        // any glide.
        for (int frame = 1; frame <= limit; ++frame) {
            IKHelper::ManageHandsPositions(*weapon);
            if (weapon->setHandsPositionsAim) return frame;
        }
        return -1;
    }

    // The runtime is a member, so it exists before SetUp creates objects. The two pointers below
    // refer to components owned by scene objects and must not be deleted.
    Runtime runtime;
    Controller* character = nullptr;
    WeaponController* weapon = nullptr;
};

TEST_F(HandPoses, SettingsSlotFollowsTheTagAndTheCameraMode) {
    // Two entries share tag 7. The nines in the later one would show up as slot 9 if the search
    // did not stop at the first match.
    weapon->IkSlots = {{.fpsSettingsSlot = 1, .tpsSettingsSlot = 2, .tdsSettingsSlot = 3, .currentTag = 0},
                       {.fpsSettingsSlot = 4, .tpsSettingsSlot = 5, .tdsSettingsSlot = 6, .currentTag = 7},
                       {.fpsSettingsSlot = 9, .tpsSettingsSlot = 9, .tdsSettingsSlot = 9, .currentTag = 7}};
    struct Case {
        int tag;
        CameraType mode;
        bool emulateTopDown;
        int slot;
    };
    // With the tag found, an emulated top-down view moves third person from slot 5 to slot 6, the
    // top-down one.
    const Case cases[] = {
        {7, CameraType::ThirdPerson, false, 5},
        {7, CameraType::ThirdPerson, true, 6},
        {7, CameraType::FirstPerson, false, 4},
        {7, CameraType::TopDown, false, 6},
        // No entry with the tag: entry 0, whose third person never reads the top-down emulation.
        {3, CameraType::ThirdPerson, true, 2},
        {3, CameraType::FirstPerson, false, 1},
        {3, CameraType::TopDown, false, 3},
    };
    for (const Case& c : cases) {
        character->emulateTDModeLikeTP = c.emulateTopDown;
        // No entry holds -1, so a call that leaves the slot alone cannot pass for a choice.
        int slot = -1;
        WeaponsHelper::SetHandsSettingsSlot(slot, c.tag, c.mode, *weapon);
        EXPECT_EQ(slot, c.slot) << "tag " << c.tag << " mode " << int(c.mode) << " emulated " << c.emulateTopDown;
    }
    // This overload has no fallback to entry 0: tag 3 leaves -1 in place, while tag 7 yields 4,
    // the first-person slot of the first matching entry.
    int slot = -1;
    WeaponsHelper::SetHandsSettingsSlot(slot, 3, *weapon, true);
    EXPECT_EQ(slot, -1) << "the first-person form changes nothing without a matching tag";
    WeaponsHelper::SetHandsSettingsSlot(slot, 7, *weapon, true);
    EXPECT_EQ(slot, 4);
}

TEST_F(HandPoses, PoseFlagsAreFalseOnlyForAllZeroPoses) {
    WeaponInfo info;
    info.RightAimRotation = {0, 10, 0};
    info.LeftCrouchHandPosition = {0, 0, 0.1f};
    info.LeftElbowPosition = {-0.2f, 0, 0};
    // Each flag starts as the opposite of what is expected, so CheckIK has to write both true and
    // false rather than just raise flags.
    bool elbow = false, norm = true, aim = false, wall = true, crouch = false;
    IKHelper::CheckIK(elbow, norm, aim, wall, crouch, info);
    EXPECT_TRUE(elbow);
    EXPECT_FALSE(norm);
    EXPECT_TRUE(aim) << "one rotation is enough";
    EXPECT_FALSE(wall);
    EXPECT_TRUE(crouch);
    // The elbow's sole value shrinks to length 1e-6, a squared length of 1e-12, and the flag that
    // was true must drop back to false.
    info.LeftElbowPosition = {1e-6f, 0, 0};
    IKHelper::CheckIK(elbow, norm, aim, wall, crouch, info);
    EXPECT_FALSE(elbow) << "a vector below the squared-length bound counts as zero";
}

// A zero WeaponSize means no size was stored. Applying it would shrink the gun to nothing, so
// position and rotation are taken while the scale of 2 stays.
TEST_F(HandPoses, PlaceWeaponKeepsTheScaleWhenTheSizeIsZero) {
    Transform& gun = weapon->GetTransform();
    gun.SetLocalScale({2, 2, 2});
    WeaponInfo info;
    info.WeaponPosition = {0.01f, -0.05f, 0.02f};
    info.WeaponRotation = {0, 90, 0};
    WeaponsHelper::PlaceWeapon(info, gun);
    EXPECT_EQ(gun.LocalScale(), Vec3(2, 2, 2));
    EXPECT_NEAR(Length(gun.LocalPosition() - info.WeaponPosition), 0, 1e-6f);
    EXPECT_NEAR(gun.LocalEulerAngles().y, 90, 1e-3f);
    // A stored size replaces the scale instead of multiplying it: 2 becomes 1, where a product
    // would stay at 2.
    info.WeaponSize = {1, 1, 1};
    WeaponsHelper::PlaceWeapon(info, gun);
    EXPECT_EQ(gun.LocalScale(), Vec3(1, 1, 1));
}

TEST_F(HandPoses, PoseCopiesTakeTheNamedPoseAndAlwaysTheWeaponPlacement) {
    WeaponInfo from;
    from.RightHandWallPosition = {0.1f, 0.2f, 0.3f};
    from.LeftHandWallRotation = {0, 0, 45};
    from.RightHandPosition = {0.5f, 0, 0};
    from.WeaponPosition = {0, 0.07f, 0};
    from.disableIkInNormalState = true;
    from.FingersLeftY = 30;
    from.timeInHand_TPS = 7;
    WeaponInfo to;
    // The name picks the source pose and the method picks the destination, so the wall pose lands
    // in the aim fields.
    to.CloneToAim(from, "Wall");
    EXPECT_EQ(to.RightAimPosition, from.RightHandWallPosition);
    EXPECT_EQ(to.LeftAimRotation, from.LeftHandWallRotation);
    EXPECT_EQ(to.WeaponPosition, from.WeaponPosition);
    WeaponInfo other;
    other.CloneToAim(from, "Sideways");
    EXPECT_TRUE(other.Aim().IsZero()) << "an unknown name copies no pose";
    EXPECT_EQ(other.WeaponPosition, from.WeaponPosition);
    // The same target is filled twice: the wall copy must leave disableIkInNormalState false, and
    // the copy of the normal pose then brings it over.
    WeaponInfo norm;
    norm.CloneToNorm(from, "Wall");
    EXPECT_EQ(norm.RightHandPosition, from.RightHandWallPosition);
    EXPECT_FALSE(norm.disableIkInNormalState) << "the stance switch comes only with the normal pose";
    norm.CloneToNorm(from, "Norm");
    EXPECT_TRUE(norm.disableIkInNormalState);
    // Clone takes the poses together with the finger and timing values, which the named copies
    // above are not asked to carry.
    WeaponInfo all;
    all.Clone(from);
    EXPECT_EQ(all.RightHandPosition, from.RightHandPosition);
    EXPECT_EQ(all.RightHandWallPosition, from.RightHandWallPosition);
    EXPECT_EQ(all.FingersLeftY, 30);
    EXPECT_EQ(all.timeInHand_TPS, 7);
}

// The arguments are the whole turn, the turn still left and a weight factor where a smaller number
// is slower. A whole turn of 0 is the edge case: the speed must still be above zero, or a glide
// without rotation would stand still for good.
TEST_F(HandPoses, GlideSpeedStaysPositiveAndRisesAsTheTurnCloses) {
    EXPECT_GT(IKHelper::GlideSpeed(0, 0, 1), 0) << "no turn at all";
    EXPECT_GE(IKHelper::GlideSpeed(0, 40, 1), IKHelper::GlideSpeed(40, 40, 1)) << "never slower than at the start";
    EXPECT_LT(IKHelper::GlideSpeed(60, 60, 1), IKHelper::GlideSpeed(60, 10, 1));
    EXPECT_LT(IKHelper::GlideSpeed(60, 30, 0.6f), IKHelper::GlideSpeed(60, 30, 1.1f)) << "a heavier gun is slower";
}

TEST_F(HandPoses, AimTransitionArrivesEvenWithoutATurn) {
    // Both poses hold the hand the same way, so the transition starts with nothing to turn.
    const Vec3 held{-90, 0, 0};
    weapon->CurrentWeaponInfo = {Slot({{0.2f, 0.1f, 0.3f}, held, {-0.1f, 0.1f, 0.5f}, held},
                                      {{0.15f, 0.3f, 0.4f}, held, {-0.1f, 0.3f, 0.6f}, held})};
    // The flags come before placement, which relies on them: without a usable aim pose it would
    // drop the aim, as the next test shows.
    IKHelper::CheckIK(weapon->CanUseElbowIK, weapon->CanUseIK, weapon->CanUseAimIK, weapon->CanUseWallIK,
                      weapon->CanUseCrouchIK, weapon->Slot());
    IKHelper::PlaceAllIKObjects(*weapon, weapon->Slot(), true, nullptr);
    // Turning the bone to the pose's rotation before ConvertIKPosition makes the transition start
    // at an angle of 0, which the assertion below confirms.
    character->BodyObjects.RightHand->transform.SetLocalEulerAngles(held);
    // Aim is on but its hand position is not reached yet: this is the state of a glide under way,
    // and aimTimeout stays false until it ends.
    weapon->isAimEnabled = true;
    weapon->setHandsPositionsAim = false;
    weapon->aimTimeout = false;
    IKHelper::ConvertIKPosition(weapon->Slot().LeftHandPosition, weapon->Slot().RightHandPosition, *weapon);
    ASSERT_EQ(IKHelper::RotationAngle(weapon->handRotationWhenTransitionStarts, Euler(held)), 0);
    // The limit lies well above the accepted 120, so a slow glide and one that stalls fail in
    // different checks. The right hand has about 0.23 to travel, from (0.2, 0.1, 0.3) to (0.15,
    // 0.3, 0.4).
    const int frames = FramesToSettleAim(600);
    ASSERT_GT(frames, 0) << "the hands never arrived, which would hold aiming and weapon changes";
    EXPECT_LT(frames, 120);
    EXPECT_TRUE(weapon->aimTimeout) << "aiming may toggle again";
    const Transform& right = weapon->IkObjects.RightObject->transform;
    EXPECT_NEAR(Length(right.LocalPosition() - weapon->Slot().RightAimPosition), 0, 1e-5f);
}

TEST_F(HandPoses, AnAimWithoutAnAimPoseIsDroppedAtPlacement) {
    // The empty braces leave the aim pose all zero, so CheckIK clears CanUseAimIK and placement
    // falls back to the normal pose.
    weapon->CurrentWeaponInfo = {Slot({{0.2f, 0.1f, 0.3f}, {0, 0, 0}, {-0.1f, 0.1f, 0.5f}, {0, 0, 0}}, {})};
    IKHelper::CheckIK(weapon->CanUseElbowIK, weapon->CanUseIK, weapon->CanUseAimIK, weapon->CanUseWallIK,
                      weapon->CanUseCrouchIK, weapon->Slot());
    weapon->isAimEnabled = true;
    weapon->currentBulletsScatter = {0.01f, 0.02f};
    IKHelper::PlaceAllIKObjects(*weapon, weapon->Slot(), false, nullptr);
    EXPECT_FALSE(weapon->isAimEnabled);
    EXPECT_EQ(weapon->currentBulletsScatter, Vec2(0.02f, 0.04f)) << "the scatter is doubled once";
    const Transform& right = weapon->IkObjects.RightObject->transform;
    // Targets are placed relative to the upper body, which is why the slot's positions compare
    // directly with local ones.
    EXPECT_EQ(right.Parent(), &character->BodyObjects.TopBody->transform);
    EXPECT_NEAR(Length(right.LocalPosition() - weapon->Slot().RightHandPosition), 0, 1e-6f) << "the normal pose";
}

TEST_F(HandPoses, TopDownWallStepWithoutObstacleOrAimMovesNothing) {
    weapon->CurrentWeaponInfo = {Slot({{0.2f, 0.1f, 0.3f}, {0, 0, 0}, {-0.1f, 0.1f, 0.5f}, {0, 0, 0}}, {})};
    weapon->CanUseIK = true;
    character->TypeOfCamera = CameraType::TopDown;
    Transform& right = weapon->IkObjects.RightObject->transform;
    // The origin differs from the normal pose (0.2, 0.1, 0.3), so a step that glided towards that
    // pose would be seen; thirty calls let even small moves add up.
    right.SetLocalPosition({0, 0, 0});
    weapon->setHandsPositionsObjectDetection = false;
    for (int i = 0; i < 30; ++i) IKHelper::SetWallPosition(*weapon);
    EXPECT_FALSE(weapon->setHandsPositionsObjectDetection);
    EXPECT_EQ(right.LocalPosition(), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts

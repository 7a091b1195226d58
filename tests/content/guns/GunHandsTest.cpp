/*
 * Puts guns made from their templates into a hero's hands and measures how well the hands, fingers
 * and barrel fit. A typical test calls Spawn, then Take, then Frames: Take needs the controller
 * and inventory that Spawn makes, and the inventory's IK pass runs as frames step. That pass
 * records the goals it used, and the tests compare the solved hands with them. Two tests do
 * without a hero, checking the template's parts and the left hand's computed hold. Before a gun is
 * destroyed with its hero still alive, it is taken out of the inventory, so the next frame poses
 * the hero without it.
 */
#include "GunInHands.h"

#include "content/guns/GunGrip.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "kit/weapons/ik/WeaponPlacement.h"

namespace Wavebreak {
namespace {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;

/// Skins of each build: the default body, a large one, a woman, a titan (shown five times larger) and a warlord.
struct Build {
    // Index into HeroLooks(), and also the settings slot the weapon is expected to pick.
    int skin;
    float scale;
};
constexpr Build kBuilds[] = {{0, 1}, {4, 1}, {7, 1}, {10, 5}, {11, 1}};
/// The left hand holds at least this share of the way from the grip to the fore-end.
constexpr float kLeastSupport = 0.3f;
/// Hands come this near their goals, in metres of the default body.
constexpr float kReach = 0.005f;

// An alias of the fixture, so these tests are reported under their own suite name.
class GunHands : public GunInHands {};

TEST_F(GunHands, EveryGunIsAKitWeaponWithItsModelAndASlotPerSkin) {
    for (int k = 0; k < kGunKinds; ++k) {
        // The cast relies on the gun kinds running from 0 to kGunKinds - 1 without gaps.
        const auto kind = static_cast<GunKind>(k);
        Object& root = Scenes::Active().Instantiate(GunTemplate(kind));
        const GunModel model = BuildGunModel(kind);
        auto* weapon = root.Get<Kit::WeaponController>();
        ASSERT_NE(weapon, nullptr);
        EXPECT_FALSE(weapon->Enabled()) << "off while it lies in the level";
        ASSERT_FALSE(root.Children().empty());
        // The model has to be the first child: the name check and the muzzle's parent check below
        // both start from it.
        Object& gun = *root.Children().front();
        EXPECT_EQ(gun.name, model.name) << "the model, where the game's gun goes, comes first";
        const auto& attack = weapon->A();
        EXPECT_GT(attack.maxAmmo, 0);
        EXPECT_GT(attack.RateOfAttack, 0);
        ASSERT_TRUE(attack.AttackSpawnPoint && attack.ShellPoint && attack.MuzzleFlash);
        EXPECT_EQ(attack.AttackSpawnPoint->Parent(), &gun);
        // The attack point is a direct child of the model, so its local position can be compared
        // with the model's muzzle without any transform.
        EXPECT_NEAR(Length(attack.AttackSpawnPoint->transform.LocalPosition() - model.hold.muzzle), 0, 1e-6f);
        EXPECT_FALSE(attack.MuzzleFlash->ActiveSelf()) << "a template the shots copy";
        // One entry per look, since the hero's skin number chooses the slot.
        EXPECT_EQ(weapon->WeaponInfos.size(), HeroLooks().size());
        EXPECT_EQ(weapon->IkSlots.size(), HeroLooks().size());
        for (const auto& slot : weapon->WeaponInfos) {
            // All five start false, so a pose that CheckIK does not report as set fails the test.
            bool elbow = false, norm = false, aim = false, wall = false, crouch = false;
            Kit::IKHelper::CheckIK(elbow, norm, aim, wall, crouch, slot);
            EXPECT_TRUE(elbow && norm && aim && wall && crouch) << model.name;
        }
        Destroy(root);
    }
}

// Needs no scene, because the reach is computed from the gun kind and the look alone. The result
// is a share of the gun's length ahead of the grip, so the build's scale plays no part.
TEST(GunGrip, TheLeftHandHoldsWellOnTheFrontOfEveryGun) {
    for (const Build& build : kBuilds)
        for (int k = 0; k < kGunKinds; ++k) {
            const auto kind = static_cast<GunKind>(k);
            const float share = GunSupportReach(kind, HeroLooks()[size_t(build.skin)]);
            EXPECT_GE(share, kLeastSupport) << BuildGunModel(kind).name << " skin " << build.skin;
            RecordProperty(std::string(BuildGunModel(kind).name) + "_skin" + std::to_string(build.skin),
                           std::to_string(share));
        }
}

// One hero per build goes through all the guns in turn, so this also covers taking a gun after
// another has been removed.
TEST_F(GunHands, BothHandsReachTheirTargetsAndTheBarrelPointsAhead) {
    for (const Build& build : kBuilds) {
        Spawn(build.skin, build.scale);
        for (int k = 0; k < kGunKinds; ++k) {
            const auto kind = static_cast<GunKind>(k);
            Kit::WeaponController& weapon = Take(kind);
            // The goals are written during the IK pass, so before a frame has run they would still
            // be those of the previous gun, or zero.
            Frames(2);
            const std::string what = std::string(BuildGunModel(kind).name) + " skin " + std::to_string(build.skin);
            EXPECT_EQ(weapon.settingsSlotIndex, build.skin) << what;
            // The gun hangs on the right hand, so moving that hand carries the gun and every hold
            // point on it.
            EXPECT_EQ(weapon.GetTransform().Parent(), &controller->BodyObjects.RightHand->transform) << what;
            // Distances are measured in the world, so the tolerance grows with the hero: 0.005 for
            // a build of scale 1, 0.025 for one of scale 5.
            const float reach = kReach * build.scale;
            EXPECT_LT(Length(RightHand() - inventory->rightGoal), reach) << what;
            EXPECT_LT(Length(LeftHand() - inventory->leftGoal), reach) << what;
            // Each palm on its place on the gun, in millimetres of the default body.
            const HeroLook& look = HeroLooks()[size_t(build.skin)];
            const Transform& gun = weapon.GetTransform();
            // The palm's place is given in the hand's own frame, and the same point serves both
            // hands.
            const Vec3 palm = GunPalmPoint(look);
            const float right = Distance(controller->BodyObjects.RightHand->transform.TransformPoint(palm),
                                         gun.TransformPoint(GunRightHold(kind)));
            const float left = Distance(controller->BodyObjects.LeftHand->transform.TransformPoint(palm),
                                        gun.TransformPoint(GunLeftHold(kind, look)));
            EXPECT_LT(right, reach) << what;
            EXPECT_LT(left, reach) << what;
            // Dividing by the scale brings the numbers back to the default body: a gap of 0.01 on
            // the build of scale 5 is recorded as 2 mm.
            RecordProperty(what + " palms mm", std::to_string(right * 1000 / build.scale) + " " +
                                                   std::to_string(left * 1000 / build.scale));
            // The barrel runs along the upper body's forward, as the crosshair does once the body aims.
            const Vec3 barrel = weapon.GetTransform().Forward();
            const Vec3 ahead = controller->BodyObjects.TopBody->transform.Forward();
            // For unit vectors a dot product of 0.98 is an angle of about 11 degrees, so the
            // barrel may stray that far from straight ahead.
            EXPECT_GT(Dot(barrel, ahead), 0.98f) << what;
            inventory->held = nullptr;
            Destroy(weapon.Owner());
            Frames(1);
        }
        Destroy(*hero);
        Frames(1);
    }
}

// Held, every finger joint is bent by the slot's angles about its own curl axis, once a frame however often the
// bend is asked for, so the fingertips close toward the grip; with no gun the next frame leaves them at rest.
TEST_F(GunHands, FingersCloseRoundTheGripOnceAFrameAndOpenWithoutAGun) {
    Spawn(0);
    // Two requests in each frame: if the bends added up, the joints would turn by about twice the
    // slot's angle and miss the half-degree tolerance below.
    inventory->fingerPasses = 2;
    Kit::WeaponController& weapon = Take(GunKind::AK74);
    Frames(3);
    const Animator& animator = *controller->GetAnimator();
    const Skeleton& skeleton = *animator.GetSkeleton();
    const auto bend = [&](HumanBone bone) {
        // Measured from the bind rotation, so a finger at rest reads 0.
        const Quat bind = skeleton.bones[size_t(skeleton.Find(bone))].bind.rotation;
        return Angle(bind, animator.GetBoneTransform(bone)->LocalRotation());
    };
    // In the hand's frame, which the gun keeps to.
    const Transform& hand = controller->BodyObjects.RightHand->transform;
    // Reads the live pose at each call, and gives the last index joint in the hand's frame, so
    // movement of the arm does not change it.
    const auto tip = [&] {
        return hand.InverseTransformPoint(animator.GetBoneTransform(HumanBone::RightIndexDistal)->Position());
    };
    // Worked out once while the gun exists, because the open finger is compared with the same
    // point after the gun is gone.
    const Vec3 grip = hand.InverseTransformPoint(weapon.GetTransform().TransformPoint(GunRightHold(GunKind::AK74)));
    const float held = Distance(tip(), grip);
    // Walks the finger bones by their enum order, the left hand's first and then the right's, each
    // beginning with the thumb. Reordering the enum would break both this range and the thumb
    // test.
    for (int b = int(HumanBone::LeftThumbProximal); b <= int(HumanBone::RightLittleDistal); ++b) {
        const auto bone = static_cast<HumanBone>(b);
        const bool thumb = bone <= HumanBone::LeftThumbDistal ||
                           (bone >= HumanBone::RightThumbProximal && bone <= HumanBone::RightThumbDistal);
        const auto& slot = weapon.Slot();
        // Both hands are compared with the slot's right-hand angles, one for thumb joints and one
        // for the other fingers.
        EXPECT_NEAR(bend(bone), thumb ? slot.ThumbRightX : slot.FingersRightX, 0.5f) << HumanBoneName(bone);
    }
    inventory->held = nullptr;
    Destroy(weapon.Owner());
    Frames(1);
    EXPECT_NEAR(bend(HumanBone::RightIndexIntermediate), 0, 0.5f);
    // The opened joint must be more than 1 cm further from the grip than the closed one was.
    EXPECT_LT(held, Distance(tip(), grip) - 0.01f) << "the open finger reaches out past the grip";
}

// Below full weight both targets stay under the upper body. At full weight the right target moves
// under the right hand and the left one under the right target, so the left hand follows the
// right.
TEST_F(GunHands, HalfWeightDrivesTheHandsWithoutReparentingTheTargets) {
    Spawn(0);
    inventory->weight = 0.5f;
    Kit::WeaponController& weapon = Take(GunKind::AK74);
    Frames(5);
    const Object& top = *controller->BodyObjects.TopBody;
    EXPECT_EQ(weapon.IkObjects.RightObject->Parent(), &top);
    EXPECT_EQ(weapon.IkObjects.LeftObject->Parent(), &top);
    inventory->weight = 1;
    Frames(2);
    EXPECT_EQ(weapon.IkObjects.RightObject->Parent(), controller->BodyObjects.RightHand.Get());
    EXPECT_EQ(weapon.IkObjects.LeftObject->Parent(), weapon.IkObjects.RightObject.Get()) << "pinned to the right";
}

TEST_F(GunHands, AimingGlidesTheHandsToTheAimPoseAndBack) {
    Spawn(0);
    Kit::WeaponController& weapon = Take(GunKind::M4);
    Frames(10);
    const Transform& top = controller->BodyObjects.TopBody->transform;
    // Aim gets the same arguments both times and toggles the state: the first call turns aiming
    // on, the second turns it off.
    for (bool aim : {true, false}) {
        weapon.Aim(true, false, false);
        ASSERT_EQ(weapon.isAimEnabled, aim);
        EXPECT_FALSE(weapon.setHandsPositionsAim);
        int frames = 0;
        // The cap of 300 only keeps a glide that never ends from hanging the test; the real limit
        // is the 120 frames below, two seconds at 60 steps a second.
        while (!weapon.setHandsPositionsAim && frames < 300) {
            Frames(1);
            ++frames;
        }
        EXPECT_LT(frames, 120) << "the transition ends";
        EXPECT_TRUE(weapon.aimTimeout);
        // Slot poses are local to the upper body, hence the transform through it before comparing
        // with the world goal.
        const Vec3 pose = aim ? weapon.Slot().RightAimPosition : weapon.Slot().RightHandPosition;
        // Where the hand was sent in the pass the glide ended, before the solved hand carried its target along.
        EXPECT_LT(Length(inventory->rightGoal - top.TransformPoint(pose)), 0.01f);
        EXPECT_LT(Length(RightHand() - inventory->rightGoal), kReach);
    }
}

TEST_F(GunHands, RunClipSwapWithAimSpeedZeroRestartsTheUpperBodyIdle) {
    Spawn(0);
    Animator& animator = *controller->GetAnimator();
    Frames(30);
    animator.Play("Idle", 1, 0.6f);
    Frames(1);
    // Proves the idle is past its middle first; otherwise the check for a time under 0.1 could
    // pass without any restart.
    ASSERT_GT(animator.GetCurrentStateInfo(1).normalizedTime, 0.5f);
    // No replacement clip is given and the last argument is 0, the case in which the idle on layer
    // 1 must start again from its beginning.
    Kit::WeaponsHelper::ReplaceRunAnimation(*controller, nullptr, 1.5f, true, 0);
    EXPECT_TRUE(animator.GetCurrentStateInfo(1).IsName("Idle"));
    EXPECT_LT(animator.GetCurrentStateInfo(1).normalizedTime, 0.1f);
}

}  // namespace
}  // namespace Wavebreak

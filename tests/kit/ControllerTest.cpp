#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/BodyPartCollider.h"
#include "kit/DamageZone.h"
#include "kit/Helper.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"
#include "kit/controller/GroundTests.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"

namespace Halvorn::Brask::Scripts {

// Declared outside the unnamed namespace, since inside it the name would mean a separate function
// local to this file.
void RegisterTestInput();

namespace {

/// Notes what the character shows on the HUD.
class HudLog : public CharacterHud {
public:
    // Texts are kept in order, so tests can read the first and the last and count them. The other
    // fields hold the latest value, and -1 means none has arrived.
    std::vector<std::string> texts;
    float fill = -1, blood = -1;
    Color color;
    bool panelHidden = false;

    void SetHealthText(std::string_view text) override { texts.emplace_back(text); }
    void SetHealthBar(float value, Color c) override {
        fill = value;
        color = c;
    }
    void SetBlood(float alpha) override { blood = alpha; }
    void DisableCharacterUI() override { panelHidden = true; }
};

/// The parameters the controller reads and writes, on one layer with one still state.
std::shared_ptr<AnimatorController> Graph() {
    auto graph = std::make_shared<AnimatorController>();
    // The tests read and set some of these by name, so a renamed parameter has to change in both
    // places.
    for (const char* name : {"OnFloor", "OnFloorForward", "Jump", "Move", "Aim", "Attack", "Pause", "Crouch", "Sprint",
                             "HasWeaponTaken", "MoveButtonHasPressed", "PressMoveAxis", "Movement in All Directions"})
        graph->parameters.push_back({name, ParameterType::Bool});
    for (const char* name : {"Horizontal", "Vertical", "Angle", "CameraAngle", "FallingHeight", "Speed Devider"})
        graph->parameters.push_back({name, ParameterType::Float});
    LayerDef layer;
    layer.name = "Base";
    layer.ikPass = true;
    StateDef idle;
    idle.name = "Idle";
    idle.motion.clip = std::make_shared<AnimationClip>("Idle", 1.0f);
    layer.states.push_back(idle);
    graph->layers.push_back(layer);
    // Compiled last, once the parameters and the layer with its state are in.
    graph->Compile();
    return graph;
}

/// A skeleton of hips, chest and head standing 0.9, 1.3 and 1.6 above the character's feet.
std::shared_ptr<Skeleton> Rig() {
    auto rig = std::make_shared<Skeleton>();
    // Offsets are relative to the parent: 0.9, then 0.9 + 0.4 = 1.3, then 1.3 + 0.3 = 1.6. The
    // order of adding gives the indices used for `bones`: 0 hips, 1 chest, 2 head.
    const int hips = rig->Add("Hips", -1, BoneLocal{{0, 0.9f, 0}}, HumanBone::Hips);
    const int chest = rig->Add("Chest", hips, BoneLocal{{0, 0.4f, 0}}, HumanBone::Chest);
    rig->Add("Head", chest, BoneLocal{{0, 0.3f, 0}}, HumanBone::Head);
    return rig;
}

// A character with a three-bone skeleton and a HUD log, standing on a floor and already set up
// when a test begins.
class ControllerTest : public testing::Test {
protected:
    void SetUp() override {
        Layers::Define(kCharacterLayer, "Character");
        Layers::Define(11, "Grass");
        Layers::Define(12, "Noise Collider");
        Layers::Define(13, "Head");
        // As in the game: a character's capsule passes through its own hit zones.
        world.IgnoreLayerCollision(kCharacterLayer, kCharacterLayer);
        RegisterTestInput();
        // The floor's top lies at y = 0 and reaches 20 to each side, so heights above it read
        // directly as y.
        Box({0, -0.5f, 0}, {40, 1, 40});
        // The HUD is not handed to the controller. It has to be in the scene before the
        // character's first frame.
        hud = &Scenes::Active().CreateObject("UI MANAGER").Add<HudLog>();
        Object& hero = Scenes::Active().CreateObject("Hero");
        hero.transform.SetPosition({0, 0.02f, 0});
        bones = rig->BuildObjects(hero);
        hero.Add<Animator>(graph, rig);
        // A virtual call, which reaches a derived fixture's version because this is SetUp; from
        // the constructor it would not.
        controller = &AddController(hero);
        controller->characterAnimatorController = graph;
        controller->BodyObjects.Hips = bones[0];
        controller->BodyObjects.TopBody = bones[1];
        controller->BodyObjects.Head = bones[2];
        controller->DirectionObject = bones[1];
        // Hips and head get a collider and a body and become hit zones. The chest gets neither,
        // and slot 1 stays untouched.
        for (int slot : {0, 2}) {
            bones[size_t(slot == 0 ? 0 : 2)]->Add<SphereCollider>(0.15f);
            bones[size_t(slot == 0 ? 0 : 2)]->Add<Rigidbody>();
            controller->BodyParts[size_t(slot)] = bones[size_t(slot == 0 ? 0 : 2)];
        }
        Frames(15);  // Set-up on the first frame, heights measured 0.1 s later.
    }

    virtual Controller& AddController(Object& hero) { return hero.Add<Controller>(); }
    BoxCollider& Box(Vec3 position, Vec3 size) {
        Object& box = Scenes::Active().CreateObject("Box");
        box.transform.SetPosition(position);
        return box.Add<BoxCollider>(size);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }
    float Y() const { return controller->GetTransform().Position().y; }
    bool OnFloor() const { return controller->GetAnimator()->GetBool("OnFloor"); }

    // Delays and rates in the tests are worked out from this step, so changing it changes what
    // their frame counts mean.
    static constexpr float kStep = 0.02f;
    static constexpr int kCharacterLayer = 9;
    // Members are built from top to bottom and destroyed in reverse, so the runtime exists before
    // the physics, animation and input and outlives them.
    Runtime runtime;
    PhysicsWorld world;
    AnimationSystem animation;
    Input input;  ///< A keyboard for the runtime made before it.
    std::shared_ptr<AnimatorController> graph = Graph();
    std::shared_ptr<Skeleton> rig = Rig();
    std::vector<Object*> bones;
    // The scene owns the objects behind these pointers; the fixture only looks at them.
    HudLog* hud = nullptr;
    Controller* controller = nullptr;
};

TEST_F(ControllerTest, SetsUpOnTheFirstFrameAndStandsOnTheFloor) {
    EXPECT_FALSE(controller->firstSceneStart);
    EXPECT_TRUE(controller->ActiveCharacter);
    EXPECT_EQ(controller->Owner().tag, "Player");
    EXPECT_NEAR(controller->defaultHeight, 0.9f, 0.05f);
    EXPECT_NEAR(controller->headHeight, 1.6f, 0.05f);
    EXPECT_FLOAT_EQ(controller->defaultGravity, PhysicsWorld::kDefaultGravity);
    EXPECT_TRUE(OnFloor());
    ASSERT_FALSE(hud->texts.empty());
    EXPECT_EQ(hud->texts.front(), "100");
    auto* zone = bones[2]->Get<BodyPartCollider>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->bodyPart, BodyPartCollider::BodyPart::Head);
    EXPECT_TRUE(bones[0]->Get<BodyPartCollider>()->checkColliders);
    // Kinematic while the character lives, so its zones follow the animation; the death test below
    // expects the opposite.
    EXPECT_TRUE(bones[0]->Get<Rigidbody>()->isKinematic);
}

TEST_F(ControllerTest, AJumpRisesToItsHeightFallsAndLandsWithTheFeetWeightBack) {
    const float ground = Y();
    controller->Jump();
    ASSERT_TRUE(controller->isJump);
    // No frame has passed yet: Jump itself takes the feet's weight away.
    EXPECT_FLOAT_EQ(controller->SmoothIKSwitch, 0);
    float top = ground;
    int frames = 0;
    // The cap of 300 frames, 6 s, turns a jump that does not land into a failed check instead of
    // an endless loop.
    for (; frames < 300 && controller->isJump; ++frames) {
        Frames(1);
        top = std::max(top, Y());
    }
    EXPECT_FALSE(controller->isJump) << "landed within " << frames << " frames";
    EXPECT_NEAR(top - ground, controller->TPSpeed.JumpHeight, 0.15f);
    EXPECT_FLOAT_EQ(controller->SmoothIKSwitch, 1);
    Frames(30);
    EXPECT_NEAR(Y(), ground, 0.02f) << "the fall goes on to the floor after the ground test has landed";
    controller->isCrouch = true;
    controller->Jump();
    EXPECT_FALSE(controller->isJump) << "no jump while crouched";
}

TEST_F(ControllerTest, ALowCeilingRefusesOrLimitsTheRise) {
    struct Case {
        float distance;  ///< Of the cast from the capsule's centre.
        bool rises;
        float height;
    };
    // 2.9 is too close to rise at all; 3.3 allows 3.3 - 1 = 2.3.
    for (const Case c : {Case{2.9f, false, 0}, Case{3.3f, true, 2.3f}}) {
        // The cast starts at the capsule's centre and is 0.1 wider than the capsule.
        const float bottom = Y() + 0.51f + 0.45f + c.distance;
        // The box is 1 high, so its centre lies 0.5 above its lower face.
        BoxCollider& ceiling = Box({0, bottom + 0.5f, 0}, {4, 1, 4});
        // Gives the physics a moment to take in the new box before Jump casts against it.
        Frames(2);
        controller->Jump();
        // A refused rise still counts as a jump. It starts without flying up and has to end by
        // landing like the other.
        EXPECT_TRUE(controller->isJump);
        EXPECT_EQ(controller->flyingUp, c.rises) << c.distance;
        if (c.rises) {
            EXPECT_NEAR(controller->newJumpHeight, c.height, 0.05f);
        }
        Frames(300);
        EXPECT_FALSE(controller->isJump) << c.distance;
        // Removed at once, or the next case's cast would meet this ceiling first.
        DestroyImmediate(ceiling.Owner());
    }
}

TEST_F(ControllerTest, ReEnablingInMidJumpEndsTheJumpAndPlantsTheFeet) {
    controller->Jump();
    Frames(5);
    // 0.1 s in, the character must still be in the air, or the rest would prove nothing.
    ASSERT_TRUE(controller->isJump);
    controller->SetEnabled(false);
    controller->SetEnabled(true);
    EXPECT_FALSE(controller->isJump);
    EXPECT_FALSE(controller->flyingUp);
    EXPECT_FLOAT_EQ(controller->SmoothIKSwitch, 1);
    EXPECT_FLOAT_EQ(controller->healthPercent, 100) << "the first health stays the bar's full mark";
    EXPECT_FALSE(Input::DeviceAdded.Empty()) << "a new gamepad reloads the bindings";
    // If enabling again had subscribed a second time, one listener would be left after this. The
    // controller pointer is dead from here on.
    DestroyImmediate(controller->Owner());
    EXPECT_TRUE(Input::DeviceAdded.Empty()) << "the one subscription goes with the character";
}

TEST_F(ControllerTest, DamageShowsOnTheHudAndDeathDropsARagdoll) {
    // 100 - 60 = 40: the bar shows 0.4, the colour is that of the band from 25 to 50, and blood
    // begins only below 30.
    controller->Damage(60, "bullet", {});
    EXPECT_FLOAT_EQ(controller->health, 40);
    EXPECT_EQ(hud->texts.back(), "40");
    EXPECT_FLOAT_EQ(hud->fill, 0.4f);
    EXPECT_FLOAT_EQ(hud->color.g, 0.54901963f);
    EXPECT_FLOAT_EQ(hud->blood, 0);
    // The damage of 1 is replaced by the health plus 50: 40 - 90 = -50. The text stops at 0 though
    // the health does not.
    controller->oneShotOneKill = true;
    controller->Damage(1, "bullet", {});
    EXPECT_FLOAT_EQ(controller->health, -50);
    EXPECT_EQ(hud->texts.back(), "0");
    EXPECT_FLOAT_EQ(hud->blood, 1);
    EXPECT_TRUE(hud->panelHidden);
    // With controller and animator off, nothing here poses the bones any more, and the bodies, no
    // longer kinematic, fall under physics.
    EXPECT_FALSE(controller->Enabled());
    EXPECT_FALSE(controller->GetAnimator()->Enabled());
    EXPECT_FALSE(bones[0]->Get<Rigidbody>()->isKinematic);
    EXPECT_FALSE(bones[2]->Get<Rigidbody>()->isKinematic);
    const size_t shown = hud->texts.size();
    controller->Damage(10, "bullet", {});
    EXPECT_EQ(hud->texts.size(), shown) << "the dead take no more damage";
}

TEST_F(ControllerTest, AFirstPersonCrouchUnderACeilingLowersTheCapsuleOnce) {
    controller->TypeOfCamera = CharacterHelper::CameraType::FirstPerson;
    // Read before the first crouch, as the reference for a single lowering.
    const float standing = controller->defaultCharacterCenter;
    controller->Crouch(true, "press");
    EXPECT_TRUE(controller->isCrouch);
    // The lower face is 2.2 above the feet, and the 0.5 is half the box's height.
    Box({0, Y() + 2.2f + 0.5f, 0}, {4, 1, 4});
    Frames(2);
    controller->Crouch(false, "press");
    EXPECT_TRUE(controller->isCrouch) << "no room to stand";
    // A repeated press while still crouched must not apply CrouchHeight a second time.
    controller->Crouch(true, "press");
    EXPECT_FLOAT_EQ(controller->defaultCharacterCenter, standing + controller->CrouchHeight);
    // The capsule's own centre is read after 1.2 s, to see that it follows the default and stays
    // there.
    Frames(60);
    EXPECT_FLOAT_EQ(controller->characterController->center.y, standing + controller->CrouchHeight);
}

/// An enemy that adds up the damage it takes.
class BurntEnemy : public AIController {
public:
    float taken = 0;
    void Damage(float damage, std::string_view, const Helper::ActorID&) override { taken += damage; }
};

TEST_F(ControllerTest, ADamageZoneBurnsTheCharacterFivePointsASecondAndAnEnemyOne) {
    // Reaches 1.5 from the origin in x and z, so the character and the enemy at (1, 1) both stand
    // inside.
    BoxCollider& zone = Box({0, 1, 0}, {3, 2, 3});
    zone.Owner().Add<DamageZone>();
    BoxCollider& body = Box({1, 0.5f, 1}, {0.4f, 0.8f, 0.4f});
    // A kinematic body takes part in the trigger contacts but is not moved by gravity or pushes.
    body.Owner().Add<Rigidbody>().isKinematic = true;
    auto& enemy = body.Owner().Add<BurntEnemy>();
    // One second, so five points for the character and one for the enemy.
    Frames(50);
    EXPECT_TRUE(zone.IsTrigger());
    EXPECT_NEAR(controller->health, 95, 0.3f);
    EXPECT_NEAR(enemy.taken, 1, 0.1f);
    controller->GetTransform().SetPosition({8, 0.02f, 0});
    // Lets the contact end before the health is noted; the second that follows must then change
    // nothing.
    Frames(5);
    const float left = controller->health;
    Frames(50);
    EXPECT_FLOAT_EQ(controller->health, left) << "outside the zone";
}

TEST_F(ControllerTest, AnEnemysContactHurtsByItsFirstAttackPerSecondOnlyForAFireAttack) {
    struct Case {
        AIHelper::AttackTypes type;
        std::string_view contact;
        float taken;
    };
    auto& enemy = Scenes::Active().CreateObject("Enemy").Add<AIController>();
    // Disabled so that its own behaviour does not run; it merely supplies the attack data.
    enemy.SetEnabled(false);
    // The attack's type decides, not the contact's name: a Melee attack takes the full 20 even as
    // "fire", and a Fire attack takes 20 * 0.02 = 0.4 a frame even as "melee".
    for (const Case& c :
         {Case{AIHelper::AttackTypes::Melee, "melee", 20}, Case{AIHelper::AttackTypes::Melee, "fire", 20},
          Case{AIHelper::AttackTypes::Fire, "fire", 20 * kStep},
          Case{AIHelper::AttackTypes::Fire, "melee", 20 * kStep}}) {
        controller->health = 100;
        enemy.Attacks = {AIHelper::EnemyAttack{}};
        enemy.Attacks[0].AttackType = c.type;
        enemy.Attacks[0].Damage = 20;
        Frames(1);
        controller->TakingDamageFromColliders(enemy.Owner(), c.contact);
        EXPECT_NEAR(100 - controller->health, c.taken, 1e-4f) << c.contact;
    }
    enemy.Attacks.clear();
    controller->TakingDamageFromColliders(enemy.Owner(), "melee");
    // The health was not reset after the last case, so the 0.4 from there is still missing.
    EXPECT_FLOAT_EQ(controller->health, 100 - 20 * kStep) << "an enemy without attacks does no harm";
}

TEST_F(ControllerTest, RandomZonePointsLieInTheRectangleOnTheGroundOrAtTheZonesHeight) {
    Object& zone = Scenes::Active().CreateObject("Zone");
    // A scale of 4 by 2 means points at most 2 from the centre in x and 1 in z.
    zone.transform.SetLocalScale({4, 1, 2});
    // The floor ends at x = 20. At 10 the points drop to its surface at 0; at 30 there is nothing
    // below and they keep the zone's height of 5.
    for (const float x : {10.0f, 30.0f}) {  // Over the floor, and beyond its edge.
        zone.transform.SetPosition({x, 5, 0});
        for (int i = 0; i < 20; ++i) {
            const Vec3 p = CharacterHelper::GetRandomPointInRectangleZone(zone.transform);
            EXPECT_LE(std::abs(p.x - x), 2);
            EXPECT_LE(std::abs(p.z), 1);
            EXPECT_NEAR(p.y, x < 20 ? 0 : 5, 1e-3f);
        }
    }
    const Vec3 ground = CharacterHelper::GetGroundPoint(controller->GetTransform(), *controller->characterController,
                                                        Helper::LayerMask());
    EXPECT_NEAR(ground.y, 0, 1e-3f);
}

/// A weapon in hand, aimed: the body-aim limits open.
class AimedWeapon : public CharacterInventory {
public:
    bool HasAnyWeapon() const override { return true; }
    bool HasActiveWeapon() const override { return true; }
};

TEST_F(ControllerTest, BodyAimTurnsTheUpperBodyTowardThePointOnlyWithAnAimedWeaponAndWithinSixtyDegrees) {
    // A child of the character, not of the chest, so turning the chest does not move the point the
    // aim is measured from.
    Object& direction = Scenes::Active().CreateObject("Direction", &controller->Owner());
    direction.transform.SetLocalPosition({0, 1.3f, 0});
    controller->DirectionObject = &direction;
    Object& look = Scenes::Active().CreateObject("Look");
    Transform& chest = bones[1]->transform;
    /// The upper body's yaw off the character's after `frames` of aiming at a point `degrees` to the right.
    const auto twistToward = [&](float degrees, int frames) {
        // The point lies 5 away, turned from the world's forward axis, which the character still
        // faces.
        look.transform.SetPosition(direction.transform.Position() + Euler(0, degrees, 0) * Vec3{0, 0, 5});
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            chest.SetLocalRotation(kIdentity);  // As the animation sets it every frame.
            controller->BodyLookAt(look.transform);
        }
        // The angle is signed, with right positive, so a turn to the left reads as -30.
        return Helper::AngleBetween(controller->GetTransform().Forward(), chest.Forward());
    };
    EXPECT_NEAR(twistToward(45, 60), 0, 0.5f) << "without a weapon the body follows the hips";
    controller->inventoryManager = &controller->Owner().Add<AimedWeapon>();
    controller->GetAnimator()->SetBool("Aim", true);
    // The limits open gradually, hence 3 s here. By the next check they are open, and 0.6 s is
    // enough.
    EXPECT_NEAR(twistToward(45, 150), 45, 0.5f);
    EXPECT_NEAR(twistToward(-30, 30), -30, 0.5f);
    EXPECT_NEAR(twistToward(80, 150), 60, 0.5f) << "held at the limit";
    EXPECT_NEAR(controller->bodyRotationUpLimit_x, controller->CameraParameters.fpXLimitMax + 30, 0.5f);
}

/// An aimed weapon whose hands take a while to leave the aim after it is released.
class SlowHands : public AimedWeapon {
public:
    bool aims = true, handsReady = true;
    int toggles = 0;
    bool ActiveWeaponAims() const override { return aims; }
    bool ActiveWeaponHandsReady() const override { return handsReady; }
    // Toggling ends the aim at once but leaves the hands unready; the test sets handsReady itself
    // to mark their return.
    void ToggleAim() override {
        ++toggles;
        aims = false;
        handsReady = false;
    }
};

/// Notes the mode switches asked of the camera rig.
class SwitchLog : public CharacterCamera {
public:
    std::vector<std::pair<CharacterHelper::CameraType, CharacterHelper::CameraType>> switches;
    void SwitchCamera(CharacterHelper::CameraType from, CharacterHelper::CameraType to) override {
        switches.emplace_back(from, to);
    }
};

TEST_F(ControllerTest, TheCameraButtonWhileAimingTowardALockedTopDownReleasesTheAimAndSwitchesOnceTheHandsAreBack) {
    using CameraType = CharacterHelper::CameraType;
    auto& hands = controller->Owner().Add<SlowHands>();
    auto& rig = Scenes::Active().CreateObject("Rig").Add<SwitchLog>();
    controller->inventoryManager = &hands;
    controller->CameraController = &rig;
    controller->TypeOfCamera = CameraType::ThirdPerson;
    controller->CameraParameters.activeFP = false;
    controller->CameraParameters.lockCamera = true;
    // 60 frames are 1.2 s.
    Frames(60);  // past the pause between mode changes
    controller->ChangeCameraType();
    EXPECT_EQ(hands.toggles, 1);
    Frames(5);
    EXPECT_TRUE(rig.switches.empty()) << "the switch waits for the hands";
    hands.handsReady = true;
    Frames(2);
    ASSERT_EQ(rig.switches.size(), 1u);
    // Both sides name the same mode, so comparing the two would not reveal that a switch was asked
    // for.
    EXPECT_EQ(rig.switches[0], std::pair(CameraType::ThirdPerson, CameraType::ThirdPerson));
    // More frames with the hands ready, in which a request left pending would log a second switch.
    Frames(5);
    EXPECT_EQ(rig.switches.size(), 1u) << "the wait ends with its switch";
}

/// An inventory with a weapon in hand whose own frame does not run, so only the character moves its hands.
class HeldWeapon : public CharacterInventory, public WeaponInventory {
public:
    // Set by the test; the empty overrides below let the controller make its calls without any
    // effect on the hands.
    Ref<WeaponController> held;
    bool PickUpTooltipEnabled() const override { return false; }
    WeaponController* CurrentWeaponController() const override { return held.Get(); }
    Object* BloodProjector() const override { return nullptr; }
    void SetCrosshair() override {}
    void SetWeaponAnimations(bool, CharacterHelper::CameraType) override {}
    void ChangeParent(std::string_view) override {}
    void TakeGrenade(bool) override {}
    void ResetFlashTimeout() override {}
};

TEST_F(ControllerTest, AJumpThatKeptTheAimTakesTheHandsOutOfItSoonAfterLanding) {
    Object& gun = Scenes::Active().CreateObject("Gun");
    // Inactive before the weapon is added, so the weapon's own frames do not move the hands.
    gun.SetActive(false);
    auto& weapon = gun.Add<WeaponController>();
    Object& right = Scenes::Active().CreateObject("Right IK", &gun);
    Object& left = Scenes::Active().CreateObject("Left IK", &gun);
    weapon.IkObjects.RightObject = &right;
    weapon.IkObjects.LeftObject = &left;
    auto& inventory = controller->Owner().Add<HeldWeapon>();
    inventory.held = &weapon;
    controller->inventoryManager = &inventory;
    // The rig has no hands, so the head bone serves as the right one.
    controller->BodyObjects.RightHand = bones[2];
    controller->Jump();
    // Set after the jump has begun, to mark it as one that kept the aim.
    weapon.aimWhileJumping = true;
    for (int frames = 0; frames < 300 && controller->isJump; ++frames) Frames(1);
    ASSERT_FALSE(controller->isJump);
    // After 0.6 s the hands are still in the aim, and after 0.8 s they are out, so the wait ends
    // between the two.
    Frames(30);
    EXPECT_TRUE(weapon.setHandsPositionsAim) << "the landing settles first";
    Frames(10);
    EXPECT_FALSE(weapon.setHandsPositionsAim);
    EXPECT_FALSE(weapon.aimWhileJumping);
    // The left target now hangs on the right one, and the right one on the chest, placed where the
    // hand is.
    EXPECT_EQ(left.Parent(), &right);
    EXPECT_EQ(right.Parent(), bones[1]);
    EXPECT_NEAR(Length(right.transform.Position() - bones[2]->transform.Position()), 0, 1e-4f);
}

/// A titan skin, whose ground test reaches five times as far.
class Titan : public Controller {
public:
    // 10 is the first of the skins that count as titans.
    int SelectedSkin() const override { return 10; }
};

// Runs the same set-up as its base with the titan in place of the plain controller.
class TitanTest : public ControllerTest {
protected:
    Controller& AddController(Object& hero) override { return hero.Add<Titan>(); }
};

TEST_F(TitanTest, FallsBackAfterAJumpThoughItsLongGroundTestStillSeesTheFloor) {
    const float ground = Y();
    controller->Jump();
    float top = ground;
    // The height is read before each step, so the first value is the one on the ground. 60 frames
    // cover 1.2 s of the rise.
    for (int i = 0; i < 60; ++i, Frames(1)) top = std::max(top, Y());
    EXPECT_GT(top, ground + 1.5f) << "risen";
    Frames(300);
    EXPECT_NEAR(Y(), ground, 0.05f) << "no hovering";
    EXPECT_FALSE(controller->isJump);
}

TEST_F(TitanTest, ABlockedTitanWalksAwayFromTheWallByItsKeys) {
    controller->TypeOfCamera = CharacterHelper::CameraType::FirstPerson;
    // The wall's near face is at z = 2 - 0.2 = 1.8, and it is 3 high, well above the titan's head.
    Box({0, 1.5f, 2}, {4, 3, 0.4f});
    // An injected key stays down until it is released, so it is held for the 2 s that follow.
    Input::InjectKey("W", true);
    Frames(100);
    Input::InjectKey("W", false);
    EXPECT_TRUE(controller->isObstacle) << "stopped by the wall";
    const float blocked = controller->GetTransform().Position().z;
    // The block must not hold back a walk away from the wall, or the titan would stay stuck to it.
    Input::InjectKey("S", true);
    Frames(50);
    Input::InjectKey("S", false);
    EXPECT_FALSE(controller->isObstacle);
    EXPECT_LT(controller->GetTransform().Position().z, blocked - 0.5f) << "walked back";
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts

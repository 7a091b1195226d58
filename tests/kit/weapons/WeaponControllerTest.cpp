#include "WeaponFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/LineRenderer.h"
#include "kit/camera/CameraPlayerHook.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"
#include "kit/multiplayer/MultiplayerHelper.h"
#include "kit/weapons/DestroyObject.h"
#include "kit/weapons/Explosion.h"
#include "kit/weapons/FlyingProjectile.h"

namespace Halvorn::Brask::Scripts::WeaponTests {
namespace {

using Kind = WeaponsHelper::TypeOfAttack;

class WeaponControllerTest : public WeaponFixture {
protected:
    /// A gun whose attack has every part an attack kind may need.
    WeaponController& Armed(Kind kind, int mode = WeaponsHelper::kSingleMode, bool gameGun = false) {
        auto attack = Bullets(10);
        attack.AttackType = kind;
        attack.currentBulletType = mode;
        attack.magazine = &Template("Magazine");
        attack.Explosion = &Template("Blast");
        WeaponController& gun = Gun(attack, gameGun);
        Object& volume = Scenes::Active().CreateObject("Volume", &gun.Owner());
        auto& box = volume.Add<BoxCollider>(Vec3{0.2f, 0.2f, 0.2f});
        box.SetTrigger(true);
        // The volume starts disabled, so finding it enabled after a call shows that the attack
        // switched it on.
        box.SetEnabled(false);
        gun.A().AttackCollider = &box;
        gun.A().attackEffects.clear();
        gun.A().currentBulletType = mode;
        // Applies the settings of the mode chosen just above, such as its scatter, to the gun;
        // setting currentBulletType alone only selects the mode.
        gun.ChangeBulletType();
        return gun;
    }
};

TEST_F(WeaponControllerTest, EachAttackKindRunsOnlyForItsInputStyle) {
    struct Case {
        Kind kind;
        int mode;
        const char* type;
        float spin;
        bool attacks;
    };
    // Bullets answer to the style matching their mode, 0 to Single and 1 to Auto. Rockets,
    // launchers, melee and hand grenades want Single, while flame wants Auto even in mode 0. The
    // two minigun rows differ in spin alone: 10 is too slow to fire and 20 is enough.
    const Case cases[] = {
        {Kind::Bullets, 0, "Single", 0, true}, {Kind::Bullets, 0, "Auto", 0, false},
        {Kind::Bullets, 1, "Auto", 0, true},   {Kind::Bullets, 1, "Single", 0, false},
        {Kind::Minigun, 1, "Auto", 10, false}, {Kind::Minigun, 1, "Auto", 20, true},
        {Kind::Rockets, 0, "Single", 0, true}, {Kind::GrenadeLauncher, 0, "Single", 0, true},
        {Kind::Rockets, 0, "Auto", 0, false},  {Kind::Melee, 0, "Single", 0, true},
        {Kind::Flame, 0, "Auto", 0, true},     {Kind::Flame, 0, "Single", 0, false},
        {Kind::Grenade, 0, "Single", 0, true}, {Kind::Grenade, 0, "Auto", 0, false},
    };
    for (const Case& c : cases) {
        WeaponController& gun = Armed(c.kind, c.mode);
        // An attack sets this timer back to 0, so it must start above 0 for the reset to be
        // visible. The value also has to satisfy the rate of attack, or a row expecting an attack
        // would fail.
        gun.rateOfAttackTimer = 1;
        gun.BarrelRotationSpeed = c.spin;
        gun.SwitchAttack(c.type);
        const bool volumeOn = gun.A().AttackCollider->Enabled();
        // Either sign counts as an attack, because a kind may show itself by switching on its
        // volume and not by resetting the timer.
        const bool attacked = gun.rateOfAttackTimer == 0 || volumeOn;
        EXPECT_EQ(attacked, c.attacks) << int(c.kind) << " mode " << c.mode << " " << c.type;
        const bool spendsRounds = c.kind == Kind::Rockets || c.kind == Kind::GrenadeLauncher;
        if (c.attacks && spendsRounds) {
            // A fresh attack holds 12 rounds, so one rocket or launched grenade leaves 11.
            EXPECT_FLOAT_EQ(gun.A().curAmmo, 11) << int(c.kind);
        }
        DestroyImmediate(gun.Owner());
        // The projectiles are not removed along with the gun, so they are cleared here to keep one
        // case's rocket or grenade out of the next.
        for (FlyingProjectile* flying : Scenes::Active().FindAllOf<FlyingProjectile>(true))
            DestroyImmediate(flying->Owner());
    }
}

TEST_F(WeaponControllerTest, TheGameGunDecidesFirstAndKitBulletsNeverSpendRounds) {
    struct Case {
        bool withGameGun;
        bool target;
        bool kitAttacks;
    };
    // Without a game gun the kit attacks on its own. With one, the game gun is asked first and the
    // kit attacks only if it reports a target; the last case still counts a game shot although the
    // kit stays idle.
    for (const Case c : {Case{false, false, true}, Case{true, true, true}, Case{true, false, false}}) {
        WeaponController& gun = Armed(Kind::Bullets, WeaponsHelper::kSingleMode, c.withGameGun);
        auto* game = gun.Owner().GetInChildren<GunLog>();
        if (game) game->target = c.target;
        gun.rateOfAttackTimer = 1;
        gun.Attack(true, "Single");
        EXPECT_EQ(gun.rateOfAttackTimer == 0, c.kitAttacks) << c.withGameGun << c.target;
        if (game) {
            EXPECT_EQ(game->shots, 1);
        }
        // Holds in all three cases, whether the kit attacked or not; unlike rockets, the kit's
        // bullets leave the magazine full.
        EXPECT_FLOAT_EQ(gun.A().curAmmo, gun.A().maxAmmo);
        DestroyImmediate(gun.Owner());
    }
}

TEST_F(WeaponControllerTest, AnAutomaticWeaponFiresAtAKitEnemyInReachThatItMayHurtAsTheViewAllows) {
    using CameraType = CharacterHelper::CameraType;
    struct Case {
        CameraType camera;
        bool aimed;
        float reach;
        bool protectedBot;
        bool fires;
    };
    // The enemy's front face is at z 4.5, so a reach of 50 covers it and 3 falls short. First
    // person fires without aiming, third person only when aimed. The last row meets every other
    // condition and is stopped only by the ban on hurting others.
    const Case cases[] = {
        {CameraType::FirstPerson, false, 50, false, true}, {CameraType::ThirdPerson, false, 50, false, false},
        {CameraType::ThirdPerson, true, 50, false, true},  {CameraType::FirstPerson, true, 3, false, false},
        {CameraType::FirstPerson, true, 50, true, false},
    };
    ProjectSettings settings;
    shooter->projectSettings = &settings;
    for (const Case& c : cases) {
        Object& root = Scenes::Active().CreateObject("Enemy");
        auto& enemy = root.Add<EnemyLog>();
        Zone(root, {0, 1.5f, 5}, {1, 1, 1}, BodyPartCollider::BodyPart::Body, 1);
        enemy.multiplayerBot = c.protectedBot;
        shooter->canKillOthers =
            c.protectedBot ? MultiplayerHelper::CanKillOthers::NoOne : MultiplayerHelper::CanKillOthers::Everyone;
        shooter->TypeOfCamera = c.camera;
        WeaponController& gun = Gun(Bullets(10));
        gun.A().autoAttack = true;
        gun.A().attackDistance = c.reach;
        gun.isAimEnabled = c.aimed;
        gun.rateOfAttackTimer = 1;
        // The enemy zone was created in this same pass, so physics must take it in before
        // CheckButtons searches for a target.
        Physics::SyncTransforms();
        gun.CheckButtons();
        EXPECT_EQ(gun.rateOfAttackTimer == 0, c.fires)
            << int(c.camera) << " aimed " << c.aimed << " reach " << c.reach << " bot " << c.protectedBot;
        DestroyImmediate(gun.Owner());
        DestroyImmediate(root);
    }
}

TEST_F(WeaponControllerTest, OnGamepadsTheHeldPadAimsUntilReleasedAndTheKeyToggles) {
    using InputActions::Action;
    ProjectSettings settings;
    settings.aimButtonInteraction = ProjectSettings::AimButtonInteraction::HoldOnGamepads;
    settings.keyboardButtonsInProjectSettings[InputActions::KeyboardSlot(Action::Aim)] = InputHelper::KeyboardCodes::Q;
    settings.gamepadButtonsInProjectSettings[InputActions::GamepadSlot(Action::Aim)] =
        InputHelper::GamepadButtons::SouthButton;
    shooter->projectSettings = &settings;
    Input input;
    Input::SetDevices(true, true, true);
    Input::InjectPadPresence(true);
    Frames(1);
    // Runs after the two slots above are filled, since it is the settings passed in here that say
    // which key and pad button mean aim.
    InputHelper::InitializeKeyboardAndMouseButtons(settings);
    InputHelper::InitializeGamepadButtons(settings);
    WeaponController& gun = Gun(Bullets(10));
    gun.CanUseAimIK = true;
    gun.isAimEnabled = false;
    // An empty pad name injects nothing and ignores the value, so the pad keeps its last state.
    // That is why the second call below still counts as holding A, and only the third releases it.
    const auto frame = [&](std::string_view pad, float value) {
        if (!pad.empty()) Input::InjectPad(pad, value);
        Frames(1);
        gun.aimTimeout = true;  // no hand transition runs here to hold the next toggle back
        gun.CheckButtons();
    };
    frame("A", 1);
    EXPECT_TRUE(gun.isAimEnabled) << "holding the pad aims";
    frame("", 0);
    EXPECT_TRUE(gun.isAimEnabled);
    frame("A", 0);
    EXPECT_FALSE(gun.isAimEnabled) << "letting it go drops that aim";
    // A full key press takes two frames, one down and one up. HoldOnGamepads does not apply to the
    // key, so the aim it starts outlives the release.
    Input::InjectKey(Key::Q, true);
    frame("", 0);
    Input::InjectKey(Key::Q, false);
    frame("", 0);
    EXPECT_TRUE(gun.isAimEnabled) << "the key's aim stays without the pad";
    // The injected presence goes through a static call and is not tied to this fixture, so it is
    // withdrawn to keep the pad out of later tests.
    Input::InjectPadPresence(false);
}

TEST_F(WeaponControllerTest, AnEmptyKitMagazineClicksOncePerPressAndBlocksTheAttack) {
    WeaponController& gun = Armed(Kind::Rockets);
    gun.A().curAmmo = 0;
    // Without this the unchanged timer below would prove little, because the rate of attack could
    // be what held the shot back.
    gun.rateOfAttackTimer = 1;
    gun.Attack(true, "Single");
    EXPECT_TRUE(gun.wasEmptyMagSoundPlayed);
    EXPECT_FLOAT_EQ(gun.rateOfAttackTimer, 1) << "nothing fired";
    // The magazine has rounds again for this second half, so canAttack is all that is left to
    // block the shot.
    gun.canAttack = false;
    gun.A().curAmmo = 5;
    gun.Attack(true, "Single");
    EXPECT_FLOAT_EQ(gun.rateOfAttackTimer, 1) << "not before the take has finished";
}

TEST_F(WeaponControllerTest, AReloadRefillsFromTheReserveJustBeforeItEnds) {
    struct Case {
        float reserve;
        float magazine, left;
    };
    // With 3 rounds left, a magazine of 12 lacks 9. A reserve of 24 gives them and keeps 15; a
    // reserve of 5 gives all it has, for 3 + 5 = 8 and none left.
    for (const Case c : {Case{24, 12, 15}, Case{5, 8, 0}}) {
        WeaponController& gun = Armed(Kind::Rockets);
        gun.isAimEnabled = false;
        gun.A().curAmmo = 3;
        gun.A().inventoryAmmo = c.reserve;
        gun.Reload(1);
        EXPECT_TRUE(gun.isReloadEnabled);
        // 34 frames are about 0.68 s and two more make 0.72 s, so the refill is caught between
        // them on either side of 0.7 s.
        Frames(34);
        EXPECT_FLOAT_EQ(gun.A().curAmmo, 3) << "not before 0.7 s";
        Frames(2);
        EXPECT_FLOAT_EQ(gun.A().curAmmo, c.magazine);
        EXPECT_FLOAT_EQ(gun.A().inventoryAmmo, c.left);
        EXPECT_FALSE(gun.isReloadEnabled);
        DestroyImmediate(gun.Owner());
    }
}

TEST_F(WeaponControllerTest, ASecondPressOrPuttingTheWeaponAwayCancelsTheReload) {
    WeaponController& gun = Armed(Kind::Rockets);
    InventoryLog& inventory = Inventory(gun);
    gun.isAimEnabled = false;
    gun.A().curAmmo = 3;
    gun.Reload(1);
    // 10 frames are about 0.2 s, so the reload is under way but its refill has not come yet when
    // the second call cancels it.
    Frames(10);
    gun.Reload(1);
    EXPECT_FALSE(gun.isReloadEnabled);
    EXPECT_TRUE(gun.canceledReload);
    ASSERT_EQ(inventory.parents.size(), 1u);
    EXPECT_EQ(inventory.parents[0], "rightAndPlace") << "the magazine goes back into the weapon";

    gun.Reload(1);
    Frames(10);
    // Switching the object off must clear both reload flags. If one stayed set after the weapon is
    // drawn again, the later reload could be taken for a second press or not start.
    gun.Owner().SetActive(false);
    gun.Owner().SetActive(true);
    EXPECT_FALSE(gun.isReloadEnabled);
    EXPECT_FALSE(gun.reloadProcessHasBeenStarted);
    // About 1.2 s, well beyond the 0.7 s a refill needs, so a refill still pending from the
    // cancelled reload would show up here.
    Frames(60);
    EXPECT_FLOAT_EQ(gun.A().curAmmo, 3) << "a cancelled reload refills nothing";
    gun.Reload(1);
    Frames(40);
    EXPECT_FLOAT_EQ(gun.A().curAmmo, 12) << "and the next one works";
}

TEST_F(WeaponControllerTest, WithAGameGunTheReloadKeyAsksTheGameGun) {
    WeaponController& gun = Armed(Kind::Bullets, WeaponsHelper::kSingleMode, true);
    auto& game = *gun.Owner().GetInChildren<GunLog>();
    gun.isAimEnabled = false;
    // The game gun only logs the request and does not call back, so the kit's own reload must
    // still be unstarted afterwards.
    gun.ReloadButton();
    EXPECT_EQ(game.reloads, 1);
    EXPECT_FALSE(gun.reloadProcessHasBeenStarted) << "the game gun drives the kit's reload itself";
    // Removing the game gun from the same weapon shows that its presence is decided at each press
    // and not fixed when the weapon is set up.
    DestroyImmediate(game.Owner());
    gun.ReloadButton();
    EXPECT_TRUE(gun.reloadProcessHasBeenStarted) << "without one the kit reloads on its own";
}

TEST_F(WeaponControllerTest, ModesToggleAndAimDividesTheScatter) {
    auto attack = Bullets(10);
    // The two modes get different scatter and damage so that each switch shows in the numbers.
    // Aiming divides the scatter by 3: 0.06 becomes 0.02 in automatic mode and 0.03 becomes 0.01
    // in single mode.
    attack.BulletsSettings[0].bulletsScatterX = 0.03f;
    attack.BulletsSettings[1].bulletsScatterX = 0.06f;
    attack.BulletsSettings[1].weapon_damage = 7;
    WeaponController& gun = Gun(attack);
    gun.isAimEnabled = false;
    gun.ChangeBulletType();
    EXPECT_FLOAT_EQ(gun.currentBulletsScatter.x, 0.03f);
    gun.ChangeAttack();
    EXPECT_EQ(gun.A().currentBulletType, WeaponsHelper::kAutoMode);
    EXPECT_EQ(gun.A().weapon_damage, 7);
    EXPECT_FLOAT_EQ(gun.currentBulletsScatter.x, 0.06f);
    gun.CanUseAimIK = true;
    gun.Aim(false, false, false);
    EXPECT_TRUE(gun.isAimEnabled);
    EXPECT_FLOAT_EQ(gun.currentBulletsScatter.x, 0.02f);
    // Switching while aimed must start from the new mode's own scatter; dividing the already aimed
    // 0.02 again would give a wrong value.
    gun.ChangeAttack();
    EXPECT_EQ(gun.A().currentBulletType, WeaponsHelper::kSingleMode) << "one attack with two modes toggles";
    EXPECT_FLOAT_EQ(gun.currentBulletsScatter.x, 0.01f) << "the new mode's scatter, aimed";
}

/// The game's hero, found by the weapon however deep and hidden it lies; it counts the hides of its follow camera.
class FollowCameraLog : public CameraPlayerHook {
public:
    int hides = 0;
    Object* EnemyObjInCrosshair() const override { return nullptr; }
    void ClearEnemyInCrosshair() override {}
    void FollowWithVirtualCamera(Transform&) override {}
    void HideVirtualCamera() override { ++hides; }
};

TEST_F(WeaponControllerTest, LeavingAimHidesTheGamesFollowCamera) {
    Object& hero = Scenes::Active().CreateObject("Hero");
    auto& player = Scenes::Active().CreateObject("Body", &hero).Add<FollowCameraLog>();
    // Hidden before the gun exists, so the weapon has to find the hook on a child of an inactive
    // root.
    hero.SetActive(false);
    WeaponController& gun = Gun(Bullets(10));
    gun.CanUseAimIK = true;
    gun.isAimEnabled = false;
    gun.Aim(false, false, false);
    ASSERT_TRUE(gun.isAimEnabled);
    EXPECT_EQ(player.hides, 0) << "entering aim leaves it to the game";
    // Entering aim holds the next toggle back until a hand transition ends, and none runs here, so
    // the flag is set by hand to let the second call leave aim.
    gun.aimTimeout = true;
    gun.Aim(false, false, false);
    ASSERT_FALSE(gun.isAimEnabled);
    EXPECT_EQ(player.hides, 1);
}

TEST_F(WeaponControllerTest, AThrownGrenadeFliesAsAProjectileCopyAndTheHeldOneHides) {
    WeaponController& gun = Armed(Kind::Grenade);
    InventoryLog& inventory = Inventory(gun);
    // Read before the throw so that the test compares against whatever the gun was given, without
    // assuming a count.
    const float carried = gun.A().curAmmo;
    gun.rateOfAttackTimer = 1;
    gun.SwitchAttack("Single");
    Frames(2);
    EXPECT_FALSE(gun.Owner().ActiveSelf());
    EXPECT_FALSE(gun.canDrawGrenadesPath);
    EXPECT_FLOAT_EQ(gun.A().curAmmo, carried - 1);
    EXPECT_EQ(inventory.grenadesTaken, 1);
    const auto flying = Scenes::Active().FindAllOf<FlyingProjectile>();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_TRUE(flying[0]->isGrenade);
    EXPECT_EQ(flying[0]->Owner().Get<WeaponController>(), nullptr) << "the copy is no carried weapon";
    // The copy has to be a root: as a child of the held weapon it would be deactivated together
    // with it.
    EXPECT_EQ(flying[0]->Owner().Parent(), nullptr);
    EXPECT_NEAR(flying[0]->m_CurrentVelocity.z, gun.A().flightSpeed, 0.5f) << "thrown along the first-person camera";
    EXPECT_GT(flying[0]->GetTransform().Position().z, 0) << "and on its way";
}

TEST_F(WeaponControllerTest, AThrownImpactGrenadeLandsAndExplodesOnce) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    // The throw follows the camera, so tilting it 30 degrees about x changes the direction from
    // the level throw of the test before.
    shooter->thisCamera->transform.SetRotation(Euler({30, 0, 0}));
    WeaponController& gun = Armed(Kind::Grenade);
    Inventory(gun);
    gun.GetTransform().SetPosition({0, 1.5f, 0.3f});
    // The collider and body are put on the held weapon because the projectile is made as a copy of
    // it.
    gun.Owner().Add<BoxCollider>(Vec3{0.1f, 0.1f, 0.1f}).SetTrigger(true);
    auto& body = gun.Owner().Add<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    gun.A().flightSpeed = 6;
    gun.A().weapon_damage = 30;
    gun.rateOfAttackTimer = 1;
    gun.SwitchAttack("Single");
    Frames(2);
    ASSERT_EQ(Scenes::Active().FindAllOf<FlyingProjectile>().size(), 1u);
    size_t blasts = 0;
    // Stops at the first frame with a blast, or after 250 frames, about 5 s. A grenade that never
    // explodes then fails the check below with 0.
    for (int i = 0; i < 250 && blasts == 0; ++i) {
        Frames(1);
        blasts = Scenes::Active().FindAllOf<Explosion>().size();
    }
    EXPECT_EQ(blasts, 1u) << "it explodes on touching the floor, with no fuse";
    EXPECT_TRUE(Scenes::Active().FindAllOf<FlyingProjectile>().empty());
    // Ten more frames give a second explosion time to appear; the count would then be 2.
    Frames(10);
    EXPECT_EQ(Scenes::Active().FindAllOf<Explosion>().size(), 1u) << "and only once";
}

TEST_F(WeaponControllerTest, AShotLeavesAMuzzleFlashThatFadesAndGoesAfterASecond) {
    auto attack = Bullets(10);
    Object& flash = Template("Flash");
    flash.Add<LineRenderer>().SetPositions({{0, 0, 0}, {0, 0, 0.3f}});
    attack.MuzzleFlash = &flash;
    WeaponController& gun = Gun(attack);
    gun.rateOfAttackTimer = 1;
    gun.BulletAttack();
    auto* line = gun.Owner().GetInChildren<DestroyObject>()->Get<LineRenderer>();
    ASSERT_NE(line, nullptr);
    // 45 frames are about 0.9 s, when the flash must still exist but be nearly clear. Ten more
    // make 1.1 s, past its one second of life.
    Frames(45);
    EXPECT_LT(line->StartColor().a, 0.05f) << "almost transparent near its end";
    Frames(10);
    EXPECT_EQ(gun.Owner().GetInChildren<DestroyObject>(), nullptr);
}

TEST_F(WeaponControllerTest, ALinkedCopyGoesIntoTheRightHandFullAndEnabled) {
    Object& hand = Scenes::Active().CreateObject("RightHand", &shooter->Owner());
    shooter->BodyObjects.RightHand = &hand;
    Object& original = Template("Grenade");
    original.Add<WeaponController>();
    Object& copy = Scenes::Active().CreateObject("Copy");
    auto& weapon = copy.Add<WeaponController>();
    // Disabled and with an empty magazine, so that the enabled state and the 3 rounds checked
    // below can only come from SetWeaponController.
    weapon.SetEnabled(false);
    weapon.Attacks[0].AttackType = Kind::Grenade;
    weapon.Attacks[0].curAmmo = 0;
    weapon.Attacks[0].inventoryAmmo = 3;
    auto& inventory = shooter->Owner().Add<InventoryLog>();
    WeaponsHelper::SetWeaponController(copy, original, &inventory, *shooter);
    EXPECT_EQ(copy.Parent(), &hand);
    EXPECT_FLOAT_EQ(weapon.A().curAmmo, 3) << "a hand grenade is filled from the grenades carried";
    // The copy points back to the controller on the template, which is why the template needs a
    // WeaponController of its own.
    EXPECT_EQ(weapon.OriginalScript.Get(), original.Get<WeaponController>());
    EXPECT_EQ(weapon.Controller.Get(), shooter);
    EXPECT_TRUE(weapon.Enabled());
}

TEST(WeaponRules, AFreshAttackIsAWorkingSingleShotBulletAttack) {
    // Built with no fixture or scene: these defaults have to hold for an attack that nobody has
    // configured, and other tests here rely on them, such as the 12 rounds.
    const WeaponsHelper::Attack attack;
    EXPECT_EQ(attack.AttackType, Kind::Bullets);
    EXPECT_EQ(attack.shootingMethod, WeaponsHelper::ShootingMethod::Raycast);
    EXPECT_EQ(attack.currentBulletType, 0);
    EXPECT_FLOAT_EQ(attack.RateOfAttack, 0.5f);
    EXPECT_EQ(attack.weapon_damage, 10);
    EXPECT_FLOAT_EQ(attack.curAmmo, 12);
    EXPECT_FLOAT_EQ(attack.inventoryAmmo, 24);
    EXPECT_EQ(attack.ammoName, "gun");
    EXPECT_EQ(attack.tpCrouchAttacks.size(), 1u);
    EXPECT_EQ(attack.tdAttacks.size(), 2u);
    // Pins the number behind the enumerator, so inserting or reordering kinds before it fails
    // here.
    EXPECT_EQ(static_cast<int>(Kind::Grenade), 5);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts::WeaponTests

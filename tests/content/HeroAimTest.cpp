/*
 * Plays a spawned hero with camera, HUD and pistol frame by frame, and checks what aiming does:
 * which object becomes the target, when the gun fires, where the crosshair goes and what the
 * camera draws. `SetUp` leaves the hero aiming with the muzzle on the camera's centre ray, and the
 * tests then place boxes along that ray. A change to the scene shows only after `Frames` has run
 * the runtime, and a moved collider needs `Physics::SyncTransforms` first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HeroTestScene.h"

#include "content/hud/Hud.h"
#include "content/levels/FollowCamera.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiRect.h"
#include "kit/camera/CameraController.h"
#include "kit/hud/UIManager.h"
#include "kit/weapons/WeaponController.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "world/Finish.h"
#include "world/enemies/IDamagable.h"
#include "world/guns/Weapon.h"
#include "world/player/BossTargets.h"
#include "world/player/Player.h"
#include "world/player/VirtualCamera.h"

namespace Wavebreak {
namespace {

using namespace Engine;
using Halvorn::Brask::Scripts::WeaponController;

constexpr float kStep = 1.0f / 60;

/// Notes every hit it takes; a shield, when it has one, holds while `shielded`.
class Target : public Component, public IDamagable {
public:
    // One entry for each hit, so the size counts the shots and the values give their damage.
    std::vector<int> hits;
    void GetDamage(int damage) override { hits.push_back(damage); }
};

// Records hits like its base and also answers as a shielded boss; it starts with the shield up,
// and a test drops it by clearing the flag.
class ShieldedTarget : public Target, public ShieldedBoss {
public:
    bool shielded = true;
    bool Shielded() const override { return shielded; }
};

/// The spawned first hero with its camera and the level HUD, holding an aimed pistol whose muzzle stands just
/// ahead of the hero, on the line of the camera's centre.
class HeroAim : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&store);
        // The profile and run totals are not part of the fixture, so they are cleared on both
        // sides of a test to keep one test's state out of the next.
        PlayerUpdate::ClearProfile();
        Finish::ResetRunTotals();
        BuildHeroFloor(world, 400);
        RegisterHud();
        Scene& scene = Scenes::Active();
        hud = AddLevelHud(scene).Get<Halvorn::Brask::Scripts::UIManager>();
        follow = &LevelBuild::AddFollowCamera(scene);
        Object& body = SpawnHero(scene, 0, {0, 0.02f, 0});
        auto& controller = AddHeroController(body);
        rig = &AttachHeroCamera(body, controller, false);
        hero = &body.Add<Player>();
        weapon = &Pistol(scene);
        // Half a second for the hero, spawned slightly above the floor, to settle before it takes
        // the gun.
        Frames(30);
        weapon->Take(*hero);
        hero->WeaponInHands = weapon;
        weapon->Controller()->isAimEnabled = true;
        // Aiming changes the view, so these frames run before the muzzle is lined up with it.
        Frames(2);
        PlaceMuzzleOnTheView();
    }
    void TearDown() override {
        // `store` dies with the fixture, so it must be uninstalled here or the installed pointer
        // would dangle.
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
        Finish::ResetRunTotals();
    }

    Weapon& Pistol(Scene& scene) {
        Object& kit = scene.CreateObject("Pistol");
        // The kit is inactive while it is put together, so that its components come alive with the
        // muzzle, body and barrel in place.
        kit.SetActive(false);
        muzzle = &scene.CreateObject("Muzzle", &kit);
        auto& controller = kit.Add<WeaponController>();
        controller.Attacks[0].AttackSpawnPoint = muzzle;
        controller.SetEnabled(false);
        Object& model = scene.CreateObject("Model", &kit);
        model.Add<Rigidbody>().isKinematic = true;
        Object& barrel = scene.CreateObject("Barrel", &model);
        barrel.Add<MeshRenderer>();
        Weapon& gun = model.Add<Weapon>();
        kit.SetActive(true);
        return gun;
    }
    /// The muzzle a metre along the camera's centre ray from the camera, so that both rays agree.
    void PlaceMuzzleOnTheView() {
        const Ray centre = View().ScreenPointToRay({Screen::Width() / 2.0f, Screen::Height() / 2.0f});
        // The muzzle is placed three metres from the camera, and `along` keeps the ray's direction
        // for `Ahead`. If the view turns later, `along` does not follow it.
        muzzle->transform.SetPosition(centre.origin + centre.direction * 3.0f);
        along = centre.direction;
    }
    /// A box of `size` whose near face lies `distance` metres ahead of the muzzle along the view.
    Object& Ahead(const char* name, float distance, Vec3 size) {
        Object& box = Scenes::Active().CreateObject(name);
        // The position is the box's centre, hence the half depth: an enemy at 12, one metre deep,
        // is centred at 12.5 so that its near face lies at 12.
        box.transform.SetPosition(muzzle->transform.Position() + along * (distance + size.z / 2));
        box.transform.SetRotation(LookRotation(along));
        box.Add<BoxCollider>(size);
        Physics::SyncTransforms();
        return box;
    }
    Target& Enemy(float distance, int layer = 0) {
        Object& box = Ahead("Enemy", distance, {3, 3, 1});
        box.tag = "Enemy";
        box.layer = layer;
        return box.Add<Target>();
    }
    Camera& View() const { return *rig->Camera; }
    Vec2 Crosshair() const { return hud->CharacterUI.crosshairMainObject->ScreenPosition(); }
    static Vec2 Centre() { return {Screen::Width() / 2.0f, Screen::Height() / 2.0f}; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }

    // The runtime comes first because members are built in this order and destroyed in reverse: it
    // exists before the world and the animation system and outlives them.
    Runtime runtime;
    PhysicsWorld world;
    AnimationSystem animation;
    MemoryPreferences store;
    Halvorn::Brask::Scripts::UIManager* hud = nullptr;
    Halvorn::Brask::Scripts::CameraController* rig = nullptr;
    Player* hero = nullptr;
    Weapon* weapon = nullptr;
    Object* muzzle = nullptr;
    Object* follow = nullptr;
    Vec3 along{0, 0, 1};
};

TEST_F(HeroAim, AnAimedEnemyIsTargetedAndShotWithoutAnyAttackInput) {
    Target& enemy = Enemy(12);
    // A single frame must both find the target and fire, which is why exactly one hit is expected.
    Frames(1);
    EXPECT_EQ(hero->EnemyObjInCrosshair(), &enemy.Owner());
    ASSERT_EQ(enemy.hits.size(), 1u);
    EXPECT_EQ(enemy.hits[0], weapon->damage);
    // The rig hands the view to the follow camera, which frames the enemy.
    Frames(2);
    EXPECT_TRUE(follow->ActiveSelf());
    const Vec3 toEnemy = Normalized(enemy.Owner().transform.Position() - View().GetTransform().Position());
    // A dot product above 0.99 allows about 8 degrees between the view and the enemy.
    EXPECT_GT(Dot(View().GetTransform().Forward(), toEnemy), 0.99f);
    // Kept while the follow camera is in use, to show below that the view has left this lens.
    const float lens = follow->Get<VirtualCamera>()->fieldOfView;
    EXPECT_FLOAT_EQ(View().fieldOfView, lens);
    weapon->Controller()->isAimEnabled = false;
    Frames(1);
    EXPECT_EQ(hero->EnemyObjInCrosshair(), nullptr) << "the target lasts only while aiming";
    EXPECT_FALSE(follow->ActiveSelf());
    EXPECT_NE(View().fieldOfView, lens) << "the rig has its own lens back";
}

TEST_F(HeroAim, TheCrosshairFollowsNearWallsAndReturnsToTheCentreBeyond) {
    Object& wall = Ahead("Wall", 40, {30, 30, 1});
    Frames(3);
    // Projected after the frames have run, through the same view that placed the crosshair; 40 is
    // the distance of the wall's near face.
    const Vec3 onWall = View().WorldToScreenPoint(muzzle->transform.Position() + along * 40.0f);
    EXPECT_NEAR(Crosshair().x, onWall.x, 3);
    EXPECT_NEAR(Crosshair().y, onWall.y, 3);
    EXPECT_EQ(hero->EnemyObjInCrosshair(), nullptr);
    // This sets the centre of a wall one metre deep, so its near face is now 80 metres from the
    // muzzle, too far to draw the crosshair off the centre.
    wall.transform.SetPosition(muzzle->transform.Position() + along * 80.5f);
    Physics::SyncTransforms();
    Frames(3);
    EXPECT_NEAR(Crosshair().x, Centre().x, 1);
    EXPECT_NEAR(Crosshair().y, Centre().y, 1);
}

TEST_F(HeroAim, BossesAreTargetsOnlyInTheirFightAndAShieldedOneNever) {
    Target& boss = Enemy(12, BossTargets::kBossLayer);
    // The same box that is shot at once on the default layer must be ignored here, as no boss
    // fight is on.
    Frames(2);
    EXPECT_EQ(hero->EnemyObjInCrosshair(), nullptr);
    EXPECT_TRUE(boss.hits.empty());
    Finish::SetIsBossActived(true);
    Frames(1);
    EXPECT_EQ(boss.hits.size(), 1u);

    auto& shield = boss.Owner().Add<ShieldedTarget>();
    // This removes the plain component and not the object, which keeps its collider and tag.
    // `boss` must not be used from here on; the new component was added through it first.
    Destroy(boss);
    // Waits out the pause between shots, so that the shield and not the fire rate holds the gun
    // back. A `fireRate` of 0.5 gives about 32 frames.
    Frames(static_cast<int>(weapon->fireRate / kStep) + 2);
    EXPECT_EQ(hero->EnemyObjInCrosshair(), nullptr) << "the shield holds, also in the fight";
    shield.shielded = false;
    Frames(1);
    // One hit in total also shows that none landed while the shield was up.
    EXPECT_EQ(shield.hits.size(), 1u);
}

TEST_F(HeroAim, ATitanAimsWithItsBodyAndGunHiddenUntilItStops) {
    hero->isTitan = true;
    const uint32_t character = Layers::Mask({"Character"});
    // The barrel is the only child of the object that carries the weapon.
    auto* barrel = weapon->Owner().Child(0).Get<MeshRenderer>();
    Frames(1);
    // The camera skips layers whose bit is missing from its mask, so a zero here means the hero's
    // body is not drawn.
    EXPECT_EQ(Camera::Main()->cullingMask & character, 0u);
    EXPECT_FALSE(barrel->Enabled());
    weapon->Controller()->isAimEnabled = false;
    // Aiming ends and invisibility begins before the same frame, so the view passes from one to
    // the other without being restored between them.
    hero->SetIsInInvis(true);
    Frames(1);
    EXPECT_EQ(Camera::Main()->cullingMask & character, 0u) << "the invisibility perk owns the view meanwhile";
    hero->SetIsInInvis(false);
    Frames(1);
    EXPECT_EQ(Camera::Main()->cullingMask & character, character);
    EXPECT_TRUE(barrel->Enabled());
}

TEST_F(HeroAim, ABossIntroKeepsATitansViewWhileItHoldsTheControls) {
    hero->isTitan = true;
    const uint32_t character = Layers::Mask({"Character"});
    weapon->Controller()->isAimEnabled = false;
    // With its gun lowered, as the intro leaves it, and with no gun at all.
    for (const bool armed : {true, false}) {
        SCOPED_TRACE(armed ? "armed" : "unarmed");
        if (!armed) hero->WeaponInHands = nullptr;
        // A disabled controller stands for the intro holding the controls.
        hero->Controller->SetEnabled(false);
        hero->TitanAimEnable();
        // Several frames, because the hero's own update could undo the hidden view on any of them,
        // with the gun lowered or absent.
        Frames(3);
        EXPECT_EQ(Camera::Main()->cullingMask & character, 0u);
        // Giving the controls back restores the view within one frame, which also leaves the
        // second pass a clean start.
        hero->Controller->SetEnabled(true);
        Frames(1);
        EXPECT_EQ(Camera::Main()->cullingMask & character, character);
    }
}

}  // namespace
}  // namespace Wavebreak

/*
 * Puts one pistol through firing, reloading and perk mode in a stepped world. The set-up has the
 * hero take the weapon, and a shot then needs a target, which Aim hands to the hero. Damage that
 * gets through lands in the enemy's log, while rounds move between the magazine and the hero's
 * reserve. Cool-downs and reloads run on game time, so a test that depends on their end calls
 * Seconds before it looks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GunFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "world/enemies/IDamagable.h"

namespace Wavebreak {
namespace {

/// Notes every hit it takes.
class DamageLog : public Component, public IDamagable {
public:
    // One entry a hit, in order, so the size counts the hits and the values tell their damage.
    std::vector<int> hits;
    void GetDamage(int damage) override { hits.push_back(damage); }
};

/// A holder with a pistol in hand whose muzzle stands at (0, 1.5, 0.5), and an enemy ten metres ahead of it.
class WeaponShoot : public GunTests::GunWorld {
protected:
    void SetUp() override {
        GunWorld::SetUp();
        holder = &Scenes::Active().CreateObject("Hero").Add<Player>();
        weapon = &Gun({0, 0, 0});
        Object& target = Scenes::Active().CreateObject("Enemy");
        target.tag = "Enemy";
        target.transform.SetPosition({0, 0.6f, 10});
        // Centred 0.9 above the object's 0.6 and 1.8 tall, the capsule spans y 0.6 to 2.4, so a
        // level shot from the muzzle at y 1.5 meets its middle.
        target.Add<CapsuleCollider>(0.4f, 1.8f, Axis::Y, Vec3{0, 0.9f, 0});
        enemy = &target.Add<DamageLog>();
        Frames(1);
        weapon->Take(*holder);
        holder->WeaponInHands = weapon;
        // The weapon is taken after the last step, so any transform that moved since then is
        // passed to the physics here.
        Physics::SyncTransforms();
    }
    // The target does not last: a hero that is not aiming loses it as time passes, so a test that
    // has waited must aim again.
    void Aim() { holder->SetEnemyObjInCrosshair(&enemy->Owner()); }

    Player* holder = nullptr;
    Weapon* weapon = nullptr;
    DamageLog* enemy = nullptr;
};

TEST_F(WeaponShoot, StartsWithAFullMagazineOfDrawnFigures) {
    // The figures are drawn at random, so the size is held to its range, ends included, and the
    // ammunition to the size itself.
    EXPECT_GE(weapon->magazineSize, 8);
    EXPECT_LE(weapon->magazineSize, 16);
    EXPECT_EQ(weapon->currentAmmo, weapon->magazineSize);
    EXPECT_EQ(weapon->state, Weapon::State::InHands);
    EXPECT_EQ(weapon->MoveAnimIndex(), 2);
}

TEST_F(WeaponShoot, AShotAtTheTargetHitsItSpendsARoundAndWaitsItsInterval) {
    Aim();
    // A trigger on the way, such as loot, lets the shot through.
    Object& loot = Scenes::Active().CreateObject("Loot");
    loot.transform.SetPosition({0, 1.5f, 5});
    // The box covers x -1 to 1, y 0.5 to 2.5 and z 4.75 to 5.25, right across the line from the
    // muzzle to the enemy.
    loot.Add<BoxCollider>(Vec3{2, 2, 0.5f}).SetTrigger(true);
    Physics::SyncTransforms();
    const int full = weapon->currentAmmo;
    EXPECT_TRUE(weapon->Shoot());
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_EQ(enemy->hits[0], weapon->damage);
    EXPECT_EQ(weapon->currentAmmo, full - 1);
    // The result tells whether there was a target, not whether a round left: this second call
    // returns true while the log stays at one hit.
    EXPECT_TRUE(weapon->Shoot()) << "a cool-down is still an attempt at a target";
    EXPECT_EQ(enemy->hits.size(), 1u);
    // One step beyond the interval, so rounding in the summed steps cannot leave the wait just
    // short.
    Seconds(weapon->fireRate + kStep);
    EXPECT_TRUE(weapon->canFire);
}

TEST_F(WeaponShoot, WithoutATargetNothingHappensAndTheKitIsToldSo) {
    const int full = weapon->currentAmmo;
    EXPECT_FALSE(weapon->Shoot());
    EXPECT_TRUE(enemy->hits.empty());
    EXPECT_EQ(weapon->currentAmmo, full);
    EXPECT_TRUE(weapon->canFire);
    // With both the target and the rounds missing, the answer is still false, whereas an empty gun
    // with a target answers true.
    weapon->currentAmmo = 0;
    EXPECT_FALSE(weapon->Shoot()) << "an empty magazine aimed at nothing is still no target";
}

TEST_F(WeaponShoot, ReloadTakesWhatTheReserveHasAndFillsAtTheEnd) {
    weapon->magazineSize = 8;
    weapon->currentAmmo = 3;
    weapon->reloadTime = 1;
    // Five places are free but two rounds are in reserve, so the magazine must go from 3 to 5 and
    // not to 8.
    holder->Ammo(WeaponType::Pistol) = 2;
    weapon->Reload();
    EXPECT_TRUE(weapon->IsReloading());
    EXPECT_EQ(holder->Ammo(WeaponType::Pistol), 0) << "the rounds leave the reserve at once";
    EXPECT_EQ(weapon->currentAmmo, 3);
    Seconds(1.1f);
    EXPECT_EQ(weapon->currentAmmo, 5);
    EXPECT_FALSE(weapon->IsReloading());
    // The magazine holds 5 of 8, so a full magazine cannot be what refuses this second reload.
    weapon->Reload();
    EXPECT_FALSE(weapon->IsReloading()) << "nothing left in reserve";
}

TEST_F(WeaponShoot, TheLastRoundStartsAReloadAndAnEmptyGunClicksOncePerInterval) {
    Aim();
    weapon->currentAmmo = 1;
    holder->Ammo(WeaponType::Pistol) = 5;
    // Spending the last round begins the reload by itself, as no call to Reload is made here.
    weapon->Shoot();
    EXPECT_TRUE(weapon->IsReloading());
    // The reload is broken off and both stores are emptied, so no round can come back before the
    // empty click is tried.
    weapon->TurnOffReload();
    holder->Ammo(WeaponType::Pistol) = 0;
    weapon->currentAmmo = 0;
    // The last shot's interval must be over first, since a call during the cool-down also returns
    // true and would hide the click.
    Seconds(weapon->fireRate + kStep);
    EXPECT_EQ(holder->EnemyObjInCrosshair(), nullptr) << "the hero does not aim, so the target went";
    Aim();
    EXPECT_TRUE(weapon->Shoot());
    EXPECT_FALSE(weapon->canFire) << "the empty click starts the interval";
    EXPECT_EQ(enemy->hits.size(), 1u);
}

TEST_F(WeaponShoot, PerkModeSpendsNothingAndRestoresTheIntervalExactly) {
    Aim();
    const float interval = weapon->fireRate;
    const int full = weapon->currentAmmo;
    weapon->CamerawomanPerk(true);
    EXPECT_FLOAT_EQ(weapon->fireRate, interval / 2);
    EXPECT_TRUE(holder->godMod) << "the endless marker makes the hero invulnerable";
    weapon->Shoot();
    EXPECT_EQ(weapon->currentAmmo, full);
    weapon->CamerawomanPerk(false);
    // Compared for exact equality, unlike the halved value above, so even a rounding error left by
    // the perk would fail.
    EXPECT_EQ(weapon->fireRate, interval);
    EXPECT_FALSE(holder->godMod);
}

}  // namespace
}  // namespace Wavebreak

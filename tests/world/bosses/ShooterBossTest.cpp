#include <functional>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "world/bosses/CamouflageLeet.h"
#include "world/bosses/GiantGMan.h"
#include "world/bosses/GlimmoProjectileScript.h"
#include "world/bosses/ParticleCol.h"
#include "world/bosses/Skull.h"
#include "world/enemies/EnemyFixture.h"
#include "world/player/Player.h"

namespace Wavebreak::EnemyTests {
namespace {

/// A particle system with a damage component under `root`, as a boss's beam or turret.
ParticleSystem& Gun(Object& root, const char* name, bool withDamage = true) {
    Object& gun = root.OwnerScene().CreateObject(name, &root);
    gun.transform.SetLocalPosition({0, 2, 0});
    ParticleSystem& system = gun.Add<ParticleSystem>();
    system.main.playOnAwake = false;
    if (withDamage) gun.Add<ParticleCol>();
    return system;
}

Template SkullTemplate() {
    return {"Skull", [](Object& root) {
                root.Add<CapsuleCollider>(0.8f, 3, Axis::Y, Vec3{0, 1.5f, 0});
                Skull& skull = root.Add<Skull>();
                skull._spawnPoint = &root.OwnerScene().CreateObject("Eyes", &root);
                skull._spawnPoint->transform.SetLocalPosition({0, 2.5f, 1});
                skull._particleObj = {"Eye Shot", [](Object& shot) {
                                          Rigidbody& body = shot.Add<Rigidbody>();
                                          body.useGravity = false;
                                          shot.Add<GlimmoProjectileScript>().colliderRadius = 0.2f;
                                      }};
            }};
}

Template GManTemplate(bool gunDamage) {
    return {"GMan", [gunDamage](Object& root) {
                GiantGMan& boss = root.Add<GiantGMan>();
                boss._leftParticle = &Gun(root, "Left Eye");
                boss._rightParticle = &Gun(root, "Right Eye");
                boss._leftGunParticle = &Gun(root, "Left Gun", gunDamage);
                boss._rightGunParticle = &Gun(root, "Right Gun");
            }};
}

Template LeetTemplate() {
    return {"Leet", [](Object& root) {
                CamouflageLeet& boss = root.Add<CamouflageLeet>();
                boss._leftParticle = &Gun(root, "Left Turret");
                boss._rightParticle = &Gun(root, "Right Turret");
            }};
}

class ShooterBossTest : public EnemyWorld {
protected:
    Player& MakeHero(Vec3 at) {
        Object& body = Scenes::Active().CreateObject("Hero");
        body.transform.SetPosition(at);
        body.layer = kCharacterLayer;
        body.Add<CapsuleCollider>(0.4f, 1.8f, Axis::Y, Vec3{0, 0.9f, 0});
        return body.Add<Player>();
    }
    template <class T>
    T& Make(const Template& made, Vec3 at = {0, 0, 0}) {
        return *Scenes::Active().Instantiate(made, at).Get<T>();
    }
};

// Health and damage come from the fixed bases (or the template's, for the turret boss) scaled by the game level,
// each rounded halves to even, and the reward is their product over 100 with nothing added.
TEST_F(ShooterBossTest, StatsScaleWithTheGameLevelAndPayWithoutTheBonusPoint) {
    struct Case {
        std::string boss;
        int level;
        std::function<Boss&()> make;
        int health, damage, reward;
    };
    Enter("Arena");
    const std::vector<Case> cases{
        {"GiantGMan", 0, [&]() -> Boss& { return Make<GiantGMan>(GManTemplate(true)); }, 682, 12, 81},
        {"GiantGMan", 8, [&]() -> Boss& { return Make<GiantGMan>(GManTemplate(true)); }, 1111, 20, 222},
        {"Skull", 8, [&]() -> Boss& { return Make<Skull>(SkullTemplate()); }, 909, 50, 454},
        {"CamouflageLeet", 0, [&]() -> Boss& { return Make<CamouflageLeet>(LeetTemplate()); }, 248, 43, 106},
    };
    for (const Case& c : cases) {
        PlayerUpdate::GameLvl = c.level;
        Boss& boss = c.make();
        EXPECT_EQ(boss._maxHealth, c.health) << c.boss << " at level " << c.level;
        EXPECT_EQ(boss._damage, c.damage) << c.boss << " at level " << c.level;
        EXPECT_EQ(Boss::Reward(boss._damage, boss._maxHealth), c.reward) << c.boss;
    }
}

// The giant's beams and guns carry its damage; a gun without a damage component leaves the rest of the guns unarmed
// and says so once.
TEST_F(ShooterBossTest, AGunWithoutItsDamageComponentIsLoggedOnce) {
    Enter("Arena");
    std::vector<std::string> lines;
    Log::Sink previous = Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    GiantGMan& whole = Make<GiantGMan>(GManTemplate(true));
    GiantGMan& broken = Make<GiantGMan>(GManTemplate(false));
    Log::SetSink(previous);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Catch GMan"), 1);
    EXPECT_EQ(whole._rightGunParticle->Get<ParticleCol>()->damage, whole._damage);
    EXPECT_EQ(broken._leftParticle->Get<ParticleCol>()->damage, broken._damage);
    EXPECT_EQ(broken._rightGunParticle->Get<ParticleCol>()->damage, 0);
}

// Before and during the intro nothing hurts the guarded bosses; after it they are open for 2 s and guarded for 1 s,
// over and over, and they stand to attack in the guarded second.
TEST_F(ShooterBossTest, GuardedBossesTakeHitsOnlyInTheOpenPhase) {
    Enter("Arena");
    Player& hero = MakeHero({0, 0, 30});
    Skull& skull = Make<Skull>(SkullTemplate());
    const int full = skull.Health();
    skull.GetDamage(10);
    skull.StartDemo(nullptr, hero);
    Seconds(1);
    skull.GetDamage(10);
    EXPECT_EQ(skull.Health(), full);
    EXPECT_EQ(skull.currentState, static_cast<int>(GuardedBoss::eState::Demo));

    Seconds(1.5f);  // half a second into the first open phase
    EXPECT_EQ(skull.currentState, static_cast<int>(GuardedBoss::eState::Movement));
    skull.GetDamage(10);
    EXPECT_EQ(skull.Health(), full - 10);
    Seconds(2);  // in the guarded second
    EXPECT_EQ(skull.currentState, static_cast<int>(GuardedBoss::eState::Attack));
    skull.GetDamage(10);
    EXPECT_EQ(skull.Health(), full - 10);
    Seconds(1);  // open again
    skull.GetDamage(10);
    EXPECT_EQ(skull.Health(), full - 20);

    // Once the hero is down the rhythm ends at its next turn: idle, and guarded for good.
    hero.SetIsDead(true);
    Seconds(3);
    EXPECT_FALSE(skull.isAttack);
    EXPECT_TRUE(skull.isGodMod);
    skull.GetDamage(10);
    EXPECT_EQ(skull.Health(), full - 20);
}

// The eye shot leaves from the eyes toward the hero with the boss's damage, and hurts the hero where it lands.
TEST_F(ShooterBossTest, TheSkullsEyeShotFliesAtTheHeroWithItsDamage) {
    Enter("Arena");
    Player& hero = MakeHero({0, 0, 12});
    Skull& skull = Make<Skull>(SkullTemplate());
    skull.player = &hero;
    Frames(1);
    const int before = hero.Health();
    skull.ShotFromEyes();
    Frames(2);
    auto* shot = Scenes::Active().FindAnyOf<GlimmoProjectileScript>();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Damage(), skull._damage);
    EXPECT_GT(Dot(shot->Get<Rigidbody>()->Velocity(), Vec3{0, 0, 1}), 10);
    Seconds(2);
    EXPECT_EQ(hero.Health(), before - skull._damage);
}

// The turret boss walks toward a far hero and, in a shooting window, turns toward it in the same frame; each turret
// shot aims within a metre of the hero's middle on every axis; once the hero is down it goes idle but keeps walking.
TEST_F(ShooterBossTest, TheTurretBossWalksTurnsAndAimsNearTheHero) {
    Enter("Arena");
    Player& hero = MakeHero({60, 0, 0});
    CamouflageLeet& leet = Make<CamouflageLeet>(LeetTemplate());
    leet.StartDemo(nullptr, hero);
    Seconds(2.1f);
    const Vec3 start = leet.GetTransform().Position();
    EXPECT_EQ(leet.currentState, static_cast<int>(CamouflageLeet::eState::Demo));
    Seconds(1.6f);  // into the first shooting window
    EXPECT_TRUE(leet.isAttack);
    EXPECT_EQ(leet.currentState, static_cast<int>(CamouflageLeet::eState::Shoot));
    EXPECT_GT(leet.GetTransform().Position().x, start.x + 1);
    EXPECT_GT(Dot(leet.GetTransform().Forward(), Vec3{1, 0, 0}), 0.9f);

    const Vec3 centre = Vec3{60, 0.9f, 0};
    for (int shot = 0; shot < 5; ++shot) {
        leet.ShootFromTurrets();
        for (const Ref<ParticleSystem>& turret : {leet._leftParticle, leet._rightParticle}) {
            const Transform& aim = turret->GetTransform();
            const Vec3 toCentre = centre - aim.Position();
            // The aim point lies within the spread box around the centre, so the ray passes within its diagonal.
            const Vec3 miss = toCentre - aim.Forward() * Dot(toCentre, aim.Forward());
            EXPECT_LE(Length(miss), std::sqrt(3.0f) + 1e-3f);
            EXPECT_EQ(turret->ParticleCount() > 0, true);
        }
    }

    hero.SetIsDead(true);
    Seconds(2.6f);
    EXPECT_EQ(leet.currentState, static_cast<int>(CamouflageLeet::eState::Idle));
    const float x = leet.GetTransform().Position().x;
    Seconds(0.5f);
    EXPECT_GT(leet.GetTransform().Position().x, x);
}

}  // namespace
}  // namespace Wavebreak::EnemyTests

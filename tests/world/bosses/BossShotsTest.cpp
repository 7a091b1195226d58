#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "world/bosses/GlimmoProjectileScript.h"
#include "world/bosses/ParticleCol.h"
#include "world/enemies/EnemyFixture.h"

namespace Wavebreak::EnemyTests {
namespace {

constexpr float kShotSpeed = 20;

class BossShotsTest : public EnemyWorld {
protected:
    /// A hero whose only collider sits on a child, as a body part would.
    TestHero& HeroWithPart(Vec3 at) {
        Object& hero = Scenes::Active().CreateObject("Hero");
        hero.transform.SetPosition(at);
        Object& part = Scenes::Active().CreateObject("Chest", &hero);
        part.layer = kCharacterLayer;
        part.Add<CapsuleCollider>(0.4f, 1.8f, Axis::Y, Vec3{0, 0.9f, 0});
        return hero.Add<TestHero>();
    }
    Object& Wall(Vec3 at) {
        Object& wall = Scenes::Active().CreateObject("Wall");
        wall.transform.SetPosition(at);
        wall.Add<BoxCollider>(Vec3{4, 4, 0.5f});
        return wall;
    }
    /// A shot flying along +z from the origin at head height, with a flying effect that holds a trail.
    GlimmoProjectileScript& Fire(int damage) {
        Template flight{"Flight", [](Object& root) {
                            root.Add<ParticleSystem>();
                            root.OwnerScene().CreateObject("Smoke Trail", &root).Add<ParticleSystem>();
                        }};
        Template impact{"Impact", [](Object& root) { root.Add<ParticleSystem>(); }};
        Template shot{"Shot", [flight, impact](Object& root) {
                          Rigidbody& body = root.Add<Rigidbody>();
                          body.useGravity = false;
                          auto& script = root.Add<GlimmoProjectileScript>();
                          script.projectileParticle = flight;
                          script.impactParticle = impact;
                          script.colliderRadius = 0.3f;
                      }};
        Object& fired = Scenes::Active().Instantiate(shot, {0, 1, 0});
        fired.Get<Rigidbody>()->SetVelocity({0, 0, kShotSpeed});
        auto& script = *fired.Get<GlimmoProjectileScript>();
        script.SetDamage(damage);
        return script;
    }
};

// Whatever the shot meets ends it where it struck, with its impact; only the hero, reached through a body part,
// takes its damage.
TEST_F(BossShotsTest, AShotEndsOnWhatItMeetsAndHurtsOnlyTheHero) {
    Enter("Arena");
    TestHero& hero = HeroWithPart({0, 0, 8});
    Ref<Object> shot = &Fire(50).Owner();
    Seconds(1);
    EXPECT_FALSE(shot);
    EXPECT_EQ(hero.hits, std::vector<int>{50});
    // The impact rests just off the capsule's surface, 0.4 m before the hero's middle.
    Object* onHero = Scenes::Active().Find("Impact(Clone)");
    ASSERT_TRUE(onHero);
    EXPECT_NEAR(onHero->transform.Position().z, 8 - 0.4f - 0.15f, 0.05f);
    DestroyImmediate(*onHero);

    Scenes::Active().Find("Hero")->SetActive(false);
    Wall({0, 1, 6});
    GlimmoProjectileScript& spent = Fire(50);
    Ref<Object> wallShot = &spent.Owner();
    Seconds(1);
    EXPECT_FALSE(wallShot);
    EXPECT_EQ(hero.hits.size(), 1u);
    Object* impact = Scenes::Active().Find("Impact(Clone)");
    ASSERT_TRUE(impact);
    EXPECT_NEAR(impact->transform.Position().z, 6 - 0.25f - 0.15f, 0.05f);
}

// The trail of the flying effect fades on its own for a while after the hit, then goes too.
TEST_F(BossShotsTest, TrailsOutliveTheShotByTheirFade) {
    Enter("Arena");
    Wall({0, 1, 4});
    Fire(10);
    Seconds(0.5f);
    Ref<Object> trail = Scenes::Active().Find("Smoke Trail");
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->Parent(), nullptr);
    Seconds(1.2f);
    EXPECT_TRUE(trail);
    Seconds(1);
    EXPECT_FALSE(trail);
}

// A shot that meets nothing is removed after its lifetime rather than flying on.
TEST_F(BossShotsTest, AMissIsRemovedAfterItsLifetime) {
    Enter("Arena");
    GlimmoProjectileScript& shot = Fire(10);
    shot.lifetime = 2;
    Ref<Object> flying = &shot.Owner();
    Seconds(1.5f);
    EXPECT_TRUE(flying);
    Seconds(1);
    EXPECT_FALSE(flying);
}

// A boss particle that touches a body part of the hero hurts the hero once per message; one that touches a wall
// does nothing.
TEST_F(BossShotsTest, TurretParticlesHurtTheHeroThroughItsParts) {
    Enter("Arena");
    TestHero& hero = HeroWithPart({0, 0, 5});
    Object& turret = Scenes::Active().CreateObject("Turret");
    turret.transform.SetPosition({0, 1, 0});
    ParticleSystem& gun = turret.Add<ParticleSystem>();
    gun.main.startSpeed = 15;
    gun.main.playOnAwake = false;
    gun.main.simulationSpace = ParticleMain::Space::World;
    gun.emission.rateOverTime = 0;
    gun.shape.enabled = false;
    gun.collision.enabled = true;
    gun.collision.lifetimeLoss = 1;
    gun.collision.sendCollisionMessages = true;
    turret.Add<ParticleCol>().damage = 12;
    gun.Emit(2);
    Seconds(1);
    EXPECT_EQ(hero.hits, std::vector<int>{12});

    turret.transform.SetRotation(LookRotation({0, 0, -1}));
    Wall({0, 1, -4});
    gun.Emit(2);
    Seconds(1);
    EXPECT_EQ(hero.hits.size(), 1u);
}

}  // namespace
}  // namespace Wavebreak::EnemyTests

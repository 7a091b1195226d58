#include "EnemyFixture.h"
#include "engine/math/Math.h"
#include "kit/controller/Controller.h"
#include "world/enemies/EnemySpawner.h"

namespace Wavebreak::EnemyTests {
namespace {

using Halvorn::Brask::Scripts::Controller;

/// A hero whose kit character faces along +z, for the rule of the camera titan.
class FacingHero : public TestHero {
public:
    Controller* KitCharacter() const override { return character.Get(); }
    Ref<Controller> character;
};

class EnemyHitTest : public EnemyWorld {};

// What the attack clip's strike does, by skin and by where the enemy stands: only the camera titan is safe from
// behind its facing, and nobody is hit from out of reach.
TEST_F(EnemyHitTest, AStrikeHurtsInReachUnlessItComesFromBehindTheCameraTitan) {
    struct Case {
        int skin;
        Vec3 enemyAt;
        bool hurts;
    };
    Enter("Arena");
    Object& body = Scenes::Active().CreateObject("Hero");
    FacingHero& hero = body.Add<FacingHero>();
    // The kit character only lends its facing here, so it stays inactive.
    Object& character = Scenes::Active().CreateObject("Character", &body);
    character.SetActive(false);
    hero.character = &character.Add<Controller>();
    hero.character->DirectionObject = &Scenes::Active().CreateObject("Facing", &body);
    EnemySpawner& spawner = Scenes::Active().CreateObject("Spawner").Add<EnemySpawner>();
    for (const Case& c : {Case{0, {0, 0, -2}, true}, Case{12, {0, 0, -2}, false}, Case{12, {0, 0, 2}, true},
                          Case{25, {0, 0, -2}, true}, Case{0, {0, 0, 3.5f}, false}, Case{12, {2.9f, 0, 0.1f}, true}}) {
        PlayerUpdate::SetSelectedSkin(c.skin);
        hero.hits.clear();
        Enemy& enemy = MakeEnemy(c.enemyAt);
        enemy.SetData(&hero, spawner);
        enemy.Damage();
        EXPECT_EQ(hero.hits.size(), c.hurts ? 1u : 0u) << "skin " << c.skin << " at z " << c.enemyAt.z;
        enemy.Death(false);
    }
}

// A stun with damage freezes the enemy for its time and takes a share of its health at each tick until it dies,
// paying once; the blow that leaves 5 health kills an enemy that has 24 or less.
TEST_F(EnemyHitTest, PerkEffectsActThroughTheEnemysOwnDamage) {
    Enter("Arena");
    TestHero& hero = Hero({0, 0, 50});
    hero.invisible = true;
    EnemySpawner& spawner = Scenes::Active().CreateObject("Spawner").Add<EnemySpawner>();
    Enemy& stunned = MakeEnemy({0, 0, 0});
    stunned._maxHealth = 150;
    stunned._damage = 9;
    stunned.SetHealth(150);
    stunned.SetData(&hero, spawner);
    stunned.StartStan(false, true, 10, 1, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(stunned.isStan);
    EXPECT_EQ(stunned.Health(), 135) << "15 a tick";
    Seconds(1.1f);
    EXPECT_FALSE(stunned.isStan);
    Seconds(6);
    EXPECT_EQ(spawner.CurrentEnemyCount(), 0);
    EXPECT_EQ(Finish::MoneyCount, 14);

    for (const auto& [health, left] : {std::pair{25, 5}, {24, 0}}) {
        Enemy& enemy = MakeEnemy({0, 0, 0});
        enemy.SetHealth(health);
        enemy.SetData(&hero, spawner);
        enemy.SetLowHp();
        EXPECT_EQ(enemy.Health(), left);
        EXPECT_EQ(enemy.IsDead(), left == 0);
    }
}

}  // namespace
}  // namespace Wavebreak::EnemyTests

#include "EnemyFixture.h"
#include "world/enemies/EnemySpawner.h"

namespace Wavebreak::EnemyTests {
namespace {

/// An enemy of known stats, counted by a spawner and listed in it, chasing a hero far away.
class EnemyDeathTest : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        Enter("Arena");
        hero = &Hero({0, 0, 40});
        spawner = &Scenes::Active().CreateObject("Spawner").Add<EnemySpawner>();
        Frames(1);
    }
    Enemy& Counted(int maxHealth, int damage) {
        Enemy& enemy = MakeEnemy({0, 0, 0});
        enemy._maxHealth = maxHealth;
        enemy._damage = damage;
        enemy.SetHealth(maxHealth);
        spawner->allEnemies.push_back(&enemy);
        enemy.SetData(hero, *spawner);
        return enemy;
    }

    TestHero* hero = nullptr;
    EnemySpawner* spawner = nullptr;
};

TEST_F(EnemyDeathTest, AKillPaysItsRewardOnceAndLeavesTheSpawner) {
    struct Case {
        int health, damage, reward;
    };
    for (const Case& c : {Case{150, 9, 14}, Case{10, 1, 1}, Case{200, 16, 33}}) {
        Finish::ResetRunTotals();
        Enemy& enemy = Counted(c.health, c.damage);
        Ref<Object> body = &enemy.Owner();
        ASSERT_EQ(spawner->CurrentEnemyCount(), 1);
        // A shot and a perk's blow in the same frame both leave it at zero or below.
        enemy.GetDamage(c.health);
        enemy.SetLowHp();
        enemy.Death(false);
        EXPECT_EQ(Finish::MoneyCount, c.reward) << c.health;
        EXPECT_EQ(Finish::AllDamage, c.health);
        EXPECT_EQ(spawner->CurrentEnemyCount(), 0);
        EXPECT_TRUE(spawner->allEnemies.empty());
        Frames(1);
        EXPECT_FALSE(body) << "gone at the end of the frame";
    }
}

TEST_F(EnemyDeathTest, ARemovalPaysNothingButStillLeavesTheSpawner) {
    Enemy& enemy = Counted(150, 9);
    enemy.Death(false);
    enemy.GetDamage(500);
    EXPECT_EQ(Finish::MoneyCount, 0);
    EXPECT_EQ(Finish::AllDamage, 0);
    EXPECT_EQ(spawner->CurrentEnemyCount(), 0);
    EXPECT_TRUE(spawner->allEnemies.empty());
}

// While the hero is down an enemy at zero health lives on; the next hit once the hero is back kills it.
TEST_F(EnemyDeathTest, AnEnemyCannotDieWhileTheHeroIsDown) {
    Enemy& enemy = Counted(60, 5);
    hero->down = true;
    enemy.GetDamage(70);
    EXPECT_EQ(enemy.Health(), -10);
    EXPECT_FALSE(enemy.IsDead());
    EXPECT_EQ(spawner->CurrentEnemyCount(), 1);
    hero->down = false;
    enemy.GetDamage(1);
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(Finish::MoneyCount, 60 * 5 / 100 + 1);
}

}  // namespace
}  // namespace Wavebreak::EnemyTests

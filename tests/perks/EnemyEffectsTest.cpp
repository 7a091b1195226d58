// The effects the perks put on a wave enemy, counted tick by tick.
#include <limits>

#include "world/enemies/EnemyFixture.h"
#include "world/enemies/EnemySpawner.h"

namespace Wavebreak::EnemyTests {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

class EnemyEffectsTest : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        Enter("Arena");
        hero = &Hero({0, 0, 50});
        hero->invisible = true;
        spawner = &Scenes::Active().CreateObject("Spawner").Add<EnemySpawner>();
    }

    Enemy& Victim(int health) {
        Enemy& enemy = MakeEnemy({0, 0, 0});
        enemy._maxHealth = health;
        enemy.SetHealth(health);
        enemy.SetData(hero, *spawner);
        return enemy;
    }

    /// Steps frame by frame for `seconds` or until the enemy dies, noting each fall in health as a tick. A tick that
    /// falls inside the call starting a routine is not among them.
    struct Ticks {
        int count = 0;
        bool died = false;
    };
    /// The enemy is destroyed soon after its death, so it is watched through a reference that lets go of it.
    Ticks CountTicks(Enemy& watched, float seconds) {
        Ticks ticks;
        Ref<Enemy> enemy = &watched;
        int last = enemy->Health();
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame) && !ticks.died; ++frame) {
            Frames(1);
            ticks.died = !enemy || enemy->IsDead();
            if (ticks.died || enemy->Health() < last) ++ticks.count;
            if (!ticks.died) last = enemy->Health();
        }
        return ticks;
    }

    TestHero* hero = nullptr;
    EnemySpawner* spawner = nullptr;
};

// A stun with damage takes the maximum health in `deathTime` shares, each truncated, until the enemy dies: the
// truncation costs extra ticks.
TEST_F(EnemyEffectsTest, AStunWithDamageTakesTruncatedSharesUntilDeath) {
    struct Case {
        int deathTime;
        int tick;
        int ticksToDie;
    };
    for (const Case& c : {Case{10, 15, 10}, Case{20, 7, 22}}) {
        Enemy& enemy = Victim(150);
        enemy.StartStan(false, true, c.deathTime, 1, kNoLimit);
        EXPECT_EQ(enemy.Health(), 150 - c.tick) << "deathTime " << c.deathTime;
        const Ticks later = CountTicks(enemy, 30);
        EXPECT_TRUE(later.died) << "deathTime " << c.deathTime;
        EXPECT_EQ(later.count + 1, c.ticksToDie) << "deathTime " << c.deathTime;
    }
}

// The tick budget is the enemy's own and is never reset: a first stun with 3 s uses it up, and a later stun or a
// plunger burn on the same enemy deals nothing, while a fresh enemy burns for 4 s under the plunger.
TEST_F(EnemyEffectsTest, TheTickBudgetIsSharedAndNeverRefilled) {
    Enemy& worn = Victim(10000);
    worn.StartStan(false, true, 100, 1, 3);
    CountTicks(worn, 6);
    EXPECT_GE(worn.currentDmgTime, 3);
    EXPECT_LT(worn.currentDmgTime, 3 + 0.6f + 2 * kFrame);
    const int afterFirst = worn.Health();
    worn.StartStan(false, true, 100, 1, 3);
    worn.StartPlungerPerkDamage(50);
    Frames(300);
    EXPECT_EQ(worn.Health(), afterFirst) << "no budget left for the second stun or the plunger";

    Enemy& fresh = Victim(10000);
    fresh.StartPlungerPerkDamage(10);
    const Ticks burn = CountTicks(fresh, 6);
    const int total = burn.count + 1;
    EXPECT_GE(total, 7);
    EXPECT_LE(total, 14);
    EXPECT_EQ(fresh.Health(), 10000 - 10 * total);
}

// Overlapping stuns each end on their own clock; the first to end thaws the enemy. A forever stun never ends but
// leaves the enemy mortal.
TEST_F(EnemyEffectsTest, StunsStackAndAForeverStunStillDies) {
    Enemy& enemy = Victim(100);
    enemy.StartStan(false, false, 10, 3, kNoLimit);
    Seconds(1);
    enemy.StartStan(false, false, 10, 5, kNoLimit);
    Seconds(2.1f);
    EXPECT_FALSE(enemy.isStan) << "the first stun's end thaws it";
    Enemy& frozen = Victim(100);
    frozen.StartStan(true, false, 10, 1, kNoLimit);
    Seconds(5);
    EXPECT_TRUE(frozen.isStan);
    frozen.GetDamage(100);
    EXPECT_TRUE(frozen.IsDead());
}

}  // namespace
}  // namespace Wavebreak::EnemyTests

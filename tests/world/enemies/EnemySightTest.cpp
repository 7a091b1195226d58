#include "EnemyFixture.h"
#include "engine/physics/SphereCollider.h"
#include "world/enemies/EnemySpawner.h"

namespace Wavebreak::EnemyTests {
namespace {

class EnemySightTest : public EnemyWorld {};

// Loot and the hero's noise sphere are triggers: an enemy in reach sees the hero through them and strikes, while a
// solid body between them sends it round.
TEST_F(EnemySightTest, TriggersBetweenAnEnemyAndTheHeroDoNotHideItButSolidBodiesDo) {
    Enter("Arena");
    TestHero& hero = Hero({0, 0, 0});
    EnemySpawner& spawner = Scenes::Active().CreateObject("Spawner").Add<EnemySpawner>();
    Object& loot = Scenes::Active().CreateObject("Loot");
    loot.transform.SetPosition({0, 0.9f, -1});
    loot.Add<SphereCollider>(0.5f).SetTrigger(true);
    Enemy& enemy = MakeEnemy({0, 0, -2});
    enemy.SetData(&hero, spawner);
    Frames(2);
    EXPECT_FALSE(enemy.readyAttack) << "it struck through the trigger";

    enemy.Death(false);
    loot.Get<SphereCollider>()->SetTrigger(false);
    Enemy& blocked = MakeEnemy({0, 0, -2});
    blocked.SetData(&hero, spawner);
    Frames(2);
    EXPECT_TRUE(blocked.readyAttack) << "a solid body hides the hero";
}

}  // namespace
}  // namespace Wavebreak::EnemyTests

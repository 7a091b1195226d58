#include "EnemyFightFixture.h"
#include "content/loot/FinishGroup.h"
#include "world/enemies/EnemySpawner.h"

namespace Wavebreak::EnemyFight {
namespace {

// The level's finish holds the jail the enemies fall back to while they have lost the hero, and they take up the
// chase again when the hero shows.
TEST_F(EnemyFight, AnEnemyThatLosesTheHeroWalksToTheFinishsJailAndComesBack) {
    constexpr Vec3 kFinishAt{0, 0, 30};
    Scenes::Active().Instantiate(FinishGroupTemplate(), kFinishAt);
    Object& body = Scenes::Active().CreateObject("Hero");
    body.layer = kCharacterLayer;
    body.transform.SetPosition({0, 0, -12});
    body.Add<CapsuleCollider>(0.4f, 1.8f, Axis::Y, Vec3{0, 0.9f, 0});
    TargetHero& hero = body.Add<TargetHero>();
    EnemySpawner& spawner = Scenes::Active().CreateObject("Spawner").Add<EnemySpawner>();
    Enemy& enemy = Spawn(eEnemyType::Cop, {0, 0, 0});
    enemy.SetData(&hero, spawner);
    ASSERT_TRUE(enemy.jailObject) << "the finish brings the jail";
    const Vec3 jail = enemy.jailObject->transform.Position();

    hero.invisible = true;
    const float before = Distance(enemy.GetTransform().Position(), jail);
    Frames(3 * 60);
    const float after = Distance(enemy.GetTransform().Position(), jail);
    EXPECT_LT(after, before - 5) << "an invisible hero sends it to the jail";

    hero.invisible = false;
    const float away = Distance(enemy.GetTransform().Position(), body.transform.Position());
    Frames(2 * 60);
    EXPECT_LT(Distance(enemy.GetTransform().Position(), body.transform.Position()), away - 5) << "back on the chase";
}

}  // namespace
}  // namespace Wavebreak::EnemyFight

// The perks' spheres reach enemies through the physics: a trigger reports an enemy that was inside when it was
// switched on, and a solid sphere reports the contact of an enemy's body inside it.
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "perks/PerkSpeakerWoman.h"
#include "perks/PerkTVman.h"
#include "world/enemies/EnemyFixture.h"
#include "world/enemies/EnemySpawner.h"
#include "world/flow/PlayerSpawner.h"

namespace Wavebreak::EnemyTests {
namespace {

class PerkContactTest : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        Enter("Arena");
        hero = &Hero({0, 0, 0});
        waves = &Scenes::Active().CreateObject("Waves").Add<EnemySpawner>();
        Object& buttonObject = Scenes::Active().CreateObject("PerkBtn1");
        buttonObject.Add<Image>();
        Scenes::Active().CreateObject("Fill", &buttonObject).Add<Image>();
        Scenes::Active().CreateObject("Badge", &buttonObject);
        button = &buttonObject.Add<Button>();
        Scenes::Active().CreateObject("Spawner").Add<PlayerSpawner>().perkButton1 = button;
    }

    /// A perk of that class on a child of the hero, with its sphere switched off as in the templates.
    template <class PerkType>
    PerkType& PerkWithSphere(float radius, bool trigger) {
        Object& perk = Scenes::Active().CreateObject("Perk", &hero->Owner());
        perk.SetActive(false);
        perk.transform.SetLocalPosition({0, 1, 0});
        SphereCollider& sphere = perk.Add<SphereCollider>(radius);
        sphere.SetTrigger(trigger);
        sphere.SetEnabled(false);
        PerkType& component = perk.Add<PerkType>();
        perk.SetActive(true);
        return component;
    }
    /// A wave enemy with a body the physics moves, floating where it stands.
    Enemy& BodiedEnemy(Vec3 at, int health) {
        Enemy& enemy = MakeEnemy(at);
        Rigidbody& body = enemy.Owner().Add<Rigidbody>();
        body.useGravity = false;
        enemy._maxHealth = health;
        enemy.SetHealth(health);
        enemy.SetData(hero, *waves);
        return enemy;
    }

    TestHero* hero = nullptr;
    EnemySpawner* waves = nullptr;
    Button* button = nullptr;
};

TEST_F(PerkContactTest, ATriggerSwitchedOnStunsTheEnemyAlreadyInsideButNotOneOutside) {
    hero->invisible = true;
    PerkWithSphere<PerkTVman>(3, true);
    Enemy& inside = BodiedEnemy({1.5f, 0, 0}, 100);
    Enemy& outside = BodiedEnemy({8, 0, 0}, 100);
    Frames(2);
    button->onClick.Invoke();
    Frames(3);
    EXPECT_TRUE(inside.isStan);
    EXPECT_FALSE(outside.isStan);
}

TEST_F(PerkContactTest, ASolidSphereLeavesTheEnemyItTouchesAtFiveHealth) {
    hero->invisible = true;
    PerkWithSphere<PerkSpeakerWoman>(2.5f, false);
    Enemy& touched = BodiedEnemy({1.5f, 0.5f, 0}, 100);
    Enemy& far = BodiedEnemy({8, 0.5f, 0}, 100);
    Frames(2);
    button->onClick.Invoke();
    Frames(5);
    EXPECT_EQ(touched.Health(), 5);
    EXPECT_EQ(far.Health(), 100);
}

}  // namespace
}  // namespace Wavebreak::EnemyTests

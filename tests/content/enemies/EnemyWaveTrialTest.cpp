/*
 * Plays a full fight between a spawner's waves and a hero driven by the kit's controller, for
 * thirty seconds of game time. Setup wires the hero's bones and animation graph, puts a recording
 * target on the same body, and gives the spawner its templates, a cap and two spawn points. Once a
 * second the test notes which enemies are near and at what bearing. At the end it judges crowding,
 * spread, hits and lost health.
 */
#include <algorithm>
#include <cmath>

#include "../HeroControllerInput.h"
#include "EnemyFightFixture.h"
#include "content/characters/Hero.h"
#include "content/kit/InputAsset.h"
#include "engine/animation/Animator.h"
#include "kit/Helper.h"
#include "world/enemies/EnemySpawner.h"

namespace Wavebreak::EnemyFight {
namespace {

using Halvorn::Brask::Scripts::Controller;

// Radius counted as in reach, to which the test adds half a metre of slack.
constexpr float kReach = 3;

/// The first hero under the kit's character, standing still on open ground, and a wave spawner sending every kind
/// of enemy from two points ahead of it.
class EnemyWaveTrial : public EnemyFight {
protected:
    void SetUp() override {
        // Has to run first: it defines the "Character" layer that is looked up by name below, and
        // clears the profile before the level is set here.
        EnemyFight::SetUp();
        RegisterInputAsset();
        Object& body = SpawnHero(Scenes::Active(), 0, {0, 0.02f, 0});
        auto& rig = *body.Get<Animator>();
        Controller& character = body.Add<Controller>();
        // Graph and bones are assigned before the first frame is stepped, so the controller never
        // updates without them.
        character.characterAnimatorController = HeroRigOf(0).graph;
        character.BodyObjects.Hips = &rig.GetBoneTransform(HumanBone::Hips)->Owner();
        character.BodyObjects.TopBody = &rig.GetBoneTransform(HumanBone::Spine)->Owner();
        character.BodyObjects.Head = &rig.GetBoneTransform(HumanBone::Head)->Owner();
        Halvorn::Brask::Scripts::Helper::ChangeLayersRecursively(body.transform, "Character");
        hero = &body.Add<TargetHero>();
        // From here on a hit recorded by the target also takes health from the controller, which
        // the test's last check relies on.
        hero->character = &character;
        controller = &character;

        PlayerUpdate::GameLvl = 8;
        Object& starter = Scenes::Active().CreateObject("Starter");
        spawner = &starter.Add<EnemySpawner>();
        spawner->_enemyTemplates = RegisterEnemyTemplates();
        // The upper bound of 6 on the enemy count in the test follows from this cap.
        spawner->_maxEnemyCount = 6;
        for (Vec3 at : {Vec3{-6, 0, 30}, Vec3{7, 0, 33}}) {
            Object& point = Scenes::Active().CreateObject("Waypoint");
            point.transform.SetPosition(at);
            spawner->waypoints.push_back(&point);
        }
        // A third of a second for the hero, spawned 0.02 above the floor, to come to rest before
        // the spawner learns of it.
        Frames(20);
        spawner->SetPlayer(hero);
    }

    TestKeyboard keyboard;
    TargetHero* hero = nullptr;
    Controller* controller = nullptr;
    EnemySpawner* spawner = nullptr;
};

// The waves come from ahead, the enemies walk the thirty metres, spread round the hero and hit it through their
// clips; the kit character loses health by those hits.
TEST_F(EnemyWaveTrial, EnemiesComeSurroundAndHitTheHero) {
    const float startHealth = controller->health;
    // Taken once before the fight. Bearings are measured round this fixed spot, which works
    // because nothing drives the hero away from it.
    const Vec3 centre = controller->GetTransform().Position();
    size_t mostAround = 0;
    float widest = 0;
    for (int second = 0; second < 30; ++second) {
        Frames(60);
        std::vector<float> bearings;
        for (const Ref<Enemy>& each : spawner->allEnemies) {
            const Vec3 offset = each->GetTransform().Position() - centre;
            // Distance on the ground only. The bearing is in degrees with 0 straight ahead along
            // +z and 90 towards +x, so enemies at (2, 2) and (-2, 2) are both in reach at about
            // 2.8 and stand at 45 and -45, a spread of 90.
            if (std::hypot(offset.x, offset.z) <= kReach + 0.5f)
                bearings.push_back(std::atan2(offset.x, offset.z) * 180 / kPi);
        }
        mostAround = std::max(mostAround, bearings.size());
        // A spread needs two enemies, and the check also keeps the iterators dereferenced below
        // from pointing at the end of an empty list.
        if (bearings.size() > 1) {
            const auto [low, high] = std::minmax_element(bearings.begin(), bearings.end());
            // The widest spread and the largest crowd are kept separately and may come from
            // different seconds.
            widest = std::max(widest, *high - *low);
        }
    }
    EXPECT_GE(spawner->CurrentEnemyCount(), 4);
    EXPECT_LE(spawner->CurrentEnemyCount(), 6);
    EXPECT_GE(mostAround, 3u) << "several enemies in reach at once";
    // Enemies lined up behind one another share nearly the same bearing, so a queue would give a
    // spread close to 0 however many were in reach.
    EXPECT_GT(widest, 60) << "standing round the hero, not in a queue";
    EXPECT_GE(hero->hits.size(), 5u);
    EXPECT_LT(controller->health, startHealth);
    std::cout << "enemies " << spawner->CurrentEnemyCount() << ", most in reach " << mostAround << ", spread " << widest
              << " degrees, hits " << hero->hits.size() << ", health " << startHealth << " -> " << controller->health
              << "\n";
}

}  // namespace
}  // namespace Wavebreak::EnemyFight

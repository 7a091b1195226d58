#include <memory>
#include <string>

#include "EnemyFightFixture.h"
#include "engine/animation/Animator.h"
#include "world/enemies/EnemySpawner.h"

namespace Wavebreak::EnemyFight {
namespace {

/// One enemy facing a hero who stands in its reach.
class EnemyMelee : public EnemyFight {
protected:
    void SetUp() override {
        EnemyFight::SetUp();
        Object& body = Scenes::Active().CreateObject("Hero");
        body.layer = kCharacterLayer;
        body.transform.SetPosition({0, 0, 2});
        body.Add<CapsuleCollider>(0.4f, 1.8f, Axis::Y, Vec3{0, 0.9f, 0});
        hero = &body.Add<TargetHero>();
        spawner = &Scenes::Active().CreateObject("Spawner").Add<EnemySpawner>();
        enemy = &Spawn(eEnemyType::Cop, {0, 0, 0});
        enemy->SetData(hero, *spawner);
        animator = enemy->animator.Get();
    }
    bool Attacking() const { return animator->GetCurrentStateInfo(0).name.starts_with("Attack"); }

    TargetHero* hero = nullptr;
    EnemySpawner* spawner = nullptr;
    Enemy* enemy = nullptr;
    Animator* animator = nullptr;
};

// In reach the enemy keeps attacking, and each attack hurts the hero once, at the moment its clip strikes.
TEST_F(EnemyMelee, EachAttackLandsOnceWhenItsClipStrikes) {
    int attacks = 0;
    bool was = false;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        const size_t before = hero->hits.size();
        Frames(1);
        const bool now = Attacking();
        if (now && !was) ++attacks;
        was = now;
        if (hero->hits.size() == before) continue;
        ASSERT_TRUE(now) << "a hit outside an attack, frame " << frame;
        const AnimatorStateInfo state = animator->GetCurrentStateInfo(0);
        const int which = state.name.back() - '1';
        const float impact = kAttackImpact[static_cast<size_t>(which)];
        EXPECT_GE(state.normalizedTime, impact) << state.name;
        EXPECT_LT(state.normalizedTime, impact + 2 * kFrame / state.length) << state.name;
        EXPECT_EQ(hero->hits.back(), enemy->_damage);
    }
    EXPECT_GE(attacks, 3);
    EXPECT_EQ(static_cast<int>(hero->hits.size()), attacks);
}

// With the strike taken out of the clips the enemy still swings, and never hurts: the event is the only way in.
TEST_F(EnemyMelee, WithoutTheClipsStrikeNoAttackHurts) {
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "Attack" + std::to_string(i);
        const EnemyClips& clips = EnemyRigOf(eEnemyType::Cop).clips;
        auto quiet = std::make_shared<AnimationClip>(*clips.attacks[static_cast<size_t>(i - 1)]);
        std::erase_if(quiet->events, [](const AnimationEvent& event) { return event.name == "Damage"; });
        animator->SetOverride(clips.attacks[static_cast<size_t>(i - 1)]->name, quiet);
    }
    int attacking = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        Frames(1);
        attacking += Attacking() ? 1 : 0;
    }
    EXPECT_GT(attacking, 60);
    EXPECT_TRUE(hero->hits.empty());
}

// A hero who leaves the reach after the swing has begun is not hurt when the clip strikes.
TEST_F(EnemyMelee, AHeroWhoLeavesTheReachInTheSwingIsNotHit) {
    while (!Attacking()) Frames(1);
    hero->GetTransform().SetPosition({0, 0, 12});
    Frames(60);
    EXPECT_TRUE(hero->hits.empty());
    EXPECT_GT(animator->GetCurrentStateInfo(0).normalizedTime, 0) << "the swing went on";
}

}  // namespace
}  // namespace Wavebreak::EnemyFight

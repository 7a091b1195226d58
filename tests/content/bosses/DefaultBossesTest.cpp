#include "BossFightFixture.h"
#include "engine/animation/Animator.h"
#include "world/bosses/DefaultBosses.h"

namespace Wavebreak::BossFight {
namespace {

class DefaultBossFight : public BossFightTest {
protected:
    void SetUp() override {
        BossFightTest::SetUp();
        Build(DefaultBossTemplate());
        boss = dynamic_cast<DefaultBosses*>(fighter);
        ASSERT_NE(boss, nullptr);
        Touch();
        Seconds(2.1f);
    }
    bool Attacking() const { return boss->animator->GetCurrentStateInfo(0).name.starts_with("Attack"); }

    DefaultBosses* boss = nullptr;
};

// After the intro the boss walks up and hits through its attack clips: every blow lands while an attack plays, and
// the hero loses the boss's damage each time. Once the hero is down the boss stands idle for good.
TEST_F(DefaultBossFight, ChasesAndHitsThroughItsClipsThenIdlesOverAFallenHero) {
    int hits = 0;
    for (int frame = 0; frame < 12 * 60 && hits < 3; ++frame) {
        const int before = hero->Health();
        Frames(1);
        if (hero->Health() == before) continue;
        EXPECT_TRUE(Attacking()) << "frame " << frame;
        EXPECT_EQ(before - hero->Health(), boss->_damage);
        ++hits;
    }
    EXPECT_EQ(hits, 3);
    EXPECT_LE(Distance(boss->GetTransform().Position(), hero->GetTransform().Position()), 3.5f);

    hero->SetIsDead(true);
    Frames(1);
    EXPECT_EQ(boss->State(), MeleeBoss::eState::Idle);
    const int health = hero->Health();
    Seconds(3);
    EXPECT_EQ(boss->State(), MeleeBoss::eState::Idle);
    EXPECT_EQ(hero->Health(), health);
}

// Unlike a wave enemy's, the boss's blow has no reach: a hero who steps away once the swing has begun is still hit.
TEST_F(DefaultBossFight, AStartedBlowLandsOutOfReach) {
    for (int frame = 0; frame < 10 * 60 && !Attacking(); ++frame) Frames(1);
    ASSERT_TRUE(Attacking());
    const int health = hero->Health();
    hero->GetTransform().SetPosition(hero->GetTransform().Position() + Vec3{12, 0, 0});
    for (int frame = 0; frame < 2 * 60 && hero->Health() == health; ++frame) Frames(1);
    EXPECT_EQ(hero->Health(), health - boss->_damage);
    EXPECT_GT(Distance(boss->GetTransform().Position(), hero->GetTransform().Position()), 8.0f);
}

}  // namespace
}  // namespace Wavebreak::BossFight

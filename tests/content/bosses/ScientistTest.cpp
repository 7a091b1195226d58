#include "BossFightFixture.h"
#include "engine/animation/Animator.h"
#include "world/bosses/Scientist.h"
#include "world/enemies/Enemy.h"

namespace Wavebreak::BossFight {
namespace {

/// The parasite-summoning boss with a set total, right after its intro.
class ScientistFight : public BossFightTest {
protected:
    void Fight(int parasites) {
        Build(ScientistTemplate());
        boss = dynamic_cast<Scientist*>(fighter);
        ASSERT_NE(boss, nullptr);
        boss->_parasiteCount = parasites;
        Touch();
        Seconds(2);
    }
    int StateRead() const { return boss->animator->GetInteger(Boss::PARAMETER); }
    std::vector<Enemy*> Parasites() const { return Scenes::Active().FindAllOf<Enemy>(); }
    void KillAllBut(int alive) {
        std::vector<Enemy*> living = Parasites();
        for (size_t i = static_cast<size_t>(alive); i < living.size(); ++i) living[i]->GetDamage(1000);
        Frames(1);
    }

    Scientist* boss = nullptr;
};

// With none to summon the shield drops on the first frame after the intro, and the boss comes for the hero.
TEST_F(ScientistFight, WithNoParasitesTheShieldDropsAtOnce) {
    Fight(0);
    EXPECT_TRUE(Parasites().empty());
    Frames(1);
    EXPECT_TRUE(boss->isAllChildDeath);
    EXPECT_FALSE(boss->Shielded());
    const int health = boss->Health();
    boss->GetDamage(10);
    EXPECT_EQ(boss->Health(), health - 10);
}

// The shield holds while a batch lives: hits pass it by. The first batch cannot end it before it exists, since the
// summoning pose is showing until then; killing it down to two in its pause drops the shield, and the later batches
// still come until the total is reached, overshooting it by at most one.
TEST_F(ScientistFight, TheShieldHoldsUntilABatchIsDownToTwo) {
    Fight(5);
    EXPECT_TRUE(boss->Shielded());
    EXPECT_EQ(StateRead(), Scientist::kSummonPose);
    const int health = boss->Health();
    boss->GetDamage(10);
    EXPECT_EQ(boss->Health(), health) << "shielded";

    Seconds(1.05f);
    const int firstBatch = static_cast<int>(Parasites().size());
    ASSERT_GE(firstBatch, 2);
    ASSERT_LE(firstBatch, 3);
    EXPECT_EQ(spawner->CurrentEnemyCount(), firstBatch) << "the waves count every parasite";
    KillAllBut(firstBatch == 3 ? 3 : 0);
    if (firstBatch == 3) {
        EXPECT_TRUE(boss->Shielded()) << "three alive keep the shield up";
        KillAllBut(2);
    }
    EXPECT_FALSE(boss->Shielded());
    EXPECT_TRUE(boss->isAllChildDeath);

    Seconds(12);
    EXPECT_GE(boss->currentParasiteCount, 5);
    EXPECT_LE(boss->currentParasiteCount, 6);
    EXPECT_FALSE(boss->Shielded());
}

}  // namespace
}  // namespace Wavebreak::BossFight

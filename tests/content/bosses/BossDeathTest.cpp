#include "BossFightFixture.h"
#include "world/player/BossTargets.h"

namespace Wavebreak::BossFight {
namespace {

struct DeathCase {
    const char* boss;
    Template (*source)();
    int health, damage, reward;  ///< At game level 0, where the difficulty is 0.62.
};

class BossDeath : public BossFightTest, public testing::WithParamInterface<DeathCase> {
protected:
    /// Past the intro, with the shielded boss's shield down.
    void StartFight() {
        Build(GetParam().source());
        ASSERT_NE(fighter, nullptr);
        Touch();
        Seconds(2.1f);
        fighter->SetIsActive(dynamic_cast<ShieldedBoss*>(fighter) == nullptr);
    }
};

// Two blows in one frame that both leave the boss at zero or below pay once, without the +1 a wave enemy adds; the
// boss is gone by the end of the frame and the finish opens, so the next touch wins the run.
TEST_P(BossDeath, DiesOncePayingItsRewardAndOpensTheFinish) {
    StartFight();
    const DeathCase& c = GetParam();
    EXPECT_EQ(fighter->_maxHealth, c.health);
    EXPECT_EQ(fighter->_damage, c.damage);
    Ref<Object> body = &fighter->Owner();
    fighter->GetDamage(c.health);
    fighter->GetDamage(c.health);
    fighter->Death();
    EXPECT_EQ(Finish::MoneyCount, c.reward);
    EXPECT_EQ(Finish::AllDamage, c.health);
    EXPECT_EQ(finish->CurrentStage(), Finish::Stage::Open);
    Frames(1);
    EXPECT_FALSE(body);
    Object* text = Scenes::Find("Reward Text");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->ActiveSelf());
    Touch();
    EXPECT_EQ(finish->CurrentStage(), Finish::Stage::Won);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossDeath,
                         testing::Values(DeathCase{"DefaultBosses", DefaultBossTemplate, 372, 10, 37},
                                         DeathCase{"Scientist", ScientistTemplate, 310, 6, 18}),
                         [](const auto& info) { return std::string(info.param.boss); });

}  // namespace
}  // namespace Wavebreak::BossFight

#include "BossFightFixture.h"
#include "engine/animation/Animator.h"
#include "world/bosses/DefaultBosses.h"
#include "world/bosses/Scientist.h"

namespace Wavebreak::BossFight {
namespace {

struct IntroCase {
    const char* boss;
    Template (*source)();
    bool hurtAfterIntro;  ///< The shielded boss stays out of reach until its parasites are down.
};

class BossIntro : public BossFightTest, public testing::WithParamInterface<IntroCase> {};

// The first touch takes the HUD and the controls away while the camera cuts in on the boss and zooms; a hit does
// nothing then. Two seconds later everything is back, the lens reads 40 whatever the zoom reached, and the hero
// can move.
TEST_P(BossIntro, TakesTheControlsForTwoSecondsAndLeavesTheLensAt40) {
    Build(GetParam().source());
    ASSERT_NE(fighter, nullptr);
    const int full = fighter->Health();
    Touch();
    EXPECT_EQ(finish->CurrentStage(), Finish::Stage::BossFight);
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_TRUE(Lens().Owner().ActiveSelf());
    EXPECT_FALSE(controller->Enabled());
    fighter->GetDamage(10);
    EXPECT_EQ(fighter->Health(), full) << "no hit counts during the intro";

    Seconds(0.4f);
    EXPECT_LT(Lens().fieldOfView, 30.0f) << "zooming toward 20";
    EXPECT_GT(Lens().GetTransform().LocalPosition().y, 0.5f) << "rising toward 1 m";

    Seconds(1.6f);
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_FALSE(Lens().Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Lens().fieldOfView, Boss::kFightFov);
    EXPECT_EQ(Lens().GetTransform().LocalPosition(), Vec3{0});
    EXPECT_TRUE(controller->Enabled()) << "the hero moves again 2 s after the touch";
    fighter->GetDamage(10);
    EXPECT_EQ(fighter->Health() < full, GetParam().hurtAfterIntro);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossIntro,
                         testing::Values(IntroCase{"DefaultBosses", DefaultBossTemplate, true},
                                         IntroCase{"Scientist", ScientistTemplate, false}),
                         [](const auto& info) { return std::string(info.param.boss); });

}  // namespace
}  // namespace Wavebreak::BossFight

/*
 * Plays a finish zone through a series of touches and checks the stage it reaches, the changes it
 * sends to the backend and when the win page opens. The fixture builds the zone at the origin and
 * keeps the hero 50 m away; Touch moves him in and out, and the requests that follow gather in the
 * recording host, where Sent counts them. The damage and money of a run are static in Finish, so
 * they are reset after each test. The last test checks the rounding and text figures without a
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "services/client/Auth.h"
#include "services/client/ClientFixture.h"
#include "world/Finish.h"
#include "world/finish/IBoss.h"
#include "world/loot/TwoColliderHero.h"
#include "world/pages/WinPageManager.h"
#include "world/player/Player.h"
#include "world/player/PlayerController.h"

namespace Wavebreak {
namespace {

constexpr float kStep = 1.0f / 60;
const Vec3 kFarAway{50, 0, 0};

/// A boss that only counts its intros, notes the twin-stick controller it was given, and dies when told.
class CountingBoss : public Copyable<CountingBoss>, public IBoss {
public:
    bool isActive() const override { return false; }
    void SetIsActive(bool) override {}
    // The finish hands itself over before any touch: the boss test finds this set as soon as the
    // group is placed.
    void SetFinish(Finish& owner) override { finish = owner; }
    void StartDemo(PlayerController* sticks, Player&) override {
        ++intros;
        given = sticks;
    }
    Ref<Finish> finish;
    int intros = 0;
    // Null before the intro and also when the level has no such controller, so only the intro
    // count tells the two apart.
    PlayerController* given = nullptr;
};

/// A finish group (cage, prisoner, zone) at the origin, a win page, and a hero with two colliders.
class FinishRun : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&store);
        ClientHost::Install(&host);
        Auth::SetSessionId("signed-in");
        hero = &TwoColliderHero(kFarAway);
        hero->MaxHealth = 100;
        hero->SetHealth(100);
        Object& page = Scenes::Active().CreateObject("Win");
        // The page is turned off before its manager is added, so it starts closed and an active
        // page later on means that the win opened it.
        page.SetActive(false);
        winPage = &page.Add<WinPageManager>();
    }
    void TearDown() override {
        ClientHost::Install(nullptr);
        InstallPreferences(nullptr);
        Finish::ResetRunTotals();
    }
    // The zone is off while it is put together, so the finish first becomes active with its boss
    // template already listed. After the two steps at the end the boss exists, and the tests can
    // look it up before the first touch.
    void PlaceFinish(bool withBoss) {
        Object& group = Scenes::Active().CreateObject("Finish Group");
        Object& cage = Scenes::Active().CreateObject("Cage", &group);
        for (int i = 0; i < 6; ++i) cage.Add<BoxCollider>(Vec3{1, 3, 0.2f}, Vec3{0, 1.5f, 4});
        Scenes::Active().CreateObject("Prisoner", &group).Add<CapsuleCollider>(0.4f, 1.8f, Axis::Y);
        Object& zone = Scenes::Active().CreateObject("Zone", &group);
        zone.SetActive(false);
        zone.Add<BoxCollider>(Vec3{4, 3, 4}).SetTrigger(true);
        finish = &zone.Add<Finish>();
        if (withBoss) finish->_bossTemplates.push_back({"Boss", [](Object& root) { root.Add<CountingBoss>(); }});
        zone.SetActive(true);
        Frames(2);
    }
    // Leaving again is what makes the next call a fresh entry. The zone reaches only 2 m from the
    // origin along x, and the steps after each move let the physics report it.
    void Touch() {
        hero->Owner().transform.SetPosition({0, 0, 0});
        Frames(3);
        hero->Owner().transform.SetPosition(kFarAway);
        Frames(3);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }
    // A request counts once however often the key occurs in its body. The tests take nothing off
    // the pending list, so the count covers the whole test so far.
    int Sent(std::string_view key) const {
        int count = 0;
        for (const auto& transfer : host.pending) count += transfer.query.body.find(key) != std::string::npos;
        return count;
    }

    Runtime runtime;
    PhysicsWorld world;
    MemoryPreferences store;
    RecordingHost host;
    Player* hero = nullptr;
    Finish* finish = nullptr;
    WinPageManager* winPage = nullptr;
};

TEST_F(FinishRun, TheFirstTouchStartsOneBossFightAndTheTouchAfterItsDeathWinsAndPaysOnce) {
    PlaceFinish(true);
    auto* boss = Scenes::Active().FindAnyOf<CountingBoss>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->finish.Get(), finish);
    Finish::AllDamage = 149;
    // The run needs some money here, because a win with none sends no money change at all.
    Finish::MoneyCount = 35;
    Touch();
    EXPECT_EQ(boss->intros, 1) << "two colliders entering in one step start one intro";
    EXPECT_EQ(boss->given, nullptr) << "a level without the twin-stick surface still fights";
    EXPECT_TRUE(Finish::IsBossActived());
    EXPECT_EQ(finish->CurrentStage(), Finish::Stage::BossFight);
    Touch();
    EXPECT_EQ(finish->CurrentStage(), Finish::Stage::BossFight) << "the zone is off while the boss lives";
    // The counting boss does not report its own death, so the test tells the finish directly; only
    // after this can another touch win.
    finish->BossDeath();
    Touch();
    EXPECT_EQ(finish->CurrentStage(), Finish::Stage::Won);
    EXPECT_FALSE(hero->Owner().ActiveSelf());
    EXPECT_EQ(Sent("CURRENT_EXP"), 1);
    EXPECT_EQ(Sent("MONEY"), 1);
    EXPECT_FALSE(Finish::SettleRun()) << "a winner killed afterwards is not paid again";
    EXPECT_FALSE(winPage->Owner().ActiveSelf());
    // 125 steps of 1/60 s come to about 2.08 s, just past the delay.
    Frames(125);
    EXPECT_TRUE(winPage->Owner().ActiveSelf()) << "the win page opens 2 s later";
    EXPECT_EQ(Finish::MoneyCount, 0);
}

TEST_F(FinishRun, TheBossIntroIsGivenTheLevelsTwinStickController) {
    // The controller is made before the finish group, so it is already in the level whenever the
    // finish looks for it.
    auto& sticks = Scenes::Active().CreateObject("Twin Stick").Add<PlayerController>();
    PlaceFinish(true);
    Touch();
    auto* boss = Scenes::Active().FindAnyOf<CountingBoss>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->given, &sticks);
}

TEST_F(FinishRun, WithoutABossTheSecondTouchWinsButNeverForADeadHero) {
    PlaceFinish(false);
    Touch();
    // With no boss the first touch goes straight to Open. The dead hero's touch must then leave
    // both the stage and the unsettled run as they are, so that the same hero, alive again, can
    // still win.
    EXPECT_EQ(finish->CurrentStage(), Finish::Stage::Open);
    hero->SetIsDead(true);
    Touch();
    EXPECT_EQ(finish->CurrentStage(), Finish::Stage::Open) << "a dead hero lying in the zone does not win";
    EXPECT_FALSE(Finish::IsRunSettled());
    EXPECT_EQ(Sent("CURRENT_EXP"), 0);
    hero->SetIsDead(false);
    Touch();
    EXPECT_EQ(finish->CurrentStage(), Finish::Stage::Won);
    // This test sets neither damage nor money, yet the experience change still goes out; only the
    // money change is dropped.
    EXPECT_EQ(Sent("CURRENT_EXP"), 1);
    EXPECT_EQ(Sent("MONEY"), 0) << "no money, no money change";
}

TEST_F(FinishRun, ARunWithNoProfileSignedInWinsWithoutSendingOrAnErrorOverThePage) {
    // This undoes the sign-in from SetUp. Damage and money are both set below, so it is the
    // missing session and not a zero total that keeps the requests empty.
    Auth::SetSessionId("");
    PlaceFinish(false);
    Finish::AllDamage = 500;
    Finish::MoneyCount = 20;
    Touch();
    Touch();
    EXPECT_EQ(finish->CurrentStage(), Finish::Stage::Won);
    EXPECT_TRUE(host.pending.empty()) << "the backend would refuse a change without a session";
    Frames(125);
    EXPECT_TRUE(winPage->Owner().ActiveSelf());
    EXPECT_TRUE(host.messages.empty()) << "nothing covers the win page";
}

TEST(FinishFigures, RoundingMatchTimeAndExperience) {
    // A tie goes down: 35 lies halfway between 30 and 40 and gives 30.
    EXPECT_EQ(Finish::RoundToQ(35, 10), 30);
    EXPECT_EQ(Finish::RoundToQ(36, 10), 40);
    EXPECT_EQ(Finish::RoundToQ(0, 10), 0);
    // 7:38 shows as 07:30 and 75:05 as 75:00, so the seconds come out coarser, and the minutes run
    // on past 59 without an hours field.
    EXPECT_EQ(Finish::MatchTimeText(7 * 60 + 38), "07:30");
    EXPECT_EQ(Finish::MatchTimeText(75 * 60 + 5), "75:00");
    // Both figures fit a whole-number division by 50: 149 gives 2, where 2.98 would have rounded
    // to 3, and 250 gives 5, which times 1.5 is 7.5 and becomes 8.
    EXPECT_EQ(Finish::RunExperience(149, 1), 2) << "whole-number division before the multiplier";
    EXPECT_EQ(Finish::RunExperience(250, 1.5f), 8) << "7.5 rounds to even";
}

}  // namespace
}  // namespace Wavebreak

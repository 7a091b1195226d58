/*
 * Plays a hero's death through to its end: damage or a key press takes health to zero, the revive
 * page or the lose page opens, and the run's money is sent. The fixture steps the scene and the
 * adverts together, so every wait is counted in frames of a sixtieth of a second. Finish keeps the
 * run's money and boss state outside the scene, where tests share it, so its totals are reset
 * before and after each one. Sent requests stay in the host's pending list, and the tests read
 * from there what was paid.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "HeroControllerInput.h"
#include "HeroTestScene.h"
#include "services/client/ClientFixture.h"

#include "content/hud/Hud.h"
#include "content/levels/LevelPages.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "kit/camera/CameraController.h"
#include "services/profile/BalanceCalculations.h"
#include "services/profile/SkinsShopData.h"
#include "world/Finish.h"
#include "world/pages/LosePageManager.h"
#include "world/pages/RebornPageManager.h"
#include "world/player/HeroRules.h"
#include "world/player/Player.h"

namespace Wavebreak {
namespace {

using namespace Engine;

constexpr float kStep = 1.0f / 60;

/// A level with its HUD, its pages and the spawned first hero with the kit character, its camera and the game's
/// hero component, its health bar handed over; the backend answers nothing, so every change it is sent stays
/// pending.
class HeroLife : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        platform.adverts.Initialize("key");
        Finish::ResetRunTotals();
        BuildHeroFloor(world, 60);
        RegisterHud();
        Scene& scene = Scenes::Active();
        hud = &AddLevelHud(scene);
        playerHud = &scene.CreateObject("Player Hud");
        slider = &scene.CreateObject("Health", playerHud).Add<Slider>();
        LevelBuild::AddLevelPages(scene, nullptr);
        Object& body = SpawnHero(scene, 0, {0, 0.02f, 0});
        controller = &AddHeroController(body);
        AttachHeroCamera(body, *controller, false);
        hero = &body.Add<Player>();
        hero->SetData(slider, nullptr, {});
        // Half a second lets the hero, spawned 2 cm above the floor, come to rest before a test
        // reads it.
        Frames(30);
        revivePage = scene.FindAnyOf<RebornPageManager>(true);
        losePage = scene.FindAnyOf<LosePageManager>(true);
    }
    void TearDown() override {
        Finish::ResetRunTotals();
        ClientFixture::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Step(kStep);
            // The adverts run on a clock of their own: with the scene stepped alone, a video
            // started by the revive button would not advance.
            platform.adverts.Update(kStep);
        }
    }
    // A page that was not found counts as closed, so a test that needs one asserts that it opens
    // before touching its buttons.
    bool Open(const Component* page) const { return page && page->Owner().ActiveSelf(); }
    /// The money changes sent so far.
    std::vector<int> MoneySent() const {
        std::vector<int> amounts;
        for (const auto& transfer : host.pending) {
            const Json body = Json::parse(transfer.query.body);
            // An entry with no key is skipped, while a money change with no amount is kept as 0
            // and so still shows up in the list.
            if (body.value("key", "") == "MONEY") amounts.push_back(body.value("amount", 0));
        }
        return amounts;
    }

    // Members are destroyed in reverse order, so the runtime is built first and outlives the
    // physics, animation and keyboard.
    Runtime runtime;
    PhysicsWorld world;
    AnimationSystem animation;
    TestKeyboard keyboard;
    // Borrowed from the scene, which owns the objects; SetUp fills them in anew for each test.
    Object* hud = nullptr;
    Object* playerHud = nullptr;
    Slider* slider = nullptr;
    Halvorn::Brask::Scripts::Controller* controller = nullptr;
    Player* hero = nullptr;
    RebornPageManager* revivePage = nullptr;
    LosePageManager* losePage = nullptr;
};

TEST_F(HeroLife, StartsAtFullHealthOnItsBar) {
    // Worked out from the same rules the game uses, so retuning the multipliers does not break the
    // test.
    const int full =
        HeroRules::MaxHealth(SkinsShopData::GetHealthMultiplier(0), BalanceCalculations::GetPlayerUpgradeMultiply(0));
    EXPECT_EQ(hero->MaxHealth, full);
    EXPECT_EQ(hero->Health(), full);
    EXPECT_EQ(slider->Value(), static_cast<float>(full));
    EXPECT_FALSE(hero->IsDead());
    EXPECT_EQ(hero->KitCharacter(), controller);
}

TEST_F(HeroLife, TheFirstDeathOffersOneReviveAndAWatchedVideoStandsTheHeroUp) {
    Finish::MoneyCount = 30;
    hero->GetDamage(hero->MaxHealth, *playerHud);
    EXPECT_TRUE(hero->IsDead());
    EXPECT_FALSE(controller->Enabled()) << "the kit character has fallen";
    // Puts the fallen hero below zero, so the revival has to start from -10: the check after the
    // video expects Healed(-10, MaxHealth), not a heal counted from 0.
    hero->SetHealth(-10);
    // 20 frames are a third of a second, short of the half second; the next 20 bring it to two
    // thirds, past it.
    Frames(20);
    EXPECT_FALSE(Open(revivePage)) << "half a second of real time first";
    Frames(20);
    ASSERT_TRUE(Open(revivePage));
    EXPECT_TRUE(hero->isReborned);
    EXPECT_FALSE(playerHud->ActiveSelf());
    EXPECT_FALSE(hud->ActiveSelf());
    EXPECT_TRUE(MoneySent().empty());

    revivePage->_rebornBtn->Click();
    // The cast drops any part of a frame, and the five extra frames make sure the video has ended.
    Frames(static_cast<int>(PlaceholderAdverts::kVideoSeconds / kStep) + 5);
    EXPECT_FALSE(hero->IsDead());
    EXPECT_EQ(hero->Health(), HeroRules::Healed(-10, hero->MaxHealth));
    EXPECT_TRUE(controller->Enabled());
    EXPECT_TRUE(controller->anim->Enabled());
    EXPECT_TRUE(controller->CameraController->Enabled());
    EXPECT_TRUE(playerHud->ActiveSelf());
    EXPECT_TRUE(hud->ActiveSelf());
    EXPECT_FALSE(Open(revivePage));

    // The next death ends the run: the money goes once and the lose page shows it.
    hero->SetHealth(0);
    // Setting health to 0 is enough to start a death, as the other tests show, so this reports the
    // same fall a second time; the single 30 below shows it is paid once.
    hero->Death();
    Frames(20);
    EXPECT_FALSE(Open(revivePage));
    EXPECT_EQ(MoneySent(), std::vector<int>{30});
    // With the 20 frames before, 130 in all or about 2.17 seconds, just past the two-second wait
    // for the lose page.
    Frames(110);
    EXPECT_TRUE(Open(losePage));
    EXPECT_EQ(Finish::MoneyCount, 0);
    EXPECT_EQ(MoneySent(), std::vector<int>{30});
}

TEST_F(HeroLife, DuringTheBossFightDeathIsFinalAndAnEmptyRunSendsNothing) {
    // Set before the hero falls, because the death itself chooses between the revive offer and the
    // lose page.
    Finish::SetIsBossActived(true);
    hero->SetHealth(0);
    EXPECT_TRUE(hero->IsDead());
    Frames(60);
    EXPECT_FALSE(Open(revivePage));
    EXPECT_FALSE(Open(losePage)) << "two seconds of game time";
    Frames(70);
    EXPECT_TRUE(Open(losePage));
    EXPECT_TRUE(MoneySent().empty());
    EXPECT_FALSE(hud->ActiveSelf());
}

TEST_F(HeroLife, LeavingTheRevivePagePaysOnceHoweverOftenContinueIsPressed) {
    Finish::MoneyCount = 12;
    hero->SetHealth(0);
    Frames(40);
    ASSERT_TRUE(Open(revivePage));
    revivePage->_continueBtn->Click();
    // No frame runs between the two clicks and the first transfer is still unanswered, so paying
    // once cannot depend on a later update or on the backend's reply.
    revivePage->_continueBtn->Click();
    EXPECT_EQ(MoneySent(), std::vector<int>{12});
    hero->Death();
    EXPECT_EQ(MoneySent(), std::vector<int>{12}) << "a settled run has no death to pay";
}

TEST_F(HeroLife, TheReviveOfferRunsOutInAThousandStepsWhileContinueStays) {
    hero->SetHealth(0);
    Frames(40);
    ASSERT_TRUE(Open(revivePage));
    Button& revive = *revivePage->_rebornBtn;
    const Image& fill = revive.Owner().Require<Image>();
    Frames(500);
    EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.01f) << "one step a frame at most";
    EXPECT_TRUE(revive.interactable);
    // 1020 frames in all, enough for the thousand steps even at one step a frame.
    Frames(520);
    EXPECT_EQ(fill.FillAmount(), 0);
    EXPECT_FALSE(revive.interactable);
    revivePage->_continueBtn->Click();
    EXPECT_TRUE(Finish::IsRunSettled());
}

TEST_F(HeroLife, TheDeleteKeyHalvesHealthAndCanKill) {
    const int full = hero->Health();
    keyboard.Press("Delete", true);
    Frames(1);
    keyboard.Press("Delete", false);
    // A frame with the key up separates the two presses, and health still at half after it shows
    // that the release takes nothing.
    Frames(1);
    EXPECT_EQ(hero->Health(), full / 2);
    // The halving is in whole numbers, so 1 / 2 gives 0 and the hero dies instead of lingering at
    // 1.
    hero->SetHealth(1);
    keyboard.Press("Delete", true);
    Frames(1);
    EXPECT_EQ(hero->Health(), 0);
    EXPECT_TRUE(hero->IsDead());
}

}  // namespace
}  // namespace Wavebreak

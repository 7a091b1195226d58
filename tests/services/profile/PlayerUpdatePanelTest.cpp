/*
 * Puts the profile panel on a bare menu object and checks the texts it shows, the requests it
 * sends and the calls it makes to the menu windows. Profile fills the static player data first;
 * MakePanel then activates the object, which refreshes the panel at once. Later changes show after
 * UpdateMenuData or stepped frames. Requests stay in host.pending until a test answers or clears
 * them.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "services/client/ClientFixture.h"

namespace Wavebreak {
namespace {

using namespace std::chrono;

/// Stands for the menu manager beside the panel.
class MenuWindows final : public Component, public IMenuWindows {
public:
    void EnablePurchaseWindow() override { ++purchases; }
    void ShowCommunityInvitation() override { ++invitations; }
    int purchases = 0;
    int invitations = 0;
};

/// The menu's profile panel on a menu object, with the client's traffic recorded.
class PlayerUpdatePanelTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The runtime is built inside the client fixture and, in TearDown, ended before it.
        runtime.emplace();
        Requests::DateTimeFromNet = sys_days{2026y / December / 29} + 12h;
    }
    void TearDown() override {
        runtime.reset();
        ClientFixture::TearDown();
    }

    Label& MakeLabel(const char* name, Object& parent) {
        return Scenes::Active().CreateObject(name, &parent).Add<Label>();
    }
    PlayerUpdate& MakePanel() {
        Object& menu = Scenes::Active().CreateObject("Menu");
        // Inactive while its fields are filled: activation refreshes the panel, which writes to
        // these labels.
        menu.SetActive(false);
        // Each menu gets windows of its own and this pointer moves to the newest, so counts read
        // afterwards start from zero.
        windows = &menu.Add<MenuWindows>();
        auto& panel = menu.Add<PlayerUpdate>();
        panel._healthLvlText = &MakeLabel("HealthLvl", menu);
        panel._healthCostText = &MakeLabel("HealthCost", menu);
        panel._healthPercentText = &MakeLabel("HealthPercent", menu);
        panel._healthBuyBtn = &Scenes::Active().CreateObject("HealthBuyBtn", &menu).Add<Button>();
        panel._damageLvlText = &MakeLabel("DamageLvl", menu);
        panel._damageCostText = &MakeLabel("DamageCost", menu);
        panel._damagePercentText = &MakeLabel("DamagePercent", menu);
        panel._damageBuyBtn = &Scenes::Active().CreateObject("DamageBuyBtn", &menu).Add<Button>();
        panel._moneyText = &MakeLabel("Money", menu);
        panel._lvlText = &MakeLabel("Level", menu);
        panel._expText = &MakeLabel("Experience", menu);
        panel._expSlider = &Scenes::Active().CreateObject("Bar", &menu).Add<Slider>();
        panel._caseCountText = &MakeLabel("Cases", menu);
        panel._dailyText = &MakeLabel("Daily", menu);
        panel._dailyNotify = &Scenes::Active().CreateObject("DailyBadge", &menu);
        panel._healthPercentText->SetText("as set");
        menu.SetActive(true);
        return panel;
    }
    void Profile(int level, int experience, int health = 1, int money = 1234) {
        // These are statics of PlayerUpdate, so they also hold for panels made later in the test.
        // Level 1 for health and damage means a multiplier of 1.00 and a price of 60.
        PlayerUpdate::GameLvl = level;
        PlayerUpdate::CurrentExp = experience;
        PlayerUpdate::HealthLvl = health;
        PlayerUpdate::DamageLvl = 1;
        PlayerUpdate::Money = money;
        PlayerUpdate::HaveGun = "0";
        PlayerUpdate::HaveSkins = "0";
    }
    std::vector<Json> SentBodies() const {
        std::vector<Json> bodies;
        // Covers what is still waiting, so a request has to be read before it is answered.
        for (const auto& transfer : host.pending) bodies.push_back(Json::parse(transfer.query.body));
        return bodies;
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) runtime->Step(seconds);
    }

    std::optional<Runtime> runtime;
    MenuWindows* windows = nullptr;
};

TEST_F(PlayerUpdatePanelTest, HeldExperienceLevelsUpOnceHoweverOftenThePanelIsRefreshed) {
    // Level 3 takes 150 of the 400 and level 4 takes 200, which leaves 50 at level 5, where 300
    // are needed. The requests carry the differences: +2 levels and -350 experience.
    Profile(3, 400);
    PlayerUpdate& panel = MakePanel();
    EXPECT_EQ(panel._lvlText->Text(), "5");
    EXPECT_EQ(panel._expText->Text(), "50 / 300");
    EXPECT_EQ(panel._expSlider->Max(), 300.0f);
    EXPECT_EQ(panel._expSlider->Value(), 50.0f);
    // A refresh before the answers arrive must not send the level-up again, hence two requests and
    // not four.
    panel.UpdateMenuData();
    const auto sent = SentBodies();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["key"], "LVL_GAME");
    EXPECT_EQ(sent[0]["amount"], 2);
    EXPECT_EQ(sent[1]["key"], "CURRENT_EXP");
    EXPECT_EQ(sent[1]["amount"], -350);

    // Both requests use the same path, so the answers are given in the order of sending: level,
    // then experience.
    host.Answer("/api/changePlayerParam", R"({"result":true,"data":{"new_value":"5"}})");
    host.Answer("/api/changePlayerParam", R"({"result":true,"data":{"new_value":"50"}})");
    panel.UpdateMenuData();
    EXPECT_TRUE(host.pending.empty());
    EXPECT_EQ(panel._lvlText->Text(), "5");
}

TEST_F(PlayerUpdatePanelTest, UpgradeLinesShowPriceAndSignedBonus) {
    // Health level 2 has the multiplier 1.03, shown as +3%, and costs 105; damage level 1 is 1.00,
    // so its line stays empty. Level 0 below gives 0.98 and so -2%.
    Profile(1, 0, 2, 1234567);
    PlayerUpdate& panel = MakePanel();
    EXPECT_EQ(panel._healthPercentText->Text(), "+3%");
    EXPECT_EQ(panel._healthCostText->Text(), "105<sprite index=0>");
    EXPECT_EQ(panel._damagePercentText->Text(), "");
    EXPECT_EQ(panel._moneyText->Text(), "1 234 567<sprite index=0>");
    PlayerUpdate::HealthLvl = 0;
    panel.UpdateMenuData();
    EXPECT_EQ(panel._healthPercentText->Text(), "-2%");
}

TEST_F(PlayerUpdatePanelTest, TheDailyBadgeCountsDownADayAndAStaleStreakStartsAgain) {
    Profile(1, 0);
    PlayerUpdate::SetDailyStreak(2);
    // Ten hours passed leave 14:00 of the day, and 61 steps of one second then take a minute off.
    PlayerUpdate::SetDailyDatetime(ServerTime::Format(Requests::DateTimeFromNet - 10h));
    PlayerUpdate& panel = MakePanel();
    EXPECT_FALSE(panel._dailyNotify->ActiveSelf());
    EXPECT_EQ(panel._dailyText->Text(), "14:00");
    Frames(61, 1);
    EXPECT_EQ(panel._dailyText->Text(), "13:59");

    // After 49 hours the streak is lost and the wait is over; Available must also last through
    // another minute without turning into a countdown.
    PlayerUpdate::SetDailyDatetime(ServerTime::Format(Requests::DateTimeFromNet - 49h));
    panel.UpdateMenuData();
    EXPECT_EQ(PlayerUpdate::DailyStreak(), 0);
    EXPECT_TRUE(panel._dailyNotify->ActiveSelf());
    EXPECT_EQ(panel._dailyText->Text(), "Available");
    Frames(61, 1);
    EXPECT_EQ(panel._dailyText->Text(), "Available");

    PlayerUpdate::SetDailyStreak(1);
    // This is eleven hours before the fixed server time, recent enough by itself, but it is not in
    // the form ServerTime::Parse reads, so the streak is reset.
    PlayerUpdate::SetDailyDatetime("29.12.2026 01:00:00");
    panel.UpdateMenuData();
    EXPECT_EQ(PlayerUpdate::DailyStreak(), 0);
}

TEST_F(PlayerUpdatePanelTest, ABuyClickRefreshesTheChipsAndIsLockedForASecondAfter) {
    Profile(1, 0, 1, 100);
    PlayerUpdate& panel = MakePanel();
    panel._healthBuyBtn->Click();
    // The click first asks for the current chips; the purchase of -60 goes out once they are
    // known.
    host.Answer("/api/getPlayerParam", R"({"result":true,"data":{"key":"MONEY","value":"100"}})");
    EXPECT_EQ(SentBodies().front()["amount"], -60);
    host.pending.clear();

    // The list was just cleared, so an empty one here shows that the lock held this click back.
    panel._healthBuyBtn->Click();
    EXPECT_TRUE(host.pending.empty());
    Frames(11, 0.1f);
    panel._healthBuyBtn->Click();
    EXPECT_EQ(host.pending.size(), 1u);
}

TEST_F(PlayerUpdatePanelTest, TheInvitationIsOfferedOnTheFirstFrameOfALoadedProfileUntilDeclinedForGood) {
    // Profile has not been called yet, so the first frame offers nothing.
    MakePanel();
    runtime->Step(0.02f);
    EXPECT_EQ(windows->invitations, 0);

    Profile(1, 0);
    MakePanel();
    runtime->Step(0.02f);
    EXPECT_EQ(windows->invitations, 1);

    PlayerUpdate::SetNeedTelegram(0);
    MakePanel();
    runtime->Step(0.02f);
    EXPECT_EQ(windows->invitations, 0);
}

TEST_F(PlayerUpdatePanelTest, TooFewChipsOfferThePurchasesOnlyWhereTheyMayBeSold) {
    Profile(1, 0, 1, 10);
    PlayerUpdate& panel = MakePanel();
    panel._healthBuyBtn->Click();
    host.Answer("/api/getPlayerParam", R"({"result":true,"data":{"key":"MONEY","value":"10"}})");
    // 10 chips do not cover the price of 60: no purchase request follows, and the window is not
    // offered until vewcasc is 1.
    EXPECT_EQ(windows->purchases, 0);
    EXPECT_TRUE(host.pending.empty());

    PlayerUpdate::SetVewcasc(1);
    // 1.1 s waits out the one-second lock of the first click, so it cannot affect the second.
    Frames(11, 0.1f);
    panel._damageBuyBtn->Click();
    host.Answer("/api/getPlayerParam", R"({"result":true,"data":{"key":"MONEY","value":"10"}})");
    EXPECT_EQ(windows->purchases, 1);
}

}  // namespace
}  // namespace Wavebreak

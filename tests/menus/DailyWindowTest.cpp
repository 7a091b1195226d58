/*
 * Tests the seven-day reward window on top of the case pages. A test sets the streak and the time
 * since the last claim, opens the window and clicks a day; a valid claim raises the streak and
 * passes a daily case to the open-case page, which spins at once. If the prize request then fails,
 * the claim is undone. Streak, time and date are static profile state shared by the window and the
 * tests.
 */
#include "menus/CasePagesFixture.h"
#include "menus/daily/DailyWindow.h"

namespace Wavebreak {
namespace {

/// The case pages with the daily window over the menu.
class DailyWindowTest : public CasePagesTest {
protected:
    // The base fixture calls this last, so the menu and the open-case page can already be found by
    // name.
    void BuildMore(Scene& scene) override {
        Object& daily = scene.CreateObject("Daily");
        daily.SetActive(false);
        DailyWindow& window = daily.Add<DailyWindow>();
        window._menuPage = Find("Menu");
        window._openCasePage = *Find("Open").Get<OpenCaseManager>();
        for (int day = 1; day <= 7; ++day) {
            Object& tile = scene.CreateObject("Day" + std::to_string(day), &daily);
            tile.Add<Image>();
            DailyWindow::Tile made{.button = tile.Add<Button>()};
            made.day = scene.CreateObject("Day", &tile).Add<Label>();
            made.status = scene.CreateObject("Status", &tile).Add<Label>();
            Object& effect = scene.CreateObject("Effect", &tile);
            effect.SetActive(false);
            made.effect = effect;
            // Pushed once its links are filled in, and in day order, so the first entry is day 1.
            window.tiles.push_back(made);
        }
    }

    std::string Status(int day) { return Find(("Day" + std::to_string(day) + "/Status").c_str()).Get<Label>()->Text(); }
    bool Effect(int day) { return Shown(("Day" + std::to_string(day) + "/Effect").c_str()); }
    float Alpha(int day) { return Find(("Day" + std::to_string(day)).c_str()).Get<Image>()->color.a; }
    // The profile values are set before the window is shown, since the tiles are laid out from
    // them on opening. The window must be hidden beforehand, or showing it changes nothing.
    void Open(int streak, TimeSpan since) {
        PlayerUpdate::SetDailyStreak(streak);
        PlayerUpdate::DailyTimeSpan = since;
        Find("Daily").SetActive(true);
    }
    void Claim(int day) { Click(("Day" + std::to_string(day)).c_str()); }
};

TEST_F(DailyWindowTest, ANewPlayerClaimsTheFirstDayForAStandardCase) {
    // A streak of 0 can be claimed although no time has passed; the day's wait applies to later
    // claims.
    Open(0, {});
    EXPECT_EQ(Status(1), "Get");
    EXPECT_TRUE(Effect(1));
    Claim(1);
    EXPECT_EQ(PlayerUpdate::DailyStreak(), 1);
    EXPECT_FALSE(Shown("Daily"));
    EXPECT_FALSE(Shown("Menu"));
    EXPECT_TRUE(Shown("Open"));
    EXPECT_EQ(Opener()._type, CaseType::Standart);
    EXPECT_TRUE(Opener().IsSpinning());
}

TEST_F(DailyWindowTest, WithinADayTheNextTileCountsDownAndNothingIsClaimable) {
    Open(3, std::chrono::hours(2));
    for (int day = 1; day <= 3; ++day) EXPECT_EQ(Status(day), "Received");
    // A day less the two hours already passed leaves 22:00 on the tile after the streak.
    EXPECT_EQ(Status(4), "22:00");
    EXPECT_TRUE(Effect(4));
    for (int day = 1; day <= 7; ++day) Claim(day);
    EXPECT_EQ(PlayerUpdate::DailyStreak(), 3);
    EXPECT_TRUE(Shown("Daily"));
}

TEST_F(DailyWindowTest, CasesGrowWithTheStreakAndTheLastTileRepeats) {
    // A streak of 3 leads to day 4 and 6 to day 7; 9 would lead to day 10 but stays on tile 7,
    // while the streak itself goes on to 10.
    for (const auto& [streak, day, type] : {std::tuple{3, 4, CaseType::Weapon}, std::tuple{6, 7, CaseType::Premium},
                                            std::tuple{9, 7, CaseType::Premium}}) {
        Open(streak, std::chrono::hours(25));
        EXPECT_EQ(Status(day), "Get") << streak;
        // The effect belongs to streaks up to 5, so tile 7 can be claimed without it.
        EXPECT_EQ(Effect(day), streak <= 5) << streak;
        Claim(day);
        EXPECT_EQ(PlayerUpdate::DailyStreak(), streak + 1);
        EXPECT_EQ(Opener()._type, type);
        // The grant and the full spin finish this round, and the prize page is closed by hand, so
        // the next streak starts with no roll under way.
        host.Answer("/api/changePlayerParam", kGranted);
        Seconds(12);
        ASSERT_TRUE(Shown("Prize")) << streak;
        Find("Prize").SetActive(false);
    }
}

TEST_F(DailyWindowTest, ClosingStopsTheCountdownAndReopeningLooksTheSame) {
    Open(2, std::chrono::hours(1));
    const float faded = Alpha(1);
    // A received tile is faded to 0.5. Closing puts it back to 1; without that, a fade that halves
    // the alpha would reach 0.25 on reopening.
    EXPECT_FLOAT_EQ(faded, 0.5f);
    Find("Daily").SetActive(false);
    EXPECT_FLOAT_EQ(Alpha(1), 1);
    EXPECT_FALSE(Effect(3));
    Find("Daily").SetActive(true);
    EXPECT_FLOAT_EQ(Alpha(1), faded);
}

TEST_F(DailyWindowTest, ARefusedPrizeGivesTheDayBack) {
    // A known date is stored before the claim, so the check below shows that the refusal restores
    // the date along with the streak.
    PlayerUpdate::SetDailyDatetime("2026-01-01T00:00:00Z");
    Open(4, std::chrono::hours(30));
    Claim(5);
    EXPECT_EQ(PlayerUpdate::DailyStreak(), 5);
    host.Drop("/api/changePlayerParam");
    EXPECT_EQ(PlayerUpdate::DailyStreak(), 4);
    EXPECT_EQ(PlayerUpdate::DailyDatetime(), "2026-01-01T00:00:00Z");
    EXPECT_TRUE(Shown("Menu"));
    EXPECT_FALSE(Shown("Open"));
}

}  // namespace
}  // namespace Wavebreak

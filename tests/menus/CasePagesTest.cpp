/*
 * Follows a case from the case page through the roll to the prize page, and back again when the
 * prize is refused. The roll takes the case and its videos and sends the prize at once, while the
 * strip is still spinning, so the tests decide the outcome by answering or dropping that request.
 * Counts live in static profile state, so each test sets the ones it relies on before opening a
 * page.
 */
#include "menus/CasePagesFixture.h"

namespace Wavebreak {
namespace {

// The two types differ in count, 0 against 1, so the same page refuses one and opens the other.
TEST_F(CasePagesTest, AnEmptyTypeSaysWhereCasesAreFoundAndStays) {
    PlayerUpdate::SetStandartCase(0);
    PlayerUpdate::SetWeaponCase(1);
    EnterStandardCase();
    EXPECT_EQ(Find("StandartPcs").Get<Label>()->Text(), "Empty");
    EXPECT_TRUE(Shown("Cases"));
    EXPECT_FALSE(Shown("Open"));
    Click("WeaponBtn");
    EXPECT_TRUE(Shown("Open"));
    EXPECT_EQ(Opener()._type, CaseType::Weapon);
    // The strip holds its hundred cells.
    ASSERT_EQ(Find("Strip").ChildCount(), 100u);
}

TEST_F(CasePagesTest, VideosCountTowardTheCaseUntilItCanBeOpened) {
    PlayerUpdate::SetStandartCase(2);
    OpenCaseManager::SetCaseAds(CaseType::Standart, 2);
    EnterStandardCase();
    EXPECT_EQ(RollLabel(), "View2/3");
    OpenCaseManager::SetCaseAds(CaseType::Standart, 3);
    // The count was changed behind the open page, so the page is refilled by hand before its label
    // is read.
    Opener().Fill();
    EXPECT_EQ(RollLabel(), "Open");
}

TEST_F(CasePagesTest, OpeningSpendsTheCaseSendsThePrizeAndShowsItAfterTheSpin) {
    PlayerUpdate::SetStandartCase(2);
    OpenCaseManager::SetCaseAds(CaseType::Standart, 3);
    EnterStandardCase();
    Click("RollBtn");
    // Both are spent at the click, before the backend has answered: cases go from 2 to 1 and
    // videos from 3 to 0.
    EXPECT_EQ(PlayerUpdate::StandartCase(), 1);
    EXPECT_EQ(OpenCaseManager::CaseAds(CaseType::Standart), 0);
    EXPECT_TRUE(Opener().IsSpinning());
    EXPECT_FALSE(Shown("RollBtn"));
    ASSERT_EQ(host.pending.size(), 1u);
    // The prize is already drawn when the spin starts; the strip merely leads up to it.
    EXPECT_EQ(SentBody()["key"], RouletteDraw::GrantOf(Opener().Prize())->key);
    // The page cannot be left during the spin.
    Click("BackBtn");
    EXPECT_TRUE(Shown("Open"));
    host.Answer("/api/changePlayerParam", kGranted);
    // Even with the grant in hand the prize waits for the spin: it is still hidden after 631
    // frames and shown 61 frames later.
    Seconds(10.5f);
    EXPECT_FALSE(Shown("Prize"));
    Seconds(1);
    EXPECT_TRUE(Shown("Prize"));
    EXPECT_FALSE(Shown("Open"));
    EXPECT_EQ(Find("WinText").Get<Label>()->Text(), "YouWonA" + std::string(PrizeName(Opener().Prize().PrizeType)));
}

TEST_F(CasePagesTest, ARefusedPrizeGivesTheCaseAndVideosBackAndShowsNoPrize) {
    PlayerUpdate::SetStandartCase(1);
    // One more than the three needed, so the refund must restore the count that was there, not the
    // price.
    OpenCaseManager::SetCaseAds(CaseType::Standart, 4);
    EnterStandardCase();
    Click("RollBtn");
    EXPECT_EQ(PlayerUpdate::StandartCase(), 0);
    host.Drop("/api/changePlayerParam");
    EXPECT_EQ(PlayerUpdate::StandartCase(), 1);
    EXPECT_EQ(OpenCaseManager::CaseAds(CaseType::Standart), 4);
    EXPECT_FALSE(Opener().IsSpinning());
    EXPECT_TRUE(Shown("Cases"));
    EXPECT_FALSE(Shown("Open"));
    EXPECT_FALSE(host.messages.empty());
    // Longer than a whole spin, so a roll left running after the refusal would bring up the prize
    // page here.
    Seconds(12);
    EXPECT_FALSE(Shown("Prize"));
    // The case given back can be opened again.
    Click("StandartBtn");
    Click("RollBtn");
    EXPECT_TRUE(Opener().IsSpinning());
}

TEST_F(CasePagesTest, ADailyCaseSpendsNothingAndARefusalUndoesTheClaim) {
    PlayerUpdate::SetPremiumCase(0);
    OpenCaseManager::SetCaseAds(CaseType::Premium, 5);
    bool undone = false;
    Find("Open").SetActive(true);
    // The callback lets the giver of the daily case take its claim back; it is expected to run
    // when the prize request fails.
    Opener().DailyCaseOpen(CaseType::Premium, [&undone] { undone = true; });
    EXPECT_TRUE(Opener().IsSpinning());
    EXPECT_EQ(PlayerUpdate::PremiumCase(), 0);
    EXPECT_EQ(OpenCaseManager::CaseAds(CaseType::Premium), 5);
    // The spinning page names the day's case, and its video notice is gone.
    EXPECT_EQ(Find("Available").Get<Label>()->Text(), "Available <color=white>0 pcs");
    EXPECT_FALSE(Find("Notice").ActiveSelf());
    host.Drop("/api/changePlayerParam");
    EXPECT_TRUE(undone);
    EXPECT_TRUE(Shown("Menu"));
    EXPECT_FALSE(Shown("Open"));
}

}  // namespace
}  // namespace Wavebreak

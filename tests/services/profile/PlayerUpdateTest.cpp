/*
 * Exercises the static player state, which lives in two places: settings go through the installed
 * preference store, while profile values sit in static fields. The fixture installs an in-memory
 * store and clears the profile, so a test sees what it wrote itself. The tests cover defaults,
 * range checks on stored values, when a profile counts as loaded, and how comma-separated id lists
 * are read.
 */
#include "services/profile/PlayerUpdate.h"

#include <gtest/gtest.h>

#include "services/profile/PreferenceStore.h"

namespace Wavebreak {
namespace {

/// A fresh device and an empty profile.
class PlayerUpdateTest : public testing::Test {
protected:
    // The profile fields are static and outlive a test object, so they are cleared on both sides
    // of a test.
    void SetUp() override {
        InstallPreferences(&store);
        PlayerUpdate::ClearProfile();
    }
    void TearDown() override {
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
    }

    MemoryPreferences store;
};

TEST_F(PlayerUpdateTest, AFirstRunWritesTheDefaultsAndALaterOneKeepsChanges) {
    PlayerUpdate::StartFill();
    EXPECT_EQ(PlayerUpdate::SelectedSkin(), 0);
    EXPECT_EQ(PlayerUpdate::Sounds(), 100.0f);
    EXPECT_EQ(PlayerUpdate::SelectedQuality(), 1);
    EXPECT_EQ(PlayerUpdate::NeedTutorial(), 1);
    EXPECT_EQ(PlayerUpdate::NeedTelegram(), 1);
    EXPECT_EQ(PlayerUpdate::UnopenedCases(), 0);
    EXPECT_TRUE(store.HasKey("DAILY_STREAK"));
    // No default is written for this key, so the getter below answers 0 from a missing entry.
    EXPECT_FALSE(store.HasKey("VEWCASC"));
    EXPECT_EQ(PlayerUpdate::Vewcasc(), 0);
    EXPECT_EQ(PlayerUpdate::DailyDatetime(), "");

    PlayerUpdate::SetSounds(35);
    PlayerUpdate::SetNeedTutorial(0);
    // The second fill must find the keys present and leave them alone, or a restart would undo the
    // player's settings.
    PlayerUpdate::StartFill();
    EXPECT_EQ(PlayerUpdate::Sounds(), 35.0f);
    EXPECT_EQ(PlayerUpdate::NeedTutorial(), 0);
}

TEST_F(PlayerUpdateTest, AStoredSkinOutsideTheCatalogueCountsAsTheFirst) {
    // 26 is the highest id accepted; 27 and -1 lie just outside the range and read as 0.
    for (const auto& [stored, read] : {std::pair{26, 26}, {11, 11}, {27, 0}, {-1, 0}}) {
        PlayerUpdate::SetSelectedSkin(stored);
        EXPECT_EQ(PlayerUpdate::SelectedSkin(), read) << stored;
    }
    // A text under this key is not converted: "3" reads as skin 0, not 3.
    store.SetString("SELECTED_SKIN", "3");
    EXPECT_EQ(PlayerUpdate::SelectedSkin(), 0);
}

TEST_F(PlayerUpdateTest, TheProfileIsLoadedOnlyWithBothLists) {
    EXPECT_FALSE(PlayerUpdate::IsProfileLoaded());
    PlayerUpdate::HaveSkins = "0";
    EXPECT_FALSE(PlayerUpdate::IsProfileLoaded());
    // An empty list differs from one that was never set, so it completes the profile.
    PlayerUpdate::HaveGun = "";
    EXPECT_TRUE(PlayerUpdate::IsProfileLoaded());
}

TEST_F(PlayerUpdateTest, ANewPlayersProfileStandsInOnlyWhereNoneIsLoaded) {
    PlayerUpdate::UseNewPlayerProfileUnlessLoaded();
    EXPECT_TRUE(PlayerUpdate::IsProfileLoaded());
    EXPECT_EQ(PlayerUpdate::GameLvl, 1);
    EXPECT_EQ(PlayerUpdate::OwnedGuns(), std::vector{WeaponType::Pistol});
    PlayerUpdate::Money = 70;
    PlayerUpdate::UseNewPlayerProfileUnlessLoaded();
    EXPECT_EQ(PlayerUpdate::Money, 70);
}

TEST_F(PlayerUpdateTest, OwnedListsReadEachKnownIdInOrder) {
    // The entries 7, x, the empty one and -1 are dropped; 0, 6, 2 and 3 stay in list order, not
    // sorted.
    PlayerUpdate::HaveGun = "0,6,2,7,x,,-1,3";
    EXPECT_EQ(PlayerUpdate::OwnedGuns(),
              (std::vector{WeaponType::Pistol, WeaponType::MachineGun, WeaponType::AK74, WeaponType::Shotgun}));
    EXPECT_TRUE(PlayerUpdate::Owns(WeaponType::AK74));
    EXPECT_FALSE(PlayerUpdate::Owns(WeaponType::Uzi));

    PlayerUpdate::HaveSkins = "0,12,26";
    EXPECT_EQ(PlayerUpdate::OwnedSkins(), (std::vector{Skin::Cameraman, Skin::CameraTitan, Skin::Vormak}));
    PlayerUpdate::HaveSkins = "";
    EXPECT_TRUE(PlayerUpdate::OwnedSkins().empty());
}

}  // namespace
}  // namespace Wavebreak

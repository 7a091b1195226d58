/*
 * Finds texts that the menu asks for but the translation table lacks. The fixture replaces the log
 * sink, collects the keys named in the missing-text messages, and then loads the menu; the test
 * walks the pages and their states once per language and expects the collection to stay empty. A
 * second pass reads the table itself for rows with an empty text. Detection rests on the wording
 * of the log message, so the prefix here has to match what the translation code writes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/net/WebSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "menus/cases/OpenCaseManager.h"
#include "menus/cases/WinCasePageManager.h"
#include "menus/daily/DailyWindow.h"
#include "menus/promo/PromocodeWindow.h"
#include "menus/settings/SettingsManager.h"
#include "menus/shops/SkinsManager.h"
#include "menus/shops/WeaponsShopManager.h"
#include "services/ServiceSettings.h"
#include "services/client/Auth.h"
#include "services/profile/LevelChoice.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "services/text/Translation.h"

namespace Wavebreak {
namespace {

/// The menu scene with every page opened and every text of their states looked up, in both languages, with no
/// backend to answer: the missing keys are what the table says it lacks.
class MenuTextsTest : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&preferences);
        ServiceSettings::current.BackendOrigin = "http://127.0.0.1:1";
        // Installed before the scene loads, so lookups made while loading are caught too. A line
        // made of the prefix and then "Foo" adds the key "Foo"; the set keeps a key once however
        // often it is asked for.
        previousSink = Log::SetSink([this](Log::Level, std::string_view line) {
            constexpr std::string_view kMissing = "Translation: no text for ";
            if (line.starts_with(kMissing)) missing.emplace(line.substr(kMissing.size()));
        });
        runtime.emplace();
        web.emplace();
        PlayerUpdate::GameLvl = 1;
        PlayerUpdate::HaveSkins = "0";
        PlayerUpdate::HaveGun = "0";
        RegisterScenes();
        Scenes::Load(kFirstScene);
        Step();
    }
    void TearDown() override {
        // The web system goes before the runtime, in reverse order of their creation. The sink
        // holds a pointer to this fixture, so the previous one has to be back before the fixture
        // is destroyed.
        web.reset();
        runtime.reset();
        Log::SetSink(previousSink);
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
        Auth::ResetProcess();
    }

    void Step(int frames = 2) {
        for (int i = 0; i < frames; ++i) runtime->Step(1.0f / 60);
    }
    Object& Page(const char* name) { return *Scenes::Find(name, true); }
    template <class T>
    T& On(const char* page) {
        return *Page(page).Get<T>();
    }
    void Open(const char* name) {
        Page(name).SetActive(true);
        // Frames have to run after activation, as texts may be looked up only when the page is
        // updated.
        Step();
    }
    void Close(const char* name) { Page(name).SetActive(false); }

    void LookUpEveryState() {
        for (const char* page : {"CaseWindow", "OpenCaseWindow", "WinItemWindow", "AdsWindow", "DonateWindow",
                                 "PromocodeWindow", "TelegramWindow", "BuyLevelWindow"}) {
            Open(page);
            Close(page);
        }
        const PrizeTables& tables = On<OpenCaseManager>("OpenCaseWindow").Tables();
        for (CaseType type : {CaseType::Standart, CaseType::Weapon, CaseType::Premium})
            for (const RouletteItem& item : tables.Of(type)) WinText(item, type);
        // A ticket is tried by itself, so its text is looked up whatever the prize tables contain.
        WinText({.PrizeType = PrizeType::Ticket}, CaseType::Standart);
        for (int streak : {0, 3, 7}) {
            // Set before the window opens, so that the page comes up with this streak.
            PlayerUpdate::SetDailyStreak(streak);
            Open("DailyWindow");
            Close("DailyWindow");
        }
        Open("SkinsWindow");
        for (int skin = 0; skin < kSkinCount; ++skin) On<SkinsManager>("SkinsWindow").SelectSkin(skin);
        Close("SkinsWindow");
        Open("GunsWindow");
        for (int gun = 0; gun < kWeaponTypeCount; ++gun) On<WeaponsShopManager>("GunsWindow").SelectGun(gun);
        Close("GunsWindow");
        Open("SettingsWindow");
        for (int step = 0; step < 4; ++step) On<SettingsManager>("SettingsWindow").ChangeQuality(1);
        Close("SettingsWindow");
        // The backend's reasons for refusing a promo code or a reward.
        for (const char* reason : {"PromoNotFound", "PromoAlreadyUsed", "AwardReceived"}) Translate(reason);
        LevelChoice::NoCaseMessage(false, &Translate);
    }

    MemoryPreferences preferences;
    std::optional<Runtime> runtime;
    std::optional<WebSystem> web;
    Log::Sink previousSink;
    std::set<std::string> missing;
};

TEST_F(MenuTextsTest, EveryKeyThePagesLookUpHasBothTexts) {
    for (const char* language : {"EN", "RU"}) {
        // The language changes in the running menu without a reload, and both rounds add to the
        // same set of missing keys.
        preferences.SetString(Translation::KEY_LANGUAGE, language);
        LookUpEveryState();
    }
    // The message is evaluated only on failure, so reading the first element of the set is valid
    // there. With three keys missing it names the first in sorted order and "2 more".
    EXPECT_TRUE(missing.empty()) << "no text for " << *missing.begin() << " and " << missing.size() - 1 << " more";
    // This also covers rows that none of the visited pages looked up.
    for (const Translations& row : Translation::Instance->LocalizationList()) {
        EXPECT_FALSE(row.EN.empty()) << row.key;
        EXPECT_FALSE(row.RU.empty()) << row.key;
    }
}

}  // namespace
}  // namespace Wavebreak

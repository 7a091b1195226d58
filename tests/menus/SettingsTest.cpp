/*
 * Checks the settings first as plain value rules and then on a live page. The fixture stores a
 * language, sound levels and a quality before the scene is built, so the page picks them up when
 * it opens. The test then moves a slider, clicks a language button and steps the quality, reading
 * the stored value back after the changes with no saving step in between.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "menus/settings/SettingsManager.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"

namespace Wavebreak {
namespace {

using Language = SettingsManager::eLanguage;

// The quality runs from 0 to 3 and wraps at both ends: 3 + 1 gives 0 and 0 - 1 gives 3. Language
// codes are matched with their case, so "ru" is not taken for "RU" and falls back to English.
TEST(SettingsValues, QualityWrapsAndAnUnknownLanguageIsEnglish) {
    EXPECT_EQ(SettingsManager::StepQuality(3, 1), 0);
    EXPECT_EQ(SettingsManager::StepQuality(0, -1), 3);
    EXPECT_EQ(SettingsManager::StepQuality(2, 0), 2);
    EXPECT_STREQ(SettingsManager::QualityKey(0), "VeryLow");
    EXPECT_STREQ(SettingsManager::QualityKey(3), "High");
    EXPECT_EQ(SettingsManager::ParseLanguage("RU"), Language::RU);
    for (const char* stored : {"EN", "", "ru", "DE"}) EXPECT_EQ(SettingsManager::ParseLanguage(stored), Language::EN);
}

/// The settings page with its sliders and language buttons, shown once.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&preferences);
        // No language of the page has this code, so opening it has to fall back to English.
        preferences.SetString("LANGUAGE", "DE");
        preferences.SetFloat("MUSIC", 40);
        PlayerUpdate::SetSounds(100);
        PlayerUpdate::SetSelectedQuality(2);
        runtime.emplace();
        Scenes::Register(0, "Menu", [](Scene& scene) {
            Object& page = scene.CreateObject("Settings");
            SettingsManager& settings = page.Add<SettingsManager>();
            const auto slider = [&scene, &page](const char* name) -> Ref<Slider> {
                Slider& made = scene.CreateObject(name, &page).Add<Slider>();
                // The sliders run from 0 to 10 while the stored volumes run to 100, so one slider
                // unit is worth ten stored ones: a stored 40 shows as 4, and 7 is stored as 70.
                made.SetRange(0, 10);
                return made;
            };
            settings._musicSlider = slider("Music");
            settings._soundSlider = slider("Sound");
            // Goes over pointers to the two button members and tells them apart by address. Each
            // button gets its own child named "Marker", which is why the tests look markers up by
            // path, as in "En/Marker".
            for (auto* button : {&settings._enButton, &settings._ruButton}) {
                Object& object = scene.CreateObject(button == &settings._enButton ? "En" : "Ru", &page);
                button->button = object.Add<Button>();
                button->label = object.Add<Label>();
                button->marker = scene.CreateObject("Marker", &object);
            }
            settings._graphicsText = scene.CreateObject("Quality", &page).Add<Label>();
        });
        Scenes::Load(0);
        // The scene's first frame runs on the step after its load.
        runtime->Step(1.0f / 60);
        runtime->Step(1.0f / 60);
    }
    void TearDown() override {
        // The page goes before the store it reads and writes is taken away.
        runtime.reset();
        InstallPreferences(nullptr);
    }
    SettingsManager& Settings() { return *Scenes::Find("Settings", true)->Get<SettingsManager>(); }

    MemoryPreferences preferences;
    std::optional<Runtime> runtime;
};

TEST_F(SettingsTest, OpeningShowsTheStoredValuesAndChangesKeepThemAtOnce) {
    // Opening does more than read: the unknown "DE" has been replaced in the store by the language
    // actually shown.
    EXPECT_EQ(preferences.GetString("LANGUAGE"), "EN");
    EXPECT_TRUE(Scenes::Find("En/Marker", true)->ActiveSelf());
    EXPECT_FALSE(Scenes::Find("Ru/Marker", true)->ActiveSelf());
    EXPECT_FLOAT_EQ(Scenes::Find("Music", true)->Get<Slider>()->Value(), 4);
    EXPECT_EQ(PlayerUpdate::SelectedQuality(), 2);
    EXPECT_EQ(Scenes::Find("Quality", true)->Get<Label>()->Text(), "Medium");

    // Setting the value from code is enough to notify the page, just as a drag would be.
    Scenes::Find("Sound", true)->Get<Slider>()->SetValue(7);
    EXPECT_FLOAT_EQ(PlayerUpdate::Sounds(), 70);
    Scenes::Find("Ru", true)->Get<Button>()->Click();
    EXPECT_EQ(preferences.GetString("LANGUAGE"), "RU");
    EXPECT_TRUE(Scenes::Find("Ru/Marker", true)->ActiveSelf());
    // Starting from the stored 2, the first step gives 3 and the second wraps to 0.
    Settings().ChangeQuality(1);
    Settings().ChangeQuality(1);
    EXPECT_EQ(PlayerUpdate::SelectedQuality(), 0);
}

}  // namespace
}  // namespace Wavebreak

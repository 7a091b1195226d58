/*
 * Tests the scene component that loads the translation table and the free Translate function that
 * reads it. The language is a stored preference, chosen from the device at a first run and
 * consulted again at a lookup, while the table belongs to the component created last.
 */
#include "services/text/Translation.h"

#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "platform/Device.h"
#include "services/ServiceSettings.h"
#include "services/profile/PreferenceStore.h"

namespace Wavebreak {
namespace {

class TranslationTest : public testing::Test {
protected:
    void SetUp() override { InstallPreferences(&preferences); }
    // The device and the settings are global, so they are put back here; otherwise a changed
    // language or assets folder would leak into the next test.
    void TearDown() override {
        InstallPreferences(nullptr);
        Device::current = {};
        ServiceSettings::current.AssetsFolder = WAVEBREAK_ASSETS_DIR;
    }
    Translation& Make() { return Scenes::Active().CreateObject("Translation").Add<Translation>(); }

    Runtime runtime;
    MemoryPreferences preferences;
};

TEST_F(TranslationTest, AFirstRunTakesTheSystemsLanguage) {
    for (const auto& [system, stored] : {std::pair{"ru", "RU"}, {"de", "EN"}, {"", "EN"}}) {
        // Creating the component stores a language, so without this the second round would keep
        // the RU of the first.
        preferences.DeleteKey("LANGUAGE");
        Device::current.language = system;
        Make();
        EXPECT_EQ(preferences.GetString("LANGUAGE"), stored) << system;
    }
    Device::current.language = "ru";
    // A stored choice outranks the system's language.
    preferences.SetString("LANGUAGE", "EN");
    Make();
    EXPECT_EQ(preferences.GetString("LANGUAGE"), "EN");
}

TEST_F(TranslationTest, EveryLookupReadsTheLanguageAndTheNewestTableAnswers) {
    preferences.SetString("LANGUAGE", "RU");
    Translation& table = Make();
    EXPECT_EQ(Translation::Instance.Get(), &table);
    EXPECT_EQ(Translate("Available"), "Доступно");
    // The component is not created again: the next lookup alone picks up the new language.
    preferences.SetString("LANGUAGE", "EN");
    EXPECT_EQ(Translate("Available"), "Available");
    EXPECT_EQ(Translate("NoSuchKey"), "NoSuchKey");
    EXPECT_FALSE(table.LocalizationList().empty());

    // A component that cannot read its file still replaces the instance, with an empty table, so
    // lookups return the key itself.
    ServiceSettings::current.AssetsFolder = "/nonexistent";
    Translation& broken = Make();
    EXPECT_EQ(Translation::Instance.Get(), &broken);
    EXPECT_EQ(Translate("ServerError"), "ServerError");
    EXPECT_TRUE(broken.LocalizationList().empty());
}

}  // namespace
}  // namespace Wavebreak

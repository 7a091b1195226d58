/*
 * Loads the text table from the assets at creation and answers lookups from it. The free
 * `Translate` goes through `Instance`, which the newest component takes over. The language is read
 * from the preferences at each lookup, so a changed language applies to the next text without
 * loading the table again.
 */
#include "services/text/Translation.h"

#include <fstream>
#include <sstream>

#include "platform/Device.h"
#include "services/ServiceSettings.h"
#include "services/profile/EnginePreferences.h"

namespace Wavebreak {

std::string Translation::DefaultLanguage() {
    return Device::current.language == "ru" ? "RU" : "EN";
}

void Translation::OnCreate() {
    Instance = this;
    EnginePreferences::InstallUnlessSet();
    if (!Preferences().HasKey(KEY_LANGUAGE)) Preferences().SetString(KEY_LANGUAGE, DefaultLanguage());
    const std::string path = ServiceSettings::current.AssetsFolder + PATH;
    std::ostringstream text;
    // A file that cannot be opened leaves `text` empty. That is not valid JSON, so a missing file
    // ends in the same error branch as a damaged one, and the table stays empty.
    text << std::ifstream(path).rdbuf();
    if (auto parsed = TranslationTable::Parse(text.str())) {
        table = std::move(*parsed);
    } else {
        Log::Error("Translation: {} is missing or damaged", path);
    }
}

std::string Translation::Translate(std::string_view localizationKey) const {
    if (auto text = table.Find(localizationKey, Preferences().GetString(KEY_LANGUAGE))) return *text;
    Log::Warning("Translation: no text for {}", localizationKey);
    return std::string(localizationKey);
}

std::string Translate(std::string_view localizationKey) {
    if (const Translation* table = Translation::Instance.Get()) return table->Translate(localizationKey);
    return std::string(localizationKey);
}

}  // namespace Wavebreak

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"
#include "services/text/TranslationTable.h"

namespace Wavebreak {

/// The table of every text the player sees, read from the assets when it is created. Each scene that shows text holds
/// one, created before anything that looks a text up; the newest is `Instance`.
class Translation : public Component {
public:
    static constexpr const char* KEY_LANGUAGE = "LANGUAGE";
    static constexpr const char* PATH = "/Translation.json";

    static inline Ref<Translation> Instance;

    /// The text of the first row with exactly this key: Russian while the stored language is "RU", else English.
    /// A key without a row is logged and stands for itself.
    std::string Translate(std::string_view localizationKey) const;

    /// In file order.
    const std::vector<Translations>& LocalizationList() const { return table.rows; }

    /// The language to store on a device that has none: Russian for a Russian system, else English.
    static std::string DefaultLanguage();

private:
    void OnCreate() override;

    TranslationTable table;
};

/// Looks a text up in the current scene's table; the key itself when there is none.
std::string Translate(std::string_view localizationKey);

}  // namespace Wavebreak

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

struct Translations {
    std::string key, RU, EN;
};

/// The table of every text the player sees. Each scene holds one, created before anything that looks a text up.
class Translation : public Component {
public:
    static constexpr const char* KEY_LANGUAGE = "LANGUAGE";
    static constexpr const char* PATH = "/Translation.json";

    static inline Ref<Translation> Instance;

    /// The text of the first row with exactly this key: Russian while the stored language is "RU", else English.
    /// A key without a row is logged and stands for itself.
    std::string Translate(std::string_view localizationKey) const;

    /// In file order.
    const std::vector<Translations>& LocalizationList() const { return rows; }

    /// The rows of a table file, less those without a key; nothing when the text is no such file.
    static std::optional<std::vector<Translations>> Parse(std::string_view text);

private:
    void OnCreate() override;

    std::vector<Translations> rows;
};

/// Looks a text up in the current scene's table.
std::string Translate(std::string_view localizationKey);

}  // namespace Wavebreak

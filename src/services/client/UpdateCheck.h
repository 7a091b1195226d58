#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Device.h"
#include "services/client/Records.h"

namespace Wavebreak::UpdateCheck {

/// Compares dotted versions number by number, so that "1.10" is above "1.9" and "1.0" equals "1". Negative, 0 or
/// positive as `a` is below, equal to or above `b`; nothing when either is not digits separated by dots.
std::optional<int> CompareVersions(std::string_view a, std::string_view b);

struct Decision {
    std::string updateLink{};        ///< The store page to offer; empty when the installed version is current.
    std::optional<int> vewcasc{};    ///< What to store under "VEWCASC", if anything.
    bool unreadableVersion = false;  ///< A version did not read; nothing else is decided.
};

/// What the manifest means for this installation. The store is the App Store on an iPhone and Google Play
/// everywhere else; only Google Play's check records whether the installed version is the store's.
Decision Decide(Platform platform, std::string_view installed, const AutoUpdateResponse& manifest);

}  // namespace Wavebreak::UpdateCheck

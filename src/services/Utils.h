#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Markup that draws the chip icon inside a label.
inline constexpr const char* kChipIcon = "<sprite index=0>";

namespace Utils {

/// The first descendant called `childName`, depth first; null when there is none.
Object* RecursiveFindChild(const Object& parent, std::string_view childName);

/// Short form with a "K" for each factor of 1000: 999, 12.3K, 1.2KK.
std::string FormatNumber(int num);

/// Digits in groups of three: 1 234 567.
std::string FormatWithSeparator(int num);

}  // namespace Utils
}  // namespace Wavebreak

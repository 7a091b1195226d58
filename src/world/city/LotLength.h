#pragma once

#include <string>
#include <string_view>

namespace Wavebreak {

/// The length in metres that a lot marker's name carries, such as "54.5" or "36": read the same whatever the
/// device's number format. A name that is not a number reads as 0.
float LotLength(std::string_view name);

/// The name a lot marker of that length gets: at most two decimals, no trailing zeros.
std::string LotName(float length);

}  // namespace Wavebreak

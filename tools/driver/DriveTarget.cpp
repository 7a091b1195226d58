#include "driver/DriveTarget.h"

#include <fmt/format.h>

#include <charconv>

namespace Wavebreak::Drive {

double ShortestDecimal(float value) {
    // fmt writes the shortest text that reads back as the same float; read as a double, it prints the same way.
    const std::string text = fmt::format("{}", value);
    double decimal = value;
    std::from_chars(text.data(), text.data() + text.size(), decimal);
    return decimal;
}

}  // namespace Wavebreak::Drive

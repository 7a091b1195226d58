/*
 * Finds scene objects by name and turns integers into label text, without keeping any state.
 */
#include "services/Utils.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Wavebreak::Utils {
namespace {

constexpr int kThousand = 1000;
constexpr int kDoubleSuffixFrom = 100000;
constexpr int kGroupDigits = 3;

}  // namespace

Object* RecursiveFindChild(const Object& parent, std::string_view childName) {
    for (const auto& child : parent.Children()) {
        // A child is tested before its own subtree, and `parent` itself is not tested.
        if (child->name == childName) return child.get();
        if (Object* below = RecursiveFindChild(*child, childName)) return below;
    }
    return nullptr;
}

std::string FormatNumber(int num) {
    // Integer division drops the rest before the recursion: 1234567 becomes 1234, then "1.2K",
    // then "1.2KK".
    if (num >= kDoubleSuffixFrom) return FormatNumber(num / kThousand) + "K";
    // Negative numbers end here too and are written in full.
    if (num < kThousand) return std::to_string(num);
    // One decimal at most, its half rounded away from zero, and none when it is 0.
    const double tenths = std::round(static_cast<double>(num) / kThousand * 10);
    const auto whole = static_cast<std::int64_t>(tenths) / 10;
    const auto decimal = static_cast<std::int64_t>(tenths) % 10;
    return decimal == 0 ? fmt::format("{}K", whole) : fmt::format("{}.{}K", whole, decimal);
}

std::string FormatWithSeparator(int num) {
    // Widened first, because the absolute value of the lowest int does not fit an int.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(num)));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: for 1234567 a space goes before index 1 (6 left) and
        // index 4 (3 left).
        if (i > 0 && (digits.size() - i) % kGroupDigits == 0) grouped += ' ';
        grouped += digits[i];
    }
    return num < 0 ? "-" + grouped : grouped;
}

}  // namespace Wavebreak::Utils

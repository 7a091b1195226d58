#include "world/city/LotLength.h"

#include <cmath>

#include <fmt/format.h>

namespace Wavebreak {

namespace {

/// The digits at the front of `text` as a whole number, and how many there were.
std::pair<long, int> Digits(std::string_view text) {
    long value = 0;
    int count = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        ++count;
    }
    return {value, count};
}

}  // namespace

float LotLength(std::string_view name) {
    const bool negative = !name.empty() && name.front() == '-';
    if (negative) name.remove_prefix(1);
    const auto [whole, wholeDigits] = Digits(name);
    if (wholeDigits == 0) return 0;
    float length = static_cast<float>(whole);
    name.remove_prefix(static_cast<size_t>(wholeDigits));
    if (!name.empty() && name.front() == '.') {
        const auto [fraction, fractionDigits] = Digits(name.substr(1));
        length += static_cast<float>(fraction) / std::pow(10.0f, static_cast<float>(fractionDigits));
    }
    return negative ? -length : length;
}

std::string LotName(float length) {
    std::string text = fmt::format("{:.2f}", length);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace Wavebreak

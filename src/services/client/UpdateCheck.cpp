/*
 * Decides from the installed version and the manifest whether to offer an update. Decide picks the
 * platform's version and link, and CompareVersions splits both versions into digit runs and
 * compares them pair by pair. The runs are views into the caller's text and are used only during
 * the call.
 */
#include "services/client/UpdateCheck.h"

#include <algorithm>
#include <vector>

namespace Wavebreak::UpdateCheck {
namespace {

/// The numbers of a dotted version without their leading zeros, so that long ones compare without overflow.
std::optional<std::vector<std::string_view>> Split(std::string_view version) {
    std::vector<std::string_view> numbers;
    while (true) {
        const std::size_t dot = version.find('.');
        std::string_view number = version.substr(0, dot);
        // Also refuses an empty text and stray dots, as in "1..2" or "1.".
        if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        // For a run of zeros the search returns npos, and the minimum limits the cut to the whole
        // run. "007" becomes "7" and "0" becomes empty, the same as a missing number.
        number.remove_prefix(std::min(number.find_first_not_of('0'), number.size()));
        numbers.push_back(number);
        if (dot == std::string_view::npos) return numbers;
        version.remove_prefix(dot + 1);
    }
}

int CompareNumbers(std::string_view a, std::string_view b) {
    // With no leading zeros the longer number is the larger, so "10" is above "9"; at equal
    // length, text order is numeric order.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace

std::optional<int> CompareVersions(std::string_view a, std::string_view b) {
    const auto left = Split(a);
    const auto right = Split(b);
    if (!left || !right) return std::nullopt;
    for (std::size_t i = 0; i < std::max(left->size(), right->size()); ++i) {
        // A missing number counts as 0.
        const std::string_view x = i < left->size() ? (*left)[i] : "";
        const std::string_view y = i < right->size() ? (*right)[i] : "";
        // The first difference decides, and later numbers are not looked at.
        if (const int order = CompareNumbers(x, y)) return order;
    }
    return 0;
}

Decision Decide(Platform platform, std::string_view installed, const AutoUpdateResponse& manifest) {
    const bool iphone = platform == Platform::IPhone;
    const std::string& store = iphone ? manifest.appstore_version : manifest.googleplay_version;
    const std::string& link = iphone ? manifest.appstore_download_url : manifest.googleplay_download_url;
    const std::optional<int> order = CompareVersions(installed, store);
    if (!order) return {.unreadableVersion = true};
    if (*order < 0) return {.updateLink = link};
    if (iphone) return {};
    // Here the installed version is equal to the store's, giving 1, or above it, giving 0, as with
    // 1.10 against 1.9.
    return {.vewcasc = *order == 0 ? 1 : 0};
}

}  // namespace Wavebreak::UpdateCheck

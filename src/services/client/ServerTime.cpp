/*
 * Converts instants to and from two fixed text forms, with Read and Write as the shared pair
 * behind the public functions, and formats what is left of a day. Both directions work in UTC and
 * in the classic locale, so day and month names stay English on every device.
 */
#include "services/client/ServerTime.h"

#include <fmt/format.h>

#include <ctime>
#include <iomanip>
#include <sstream>

namespace Wavebreak::ServerTime {
namespace {

constexpr const char* kHttpForm = "%a, %d %b %Y %H:%M:%S GMT";
constexpr const char* kStoredForm = "%Y-%m-%dT%H:%M:%SZ";

std::string Write(DateTime time, const char* form) {
    const std::time_t seconds = time.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::put_time(&fields, form);
    return stream.str();
}

/// The standard parser is lenient, so a text counts only if writing its instant gives the text back.
std::optional<DateTime> Read(const std::string& text, const char* form) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    std::tm fields{};
    if (!(stream >> std::get_time(&fields, form))) return std::nullopt;
    // timegm normalises impossible dates instead of refusing them: "2023-02-31T00:00:00Z" becomes
    // 3 March, is written back as "2023-03-03T00:00:00Z", differs from the input and yields
    // nothing.
    const DateTime time{TimeSpan(timegm(&fields))};
    return Write(time, form) == text ? std::optional(time) : std::nullopt;
}

}  // namespace

std::optional<DateTime> ParseHttpDate(const std::string& text) {
    return Read(text, kHttpForm);
}

std::string Format(DateTime time) {
    return Write(time, kStoredForm);
}

std::optional<DateTime> Parse(const std::string& text) {
    return Read(text, kStoredForm);
}

std::string FormatRestOfDay(TimeSpan elapsed) {
    constexpr std::chrono::days kDay(1);
    // The remainder turns a full day into zero, so 0 s elapsed gives "00:00" and not "24:00". 5430
    // s leaves 80970 s, which is 22:29:30 and shows as "22:29". Past one day the rest is negative,
    // but hh_mm_ss reports its size: 25 h gives "01:00".
    const std::chrono::hh_mm_ss rest((kDay - elapsed) % kDay);
    return fmt::format("{:02}:{:02}", rest.hours().count(), rest.minutes().count());
}

}  // namespace Wavebreak::ServerTime

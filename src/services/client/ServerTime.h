#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Wavebreak {

/// An instant of the backend's clock. Instants carry no time zone, so travel and summer time cannot shift them.
using DateTime = std::chrono::sys_seconds;
using TimeSpan = std::chrono::seconds;

namespace ServerTime {

/// Reads "Sun, 06 Nov 1994 08:49:37 GMT" and no other form.
std::optional<DateTime> ParseHttpDate(const std::string& text);

/// The form in which instants are stored, "1994-11-06T08:49:37Z", whatever the device's locale.
std::string Format(DateTime time);
std::optional<DateTime> Parse(const std::string& text);

/// What `elapsed` leaves of a day as "HH:MM", without a sign.
std::string FormatRestOfDay(TimeSpan elapsed);

}  // namespace ServerTime
}  // namespace Wavebreak

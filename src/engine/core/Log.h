#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// The engine's three kinds of message. Lines go to standard error unless a sink is installed; the game never logs
/// a session identifier or a token.
namespace Log {

enum class Level { Message, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
Sink SetSink(Sink sink);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Message, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace Engine

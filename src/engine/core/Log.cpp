/*
 * Passes each line to the installed sink, or to standard error when there is none, under one lock
 * so that lines from several threads do not mix.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine::Log {

namespace {
// Recursive: a sink may itself log.
std::recursive_mutex& SinkMutex() {
    // Built on first use, so logging works even while other statics are being set up.
    static std::recursive_mutex mutex;
    return mutex;
}
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}
const char* Prefix(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        case Level::Message: break;
    }
    return "";
}
}  // namespace

Sink SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    return std::exchange(CurrentSink(), std::move(sink));
}

void Write(Level level, std::string_view line) {
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) {
        CurrentSink()(level, line);
        return;
    }
    // The length is passed because a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

}  // namespace Engine::Log

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/Options.h"
#include "app/Startup.h"
#include "engine/core/Prefs.h"
#include "engine/net/WebSystem.h"
#include "engine/scene/Runtime.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::microseconds kFramePeriod(16'667);
/// After a stall the game slows down for a frame rather than leaping ahead.
constexpr float kLongestFrameSeconds = 0.1f;

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int /*signal*/) {
    stopRequested = 1;
}

/// Steps the game in real time, about 60 frames a second, until it asks to quit or is told to stop.
void RunUntilQuit(Engine::Runtime& runtime) {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    Clock::time_point last = Clock::now();
    while (!runtime.QuitRequested() && stopRequested == 0) {
        const Clock::time_point now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        runtime.Step(std::min(seconds, kLongestFrameSeconds));
        std::this_thread::sleep_until(now + kFramePeriod);
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Wavebreak;
    const ParseResult parsed = ParseOptions(argc, argv, {.program = Program::Game});
    if (!parsed.options) return Leave(parsed);
    const Options& options = *parsed.options;
    if (const std::string error = OpenStorage(options); !error.empty()) {
        std::cerr << "wavebreak: " << error << '\n';
        return ParseResult::kUsageStatus;
    }
    {
        Engine::Runtime runtime({.seed = options.seed.value_or(FreshSeed())});
        const Engine::WebSystem web;
        RunUntilQuit(runtime);
    }
    Engine::Prefs::Save();
    Engine::Prefs::Close();
}

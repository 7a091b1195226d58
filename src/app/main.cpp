#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/Game.h"
#include "app/Options.h"
#include "app/Startup.h"
#include "content/Scenes.h"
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
void RunUntilQuit(Engine::Host& host) {
    Engine::Runtime& runtime = host.GetRuntime();
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    Clock::time_point last = Clock::now();
    while (!runtime.QuitRequested() && stopRequested == 0) {
        const Clock::time_point now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        host.Step(std::min(seconds, kLongestFrameSeconds));
        // With vertical sync the swap already waits; the sleep only keeps a window without it from spinning.
        std::this_thread::sleep_until(now + kFramePeriod / 2);
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Wavebreak;
    const ParseResult parsed = ParseOptions(argc, argv, {.program = Program::Game, .sceneExists = SceneExists});
    if (!parsed.options) return Leave(parsed);
    const Options& options = *parsed.options;
    if (const std::string error = OpenStorage(options); !error.empty()) {
        std::cerr << "wavebreak: " << error << '\n';
        return ParseResult::kUsageStatus;
    }
    std::string error;
    std::unique_ptr<Game> game = Game::Start(
        options, {.seed = options.seed.value_or(FreshSeed()), .size = {options.size.width, options.size.height}},
        error);
    if (!game) {
        std::cerr << "wavebreak: " << error << '\n';
        return 1;
    }
    RunUntilQuit(game->GetHost());
}

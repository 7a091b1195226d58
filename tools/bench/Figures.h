#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace Wavebreak::Bench {

/// Every figure the benchmark prints, under the names it prints them by. A figure not measured stays null.
struct Figures {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
};

/// How long the measuring runs last: the full run for the record, the short one to check that everything is printed.
struct Lengths {
    float measureSeconds = 60;
    float compareSeconds = 20;
    /// Rounds of the comparison of few and many enemies.
    int rounds = 3;
    int frames = 20;
    /// Game seconds allowed for the waves to fill up to a cap.
    float fillLimitSeconds = 180;

    static Lengths Short() { return {.measureSeconds = 1, .compareSeconds = 0.5f, .rounds = 1, .frames = 2}; }
};

/// The undrawn figures: the city's load, the fight at the titans' cap, the cost of ten times the enemies and the
/// peak memory. Adds them to `figures`; false with a line in `error` when the load cannot be set up.
bool MeasureSimulation(const Lengths& lengths, Figures& figures, std::string& error);

/// The drawn figures: draw calls and triangles of a fight's frame at quality 1, and a 1280x720 frame at quality 0
/// over a full-screen textured quad. The counted frame is also written to `shot` as a PNG file, unless it is empty.
bool MeasureDrawing(const Lengths& lengths, const std::filesystem::path& shot, Figures& figures, std::string& error);

/// The profiling run of `--crowd`: the city with `count` live enemies closing on the hero, stepped for `seconds`;
/// false with a line in `error` when it cannot be set up.
bool RunCrowd(int count, float seconds, std::string& error);

}  // namespace Wavebreak::Bench

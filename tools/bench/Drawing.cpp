// The drawn figures. Frames are timed on the wall clock up to their read-back, which waits for the software
// renderer's threads to finish; the fill frame is timed the same way, so the read-back cancels in the ratio.
#include <vector>

#include "bench/CityFight.h"
#include "bench/Clocks.h"
#include "bench/Figures.h"
#include "bench/Scratch.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace Wavebreak::Bench {
namespace {

// The counts are taken at one quality and the times at another, so the two sets of figures
// describe different frames.
constexpr int kStatsQuality = 1;
constexpr int kTimedQuality = 0;
constexpr int kFillSize = 256;
constexpr float kSettleSeconds = 1;

// Keeps each time rather than a sum, so that the caller can take a median, which a single slow
// frame hardly moves.
std::vector<double> TimeFrames(int count, const auto& drawAndRead) {
    std::vector<double> seconds;
    for (int i = 0; i < count; ++i) {
        const double before = WallSeconds();
        drawAndRead();
        seconds.push_back(WallSeconds() - before);
    }
    return seconds;
}

}  // namespace

bool MeasureDrawing(const Lengths& lengths, const std::filesystem::path& shot, Figures& figures, std::string& error) {
    const Scratch data("draw");
    std::unique_ptr<CityFight> fight =
        CityFight::Start({.drawn = true, .quality = kStatsQuality, .dataDir = data.Path()}, error);
    if (!fight) return false;
    if (fight->Load() < 0) return (error = "the drawn city was never revealed"), false;
    if (!fight->Arm()) return (error = "the drawn hero found no gun to fight with"), false;
    // Waiting for the cap makes the counted frame show a full fight rather than however many
    // enemies happened to have spawned.
    if (!fight->WaitForEnemies(fight->Cap(), lengths.fillLimitSeconds))
        return (error = "the drawn waves never reached their cap"), false;
    fight->Wait(kSettleSeconds);
    Engine::Host& host = fight->Host();
    Engine::Renderer* renderer = Engine::Renderer::Current();
    // Drawn before the quality changes and before any timing, so that the statistics read below
    // belong to this frame.
    const std::optional<Engine::Pixels> counted = host.Shot();
    if (!renderer || !counted) return (error = "nothing could be drawn"), false;
    if (!shot.empty() && !counted->SavePng(shot)) return (error = "cannot write " + shot.string()), false;
    figures.json["draw_calls"] = renderer->Stats().drawCalls;
    figures.json["triangles"] = renderer->Stats().triangles;

    Engine::RenderSettings::Current().quality = kTimedQuality;
    // The game is not stepped between these shots, so the samples differ in timing and not in the
    // progress of the fight.
    const std::vector<double> frames = TimeFrames(lengths.frames, [&] { host.Shot(); });
    const auto picture =
        Engine::Texture::FromPixels(Engine::Pixels::Filled(kFillSize, kFillSize, Engine::Color::Hex(0x808080)));
    // The texture is made once, outside the timed part, so its creation is not counted in the
    // fill.
    const std::vector<double> fills = TimeFrames(lengths.frames, [&] {
        renderer->RenderFill(*picture);
        renderer->ReadPixels();
    });
    // A frame of 30 ms over a fill of 10 ms gives 3, which depends less on the machine than either
    // time. With the short run's two frames, the median is the slower one.
    figures.json["frame_over_fill"] = Median(frames) / Median(fills);
    return true;
}

}  // namespace Wavebreak::Bench

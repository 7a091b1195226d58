// The budgets' benchmark: loads the city under a titan's fight, measures it undrawn and then drawn, and prints one
// JSON object with every figure. `--short` runs each measure briefly, to check that all of them are printed;
// `--shot` keeps a picture of the frame whose draw calls and triangles were counted; `--crowd N SECONDS` only steps
// the city with N enemies, for a profiler.
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "bench/Figures.h"

namespace {

constexpr const char* kUsage = "usage: wavebreak-bench [--short] [--shot FILE.png] [--crowd ENEMIES SECONDS]";

}  // namespace

int main(int argc, char** argv) {
    using namespace Wavebreak::Bench;
    bool brief = false;
    std::filesystem::path shot;
    int crowd = 0;
    float crowdSeconds = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0) {
            brief = true;
        } else if (std::strcmp(argv[i], "--shot") == 0 && i + 1 < argc) {
            shot = argv[++i];
        } else if (std::strcmp(argv[i], "--crowd") == 0 && i + 2 < argc) {
            crowd = std::atoi(argv[++i]);
            crowdSeconds = static_cast<float>(std::atof(argv[++i]));
        } else {
            std::cerr << kUsage << '\n';
            return 2;
        }
    }
    // Nothing needs a display or a sound card: drawing is off screen and sound goes nowhere.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::string error;
    if (crowd > 0) {
        if (RunCrowd(crowd, crowdSeconds, error)) return 0;
        std::cerr << "wavebreak-bench: " << error << '\n';
        return 1;
    }
    const Lengths lengths = brief ? Lengths::Short() : Lengths{};
    Figures figures;
    if (!MeasureSimulation(lengths, figures, error) || !MeasureDrawing(lengths, shot, figures, error)) {
        std::cerr << "wavebreak-bench: " << error << '\n';
        return 1;
    }
    std::cout << figures.json.dump() << '\n';
    return 0;
}

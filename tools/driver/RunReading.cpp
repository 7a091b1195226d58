/*
 * Turns the scene's Finish and its static counters into the run's JSON reading; a scene without a
 * Finish gives null, and an empty outcome becomes JSON null.
 */
#include "driver/RunReading.h"

#include "engine/scene/SceneManager.h"
#include "world/Finish.h"

namespace Wavebreak::Drive {

std::string RunOutcome() {
    const Finish* finish = Engine::Scenes::FindAnyOf<Finish>(true);
    if (!finish) return {};
    // Won is tested first, because any settled run that gets past this line is reported as lost.
    if (finish->CurrentStage() == Finish::Stage::Won) return "won";
    return Finish::IsRunSettled() ? "lost" : "";
}

nlohmann::ordered_json RunReading() {
    if (!Engine::Scenes::FindAnyOf<Finish>(true)) return nullptr;
    const std::string outcome = RunOutcome();
    return {{"money", Finish::MoneyCount},
            {"damage", Finish::AllDamage},
            {"outcome", outcome.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(outcome)}};
}

}  // namespace Wavebreak::Drive

#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Wavebreak::Drive {

/// How the level's run stands, read from the scene: null outside a level, else {"money","damage","outcome"} with
/// the outcome null while the run goes on, "won" once the finish has been won, "lost" once the run was settled
/// any other way (the last death, or leaving the revive page).
nlohmann::ordered_json RunReading();

/// The outcome alone: empty while the run goes on or outside a level.
std::string RunOutcome();

}  // namespace Wavebreak::Drive

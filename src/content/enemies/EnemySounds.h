#pragma once

namespace Wavebreak {

class EnemySoundManager;

/// Gives the enemies' sound manager its voices: a low looping growl, three hit grunts and two death groans, made
/// with the synthesiser once per process.
void FillEnemySounds(EnemySoundManager& manager);

}  // namespace Wavebreak

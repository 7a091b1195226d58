#pragma once

namespace Engine {}

/// The game's own code sees the engine's names as its own.
namespace Wavebreak {
using namespace Engine;
}  // namespace Wavebreak

#pragma once

namespace Engine {}

/// The shooter kit sees the engine's names as its own.
namespace Halvorn::Brask::Scripts {
using namespace Engine;
}  // namespace Halvorn::Brask::Scripts

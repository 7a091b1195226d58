#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

/// The pictures of the effects, drawn in code: square, white where the effect's colour should show (the vertex or
/// material colour tints them), with alpha as coverage. Each is the same on every run.
namespace EffectTextures {

enum class Kind : uint8_t { SoftRound, SmokePuff, SparkStreak, BulletHole, BloodSplat, Scorch };
inline constexpr size_t kKindCount = 6;

inline constexpr int kDefaultSize = 64;

/// A fresh picture `size` pixels square (at least 4).
Pixels Make(Kind kind, int size = kDefaultSize);
/// The shared texture of that kind, mipmapped and clamped; made again once nothing holds it.
std::shared_ptr<Texture> Get(Kind kind);

}  // namespace EffectTextures
}  // namespace Engine

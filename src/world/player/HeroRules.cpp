/*
 * Stateless arithmetic on health points, plus a lookup from scene name to camera range.
 */
#include "world/player/HeroRules.h"

#include "engine/math/Math.h"

namespace Wavebreak::HeroRules {
namespace {

constexpr float kBaseHealth = 100;
constexpr float kDesertFarClip = 200;
constexpr float kTitanDesertFarClip = 1000;

}  // namespace

int MaxHealth(float skinMultiplier, float upgradeFactor) {
    const float base = skinMultiplier * kBaseHealth;
    return Engine::RoundToInt(base * upgradeFactor);
}

int Healed(int health, int maxHealth) {
    // Health 35 of 100 gains 65 / 2 = 32 and becomes 67; at 99 the gain is 1 / 2 = 0, so it stays
    // there.
    return health + (maxHealth - health) / 2;
}

int Halved(int health) {
    return health / 2;
}

float SceneFarClip(std::string_view sceneName) {
    if (sceneName == "DesertScene") return kDesertFarClip;
    if (sceneName == "DesertTitan") return kTitanDesertFarClip;
    return 0;
}

}  // namespace Wavebreak::HeroRules

/*
 * Sets the pace, size and clearing distance of waves from the scene's name, the titan flag and the
 * level. Nothing is stored, so the functions can be called in any order, but the caller must first
 * work out the flag they take. For the wait and the batch a titan overrides the scene, while for
 * the clearing distance the desert overrides the titan.
 */
#include "world/enemies/EnemyWaves.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "services/profile/Skin.h"

namespace Wavebreak::EnemyWaves {

namespace {

constexpr int kTitanWait = 2;
constexpr int kCityWaitStart = 16, kCityWaitLeast = 8;
constexpr int kOtherWaitStart = 13, kOtherWaitLeast = 6;
constexpr int kTitanBatchBound = 8;
constexpr int kCityBatchCap = 6;
constexpr int kDesertBatchCap = 4;
constexpr int kCityTitanCap = 12, kOtherTitanCap = 15;
constexpr float kTitanClearDistance = 100, kDesertClearDistance = 60;
constexpr Window kFarWindow{70, 200}, kNearWindow{25, 55};

}  // namespace

bool IsWaveTitan(int skin) {
    return (skin >= static_cast<int>(Skin::SpeakerTitan) && skin <= static_cast<int>(Skin::CameraTitan)) ||
           skin >= static_cast<int>(Skin::SpeakerTitan2);
}

bool IsSpawnTitan(int skin) {
    return IsTitan(skin);
}

int WaitSeconds(std::string_view scene, bool waveTitan, int gameLevel) {
    if (waveTitan) return kTitanWait;
    // One second less per level until the floor holds: level 3 waits 13 seconds, level 8 and above
    // wait 8.
    if (scene == kCityScene) return std::max(kCityWaitStart - gameLevel, kCityWaitLeast);
    return std::max(kOtherWaitStart - gameLevel, kOtherWaitLeast);
}

int BatchBound(std::string_view scene, bool waveTitan, int gameLevel) {
    if (waveTitan) return kTitanBatchBound;
    // The bound is exclusive, so level 3 gives 4 and a batch of at most 3; from level 5 the cap of
    // 6 holds.
    if (scene == kCityScene) return std::min(gameLevel + 1, kCityBatchCap);
    if (scene == kDesertScene) return std::min(gameLevel + 1, kDesertBatchCap);
    return gameLevel + 1;
}

int TitanCap(std::string_view scene) {
    return scene == kCityScene ? kCityTitanCap : kOtherTitanCap;
}

bool ClearsFarEnemies(std::string_view scene, bool waveTitan) {
    return waveTitan || scene == kDesertScene;
}

float ClearDistance(std::string_view scene, bool waveTitan) {
    // In the desert the nearer limit takes whatever the farther one would.
    if (scene == kDesertScene) return kDesertClearDistance;
    if (scene == kCityScene || waveTitan) return kTitanClearDistance;
    // No finite distance exceeds infinity, so a comparison against it clears nothing.
    return kInfinity;
}

Window SpawnWindow(std::string_view scene, bool spawnTitan) {
    return scene == kCityScene || spawnTitan ? kFarWindow : kNearWindow;
}

bool NeedsPointAhead(std::string_view scene) {
    return scene != kCityScene;
}

}  // namespace Wavebreak::EnemyWaves

#include "content/bosses/BossRig.h"
#include "content/bosses/Bosses.h"
#include "world/bosses/DefaultBosses.h"

namespace Wavebreak {

using namespace Engine;

namespace {

// Before the game level's scaling: about half a minute of steady fire from a starting gun at level 0, and a hit
// that takes a tenth of a fresh hero's health.
constexpr int kHealth = 600;
constexpr int kDamage = 16;

}  // namespace

Template DefaultBossTemplate() {
    return {"DefaultBosses", [](Object& root) {
                BuildBossBody(root, BossKind::Brute);
                DefaultBosses& boss = root.Add<DefaultBosses>();
                boss._maxHealth = kHealth;
                boss._damage = kDamage;
            }};
}

}  // namespace Wavebreak

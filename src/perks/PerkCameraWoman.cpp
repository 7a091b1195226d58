#include "perks/PerkCameraWoman.h"

#include "world/guns/Weapon.h"
#include "world/player/Player.h"

namespace Wavebreak {

namespace {

constexpr float kActiveSeconds = 5;
constexpr size_t kEffectChild = 0;

}  // namespace

Routine PerkCameraWoman::StartPerk() {
    Ref<Player> hero = Hero();
    if (!hero || !hero->WeaponInHands) co_return;
    BeginEffect();
    PlayOnHero(sound);
    ShowChild(kEffectChild, true);
    hero->WeaponInHands->CamerawomanPerk(true);
    co_await WaitForSeconds{kActiveSeconds};
    ShowChild(kEffectChild, false);
    // Perk mode keeps the hero from taking another gun, so this is still the same weapon.
    if (hero && hero->WeaponInHands) hero->WeaponInHands->CamerawomanPerk(false);
    EndEffect();
}

}  // namespace Wavebreak

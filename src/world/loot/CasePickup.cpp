#include "world/loot/CasePickup.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "services/profile/PlayerUpdate.h"
#include "services/sound/PlayerSoundManager.h"
#include "world/player/Player.h"

namespace Wavebreak {

void CasePickup::AddCase(eCaseType type) {
    switch (type) {
        case eCaseType::Standart: PlayerUpdate::SetStandartCase(PlayerUpdate::StandartCase() + 1); break;
        case eCaseType::Weapon: PlayerUpdate::SetWeaponCase(PlayerUpdate::WeaponCase() + 1); break;
        case eCaseType::Premium: PlayerUpdate::SetPremiumCase(PlayerUpdate::PremiumCase() + 1); break;
    }
}

void CasePickup::OnTriggerEnter(Collider& other) {
    Player* hero = other.Owner().Get<Player>();
    if (!hero || taken) return;
    // The hero's second collider may enter in the same step, before the destruction at the end of the frame.
    taken = true;
    if (_destroyEffect) Destroy(Instantiate(_destroyEffect, GetTransform().Position()), kEffectLife);
    if (PlayerSoundManager* sounds = hero->soundManager.Get()) sounds->PlayCasePickupSound(hero->audioSource);
    AddCase(_type);
    Destroy(Owner());
}

}  // namespace Wavebreak

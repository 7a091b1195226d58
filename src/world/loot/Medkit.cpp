/*
 * Heals a wounded hero and then removes itself: OnTriggerEnter checks the health, Use does the
 * healing and lets it happen once.
 */
#include "world/loot/Medkit.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "world/player/Player.h"

namespace Wavebreak {

void Medkit::Use(Player& hero) {
    if (used) return;
    // Raised before the heal, so another collider entering before the object is gone finds the
    // medkit spent.
    used = true;
    if (healthEffect) Destroy(Instantiate(healthEffect, GetTransform().Position()), kEffectLife);
    hero.Heal();
    Destroy(Owner());
}

void Medkit::OnTriggerEnter(Collider& other) {
    Player* hero = other.Owner().Get<Player>();
    if (hero && hero->Health() < hero->MaxHealth) Use(*hero);
}

void Medkit::OnTriggerExit(Collider& other) {
    if (Player* hero = other.Owner().Get<Player>()) hero->HideWeaponPick();
}

}  // namespace Wavebreak

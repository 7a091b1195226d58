/*
 * Hides the hero from the camera and from the enemies for the same stretch of time. Both switches
 * are set before the wait and undone after it.
 */
#include "perks/PerkInvisible.h"

#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "world/player/Player.h"

namespace Wavebreak {

namespace {

constexpr const char* kCharacterLayer = "Character";

void DrawHero(bool drawn) {
    Camera* camera = Camera::Main();
    if (!camera) return;
    const uint32_t bit = Layers::Mask({kCharacterLayer});
    // Changes the one layer's bit and keeps the rest: with bit 0100, mask 0111 becomes 0011 and
    // then 0111 again.
    camera->cullingMask = drawn ? camera->cullingMask | bit : camera->cullingMask & ~bit;
}

}  // namespace

Routine PerkInvisible::StartPerk() {
    BeginEffect();
    DrawHero(false);
    if (Player* hero = Hero()) hero->SetIsInInvis(true);
    if (_vfx) _vfx->SetActive(true);
    PlayPowerUpSound();
    co_await WaitForSeconds{_invisTime};
    DrawHero(true);
    // The hero is looked up again because it may have changed during the wait.
    if (Player* hero = Hero()) hero->SetIsInInvis(false);
    if (_vfx) _vfx->SetActive(false);
    EndEffect();
}

}  // namespace Wavebreak

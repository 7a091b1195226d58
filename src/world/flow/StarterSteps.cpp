/*
 * Holds the stateless steps that the map starters call from their own routines, each taking what
 * it needs from the scene passed in or from global instances.
 */
#include "world/flow/StarterSteps.h"

#include "world/loot/LootSpawner.h"
#include "world/player/Player.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "services/overlays/Loading.h"
#include "services/profile/PlayerUpdate.h"
#include "world/pages/TutorialManager.h"

namespace Wavebreak::StarterSteps {

namespace {

constexpr const char* kRespawnTag = "Respawn";

}  // namespace

void ApplyQuality() {
    RenderSettings::Current().quality = PlayerUpdate::SelectedQuality();
}

std::vector<Ref<Object>> RespawnPoints(const Scene& scene) {
    std::vector<Ref<Object>> points;
    for (Object* point : scene.FindAllWithTag(kRespawnTag)) points.emplace_back(point);
    return points;
}

void DropGunNearHero(const Scene& scene, LootSpawner* loot) {
    if (!loot) return;
    // Only the hero's current position is passed on, so a call made before the hero exists drops
    // nothing.
    if (const Player* hero = scene.FindAnyOf<Player>()) loot->SpawnNearPlayer(hero->GetTransform().Position());
}

void RevealLevel() {
    // The two instances are checked separately, so a scene without a loading picture still gets
    // its tutorial, and the reverse.
    if (Loading* loading = Loading::Instance.Get()) loading->DisableLoading();
    if (TutorialManager* tutorial = TutorialManager::Instance.Get()) tutorial->Enable();
}

}  // namespace Wavebreak::StarterSteps

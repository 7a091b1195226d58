/*
 * Tests each listed character against the box every frame and records the result on the character
 * itself, as a hidden flag plus the id of the zone that set it. Those two fields are shared by the
 * stealth zones, so they must change together.
 */
#include "kit/ai/StealthZone.h"

#include "engine/scene/SceneManager.h"
#include "kit/ai/AIArea.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {
constexpr int kNoGrass = -1;
}

void StealthZone::OnStart() {
    if (!aiArea) aiArea = Scenes::FindAnyOf<AIArea>();
}

void StealthZone::OnUpdate() {
    if (!aiArea) return;
    for (const auto& record : aiArea->allPlayersInScene)
        if (record && record->controller) Mark(*record->controller);
}

bool StealthZone::Contains(Vec3 position) const {
    const Vec3 centre = GetTransform().Position();
    const Vec3 half = GetTransform().LocalScale() / 2.0f;
    return position.x > centre.x - half.x && position.x < centre.x + half.x && position.z > centre.z - half.z &&
           position.z < centre.z + half.z;
}

void StealthZone::Mark(Controller& character) const {
    const int id = Owner().InstanceId();
    if (Contains(character.GetTransform().Position())) {
        const bool hidden = !hideOnlyWhenSquatting || character.isCrouch;
        character.inGrass = hidden;
        character.currentGrassID = hidden ? id : kNoGrass;
    } else if (character.inGrass && character.currentGrassID == id) {
        // Reached only when this zone did the hiding; without the id test, each zone the character
        // stands outside would clear what another had set.
        character.inGrass = false;
        character.currentGrassID = kNoGrass;
    }
}

}  // namespace Halvorn::Brask::Scripts

/*
 * Sets whatever touches the zone back at a fixed height and, separately, finds the nearest loot
 * point by a plain scan.
 */
#include "world/zones/ReturnZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "world/zones/ZoneRules.h"

namespace Wavebreak {

void ReturnZone::Return(Collider& other) {
    Object& object = other.Owner();
    if (ZoneRules::IsJail(object)) return;
    ZoneRules::RemoveEnemy(object);
    // An enemy just killed is still moved, as nothing returns early for it.
    const Vec3 at = object.transform.Position();
    object.transform.SetPosition({at.x, kReturnHeight, at.z});
}

Object* ReturnZone::FindNearestPoint(const Object& from) {
    const Vec3 origin = from.transform.Position();
    Object* nearest = nullptr;
    float best = 0;
    for (Object* point : from.OwnerScene().FindAllWithTag("LootPoint")) {
        const float distance = Distance(origin, point->transform.Position());
        // The first point is taken whatever its distance, so the starting 0 in best is never
        // compared.
        if (!nearest || distance < best) {
            nearest = point;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace Wavebreak

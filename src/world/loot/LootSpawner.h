#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Fills the map's loot points, on the level starter: one item a point (an owned weapon, a medkit, or on a few
/// points a loot case), each set on the ground below its point and placed under "Loot", and one owned weapon beside
/// the hero at the start. Titans see every item at twice its size. Runs once, when the starter calls it.
///
/// `loot` holds the seven weapons in weapon-type order, then the medkit, then the case templates.
class LootSpawner : public Copyable<LootSpawner> {
public:
    static constexpr const char* TAG = "LootPoint";
    /// Metres above the ground an item is set.
    static constexpr float kAboveGround = 0.5f;
    static constexpr float kSpinSpeed = 50;
    static constexpr float kTitanScale = 2;

    std::vector<Template> loot;
    Template _healthParticle;
    Template _caseParticle;
    std::vector<Ref<Object>> points;
    Ref<Object> parent;

    /// Appends every object tagged "LootPoint"; a second call appends them again.
    void FindPoints();
    void Spawn();
    /// One owned weapon 3 to 5 metres from `playerPos` on +x and +z, spinning in place.
    void SpawnNearPlayer(Vec3 playerPos);

protected:
    void OnStart() override;

private:
    /// The item for one point, or null when its id has no template (logged).
    Object* SpawnAt(Object& point, int id);
    void Settle(Object& item, int id);
    void PlaceUnderParent(Object& item);
    /// The loot template for an id, or null with a log line.
    const Template* TemplateFor(int id) const;
};

}  // namespace Wavebreak

#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Brings the perk yard's hero company: once the waves have their hero it puts `count` wave enemies on a ring of
/// `radius` metres (times the hero's scale) round it, as the waves' own, so that a perk has something to act on
/// at once. Wants `EnemySpawner` on its own object.
class YardCrowd : public Copyable<YardCrowd> {
public:
    int count = 4;
    float radius = 6;
    /// What a blow of the crowd takes from the hero.
    int damage = 1;

protected:
    void OnUpdate() override;

private:
    void Gather();

    bool gathered = false;
};

}  // namespace Wavebreak

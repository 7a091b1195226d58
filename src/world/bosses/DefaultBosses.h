#pragma once

#include "world/bosses/MeleeBoss.h"

namespace Wavebreak {

/// The melee boss: after the intro it chases the hero and hits with its three attack clips, 2 s apart, and it can
/// be hurt once the intro has ended. Its health and damage bases come from the template. A titan hero gets its aim
/// view through the intro. When the hero is down the boss stands idle.
class DefaultBosses : public Copyable<DefaultBosses, MeleeBoss> {
public:
    /// The chase rays start this high, over a tall body.
    static constexpr float kOwnRayRise = 1.5f;

    DefaultBosses();

protected:
    void OnUpdate() override;
    Bases StatBases() const override { return {_maxHealth, _damage}; }
    bool TakesDamage() const override { return isActive(); }
    void BeginFight() override { SetIsActive(true); }
    void OnIntroStart() override;
    void OnIntroEnd() override;
};

}  // namespace Wavebreak

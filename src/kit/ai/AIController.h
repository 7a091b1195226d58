#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "kit/HelperRecords.h"
#include "kit/Namespace.h"
#include "kit/multiplayer/MultiplayerHelper.h"

namespace Halvorn::Brask::Scripts {

class BodyPartCollider;

/// A kit AI enemy, on the root object of its template. Only what the rest of the kit reads and writes is declared
/// here: the damage factors of its hit zones, its eleven body bones in the character's order (0 and 1 body, 2 head,
/// 3 to 6 legs, 7 to 10 hands) and the hit zones installed on them.
class AIController : public Component {
public:
    static constexpr int kBodyPartCount = 11;

    float headMultiplier = 1;
    float bodyMultiplier = 1;
    float handsMultiplier = 1;
    float legsMultiplier = 1;
    std::vector<Ref<Object>> BodyParts = std::vector<Ref<Object>>(kBodyPartCount);
    std::vector<Ref<BodyPartCollider>> allBodyColliders;
    /// A networked stand-in, which plays no damage animation of its own.
    bool multiplayerBot = false;
    MultiplayerHelper::CanKillOthers canKillOthers = MultiplayerHelper::CanKillOthers::OnlyOpponents;
    MultiplayerHelper::Teams multiplayerTeam = MultiplayerHelper::Teams::Null;

    /// Damage from a kit weapon or blast, by kind ("bullet", "headshot", "explosion"); the enemy AI overrides both.
    virtual void Damage(float /*damage*/, std::string_view /*attackType*/, const Helper::ActorID& /*attacker*/) {}
    virtual void PlayDamageAnimation() {}
};

}  // namespace Halvorn::Brask::Scripts

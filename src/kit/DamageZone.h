#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

/// A trigger volume of the level that burns the player standing in it, `DamagePerSecond` health a second, as fire,
/// and kit enemies at a fifth of that.
/// Its collider becomes a trigger on its first frame.
class DamageZone : public Component {
public:
    int DamagePerSecond = 5;
    std::vector<int> knownEnemies;  ///< Not read.

protected:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace Halvorn::Brask::Scripts

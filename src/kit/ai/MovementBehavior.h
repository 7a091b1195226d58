#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "kit/Namespace.h"
#include "kit/ai/AIHelper.h"

namespace Halvorn::Brask::Scripts {

/// An enemy's waypoint route: its stops in walking order. The enemy keeps its own index into `points`.
class MovementBehavior : public Copyable<MovementBehavior> {
public:
    bool asjustment = false;  ///< Route-editing state; not read in play.
    AIHelper::CheckPoint currentPoint;
    std::vector<AIHelper::CheckPoint> points;

    /// The editing tools' icon hook; does nothing in play.
    void ChangeIcon(const AIHelper::CheckPoint& /*point*/) {}
};

}  // namespace Halvorn::Brask::Scripts

#pragma once

#include <vector>

#include "engine/physics/internal/Bullet.h"

namespace Engine::Detail {

/// The world's broadphase, which can hold on to the leaves near a place so that several short rays cast from there
/// walk that short list instead of both trees each. Every ray meets the same leaves, in the same order, as it would
/// in the trees: a leaf the ray reaches lies inside the held box, and the leaves are taken in the trees' order.
class NearBroadphase : public btDbvtBroadphase {
public:
    /// Holds the leaves of both trees whose boxes meet the box from `low` to `high`, until `Release`. Rays cast
    /// meanwhile must lie inside that box.
    void Hold(const btVector3& low, const btVector3& high);
    void Release() { holding = false; }

    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;

private:
    std::vector<const btDbvtNode*> held;
    bool holding = false;
};

}  // namespace Engine::Detail

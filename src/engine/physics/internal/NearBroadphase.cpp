#include "engine/physics/internal/NearBroadphase.h"

namespace Engine::Detail {
namespace {

struct LeafCollector : btDbvt::ICollide {
    std::vector<const btDbvtNode*>* leaves = nullptr;
    void Process(const btDbvtNode* leaf) override { leaves->push_back(leaf); }
};

}  // namespace

void NearBroadphase::Hold(const btVector3& low, const btVector3& high) {
    held.clear();
    LeafCollector collector;
    collector.leaves = &held;
    const btDbvtVolume box = btDbvtVolume::FromMM(low, high);
    // The moving tree first, as a ray walks them.
    m_sets[0].collideTV(m_sets[0].m_root, box, collector);
    m_sets[1].collideTV(m_sets[1].m_root, box, collector);
    holding = true;
}

void NearBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                             const btVector3& aabbMin, const btVector3& aabbMax) {
    if (!holding) {
        btDbvtBroadphase::rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
        return;
    }
    // The trees' own test of a leaf; a tree reaches a leaf whenever the ray meets its box, as boxes hold their
    // children's.
    btVector3 bounds[2];
    for (const btDbvtNode* leaf : held) {
        bounds[0] = leaf->volume.Mins() - aabbMax;
        bounds[1] = leaf->volume.Maxs() - aabbMin;
        btScalar tmin = 1;
        if (btRayAabb2(rayFrom, rayCallback.m_rayDirectionInverse, rayCallback.m_signs, bounds, tmin, 0,
                       rayCallback.m_lambda_max))
            rayCallback.process(static_cast<const btBroadphaseProxy*>(leaf->data));
    }
}

}  // namespace Engine::Detail

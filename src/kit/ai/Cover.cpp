#include "kit/ai/Cover.h"

#include <algorithm>

namespace Halvorn::Brask::Scripts {

void Cover::OnCreate() {
    for (auto& point : points)
        if (point) point->parentCover = this;
    Owner().tag = kTag;
    instanceIDs.push_back(Owner().InstanceId());
    // Only direct children belong to the cover; deeper objects do not count as hitting it.
    for (const auto& child : Owner().Children()) {
        child->tag = kTag;
        instanceIDs.push_back(child->InstanceId());
    }
}

bool Cover::Owns(int instanceId) const {
    return std::find(instanceIDs.begin(), instanceIDs.end(), instanceId) != instanceIDs.end();
}

}  // namespace Halvorn::Brask::Scripts

#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "kit/Namespace.h"
#include "kit/ai/AIHelper.h"

namespace Halvorn::Brask::Scripts {

/// An object the AI enemies hide behind. When created it tags itself and its direct children "Cover" and lists
/// their instance ids, so that the zone's cover ray can tell whether it hit this cover; it owns its cover points.
class Cover : public Copyable<Cover> {
public:
    static constexpr const char* kTag = "Cover";

    std::vector<AIHelper::CoverPointPtr> points;
    int countOfEnemiesBehindThisCover = 0;
    std::vector<int> instanceIDs;

    bool Owns(int instanceId) const;

protected:
    void OnCreate() override;
};

}  // namespace Halvorn::Brask::Scripts

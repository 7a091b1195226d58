#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Wavebreak {

/// Sits on a road piece of a street template and lists the road's waypoints, in driving order. The level takes them
/// as its enemy spawn points and prop points; the lane fields describe the road for whoever walks it.
class TrelmWaypointsContainer : public Engine::Copyable<TrelmWaypointsContainer> {
public:
    float width = 2;               ///< Metres between a waypoint and the lane it stands for.
    float limitNodeDistance = 30;  ///< Metres; waypoints stand at most this far apart.
    float widthToUse = 2;
    std::vector<Engine::Ref<Engine::Object>> waypoints;
    /// The road pieces this one joins at its two ends, when set.
    std::array<Engine::Ref<Engine::Object>, 2> directConnectSide;
};

}  // namespace Wavebreak

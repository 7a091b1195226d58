#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "world/city/CityGenerator.h"
#include "world/city/LotLength.h"
#include "world/city/UsageDraw.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr float kLot = 36;
constexpr float kWidestCorner = 36.3f;
/// A corner building at least this wide or deep is stretched to the lot; a smaller one leaves room for a line.
constexpr float kStretchFrom = 29.9f;
constexpr int kCornerAttempts = 100;
constexpr int kSlopeMark = 100;
constexpr int kSlopeRedrawsOutside = 2000;   ///< In all.
constexpr int kSlopeRedrawsDowntown = 1999;  ///< In a row.
constexpr float kLineTurn = 90;
constexpr float kWidthLineTurn = 270;

}  // namespace

bool CityGenerator::CreateBuildingsInCorners(Object& marker, bool notAnyone) {
    pB = nullptr;
    const bool downtown = IsDowntown(marker);
    Templates& set = downtown ? EC : EB;
    std::vector<int>& counts = downtown ? _EC : _EB;
    std::vector<int>& slopeMarks = downtown ? _ECS : _EBS;
    if (set.empty()) return false;

    int draws = 0, redraws = 0;
    const auto allowed = [&](int index) {
        if (slopeMarks[static_cast<size_t>(index)] != kSlopeMark) {
            if (downtown) redraws = 0;
            return true;
        }
        return ++redraws > (downtown ? kSlopeRedrawsDowntown : kSlopeRedrawsOutside);
    };
    float w = 0;
    for (int attempt = 0; attempt < kCornerAttempts && !pB; ++attempt) {
        numB = notAnyone ? DrawByUsage(counts, draws, kCornerUsage, allowed) : DrawByUsage(counts, draws, kCornerUsage);
        w = GetWith(&set[static_cast<size_t>(numB)]);
        if (w <= 0) {
            Log::Warning("Error: {}: {}", downtown ? "EC" : "EB", numB);
            counts[static_cast<size_t>(numB)] = kSlopeMark;
            return false;
        }
        if (w <= kWidestCorner) pB = &set[static_cast<size_t>(numB)];
    }
    if (!pB) return false;
    ++counts[static_cast<size_t>(numB)];

    Object& building = Create(*pB, marker, {-w / 2, 0, 0}, 0);
    if (notAnyone && !TestBaseBuildindCornerOnTheSlope(building)) {
        slopeMarks[static_cast<size_t>(numB)] = kSlopeMark;
        --counts[static_cast<size_t>(numB)];
        DestroyImmediate(building);
        return false;
    }
    ++nB;
    const float h = GetHeight(pB);
    Vec3 scale{1};
    if (h < kStretchFrom) {
        CreateBuildingsInLine(NewMarker(marker, LotName(kLot - h), {0, 0, -kLot}, 0), kLineTurn, false);
    } else {
        scale.z = kLot / h;
    }
    if (w < kStretchFrom) {
        CreateBuildingsInLine(NewMarker(marker, LotName(kLot - w), {-w, 0, 0}, kWidthLineTurn), kLineTurn, false);
    } else {
        scale.x = kLot / w;
        // Stretched about its middle, the building would stand out of the lot by half the stretch; it moves back
        // so that it fills the lot from the corner inwards.
        building.transform.SetLocalPosition({-kLot / 2, 0, 0});
    }
    building.transform.SetLocalScale(scale);
    return true;
}

bool CityGenerator::TestBaseBuildindCornerOnTheSlope(const Object& t) {
    for (const auto& child : t.Children())
        if (child->name == "Base-Corner-0-Collider" || child->name == "Base-Corner-03-Collider" ||
            child->name == "Base-Corner-06-Collider")
            return true;
    return false;
}

}  // namespace Wavebreak

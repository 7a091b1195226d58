#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "world/city/CityGenerator.h"
#include "world/city/LotLength.h"
#include "world/city/UsageDraw.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr int kLineBuildings = 50;
constexpr int kMiddleBuildings = 20;
constexpr int kSlotAttempts = 200;
constexpr float kStopShort = 4;  ///< A line with less room than this left takes no further building.
constexpr float kRunOver = 4;    ///< A building may reach this far past the line's end.
constexpr float kFullEnough = 6;
constexpr float kStripCorner = 36;
constexpr float kStripCorners = 72;
constexpr float kMiddleGap = 26;  ///< Metres a double strip keeps free between its two end buildings.
constexpr int kDoubleDrawEnd = 10;
constexpr int kCornerStripFrom = 5;
constexpr int kEndDrawLimit = 1000;
constexpr float kLineLift = 0.001f;
constexpr float kGroundProbeAhead = 2;
constexpr float kGroundProbeHeight = 20;
constexpr float kGroundProbeLength = 40;

/// The building set, usage counts and rule that one line draws from, and how it reports a template of no width.
struct LineSet {
    CityGenerator::Templates* set;
    std::vector<int>* counts;
    UsageRule rule;
    const char* warning;  ///< Null: skipped without a word.
    bool residential;
    int most;
    float turn;
    const char* name;  ///< Null keeps the template's own.
};

struct FilledLine {
    std::vector<Object*> placed;
    float covered = 0;
};

/// Places buildings from `from` along the line's +z until the line is full.
FilledLine FillLine(CityGenerator& city, float length, const LineSet& from,
                    const std::function<Object&(const Template&, float z)>& create) {
    FilledLine line;
    float& p = line.covered;
    for (int slot = 0; slot < from.most && p <= length - kStopShort; ++slot) {
        int draws = 0;
        bool took = false;
        for (int attempt = 0; attempt < kSlotAttempts && !took; ++attempt) {
            const int index = DrawByUsage(*from.counts, draws, from.rule);
            const Template& source = (*from.set)[static_cast<size_t>(index)];
            const float w = city.GetWith(&source);
            city.numB = index;
            if (w <= 0) {
                if (from.warning) {
                    Log::Warning("Error: {}: {}", from.warning, index);
                    ++(*from.counts)[static_cast<size_t>(index)];
                }
                continue;
            }
            if (p + w > length + kRunOver) continue;
            ++(*from.counts)[static_cast<size_t>(index)];
            if (from.residential) ++city.residential;
            Object& building = create(source, p + w / 2);
            if (from.name) building.name = from.name;
            ++city.nB;
            p += w;
            line.placed.push_back(&building);
            took = true;
        }
        if (!took || p > length - kFullEnough) break;
    }
    return line;
}

/// The width of a placed building's floor, before any stretch.
float FloorWidth(const Object& building) {
    const MeshRenderer* floor = building.Get<MeshRenderer>();
    return floor && floor->mesh ? floor->mesh->LocalBounds().Size().x : 0;
}

}  // namespace

void CityGenerator::CreateBuildingsInLine(Object& marker, float angulo, bool slope) {
    const float length = LotLength(slope ? std::string_view(marker.name).substr(1) : std::string_view(marker.name));
    const bool downtown = IsDowntown(marker);
    LineSet from{};
    if (slope) {
        from = downtown ? LineSet{&BCS, &_BCS, kLineUsage, nullptr, false, kLineBuildings, angulo, nullptr}
                        : LineSet{&BBS, &_BBS, kLineUsage, nullptr, false, kLineBuildings, angulo, nullptr};
    } else if (downtown) {
        from = {&BC, &_BC, kLineUsage, nullptr, false, kLineBuildings, angulo, nullptr};
    } else if (_residential) {
        from = {&BR, &_BR, kCornerUsage, "BR", true, kLineBuildings, angulo, nullptr};
    } else {
        from = {&BB, &_BB, kCornerUsage, "BB", false, kLineBuildings, angulo, nullptr};
    }
    if (from.set->empty()) return;
    const auto create = [&](const Template& source, float z) -> Object& {
        return Create(source, marker, {0, 0, z}, angulo);
    };
    const FilledLine line = FillLine(*this, length, from, create);
    AdjustsWidth(line.placed, static_cast<int>(line.placed.size()), length - line.covered, 0, slope);
}

void CityGenerator::CreateBuildingsInDoubleLine(Object& marker) {
    constexpr float kMiddleTurn = 90;
    const float length = LotLength(marker.name);
    if (MB.empty()) return;
    const LineSet from{&MB, &_MB, kMiddleUsage, "MB", false, kMiddleBuildings, kMiddleTurn, "building"};
    const auto create = [&](const Template& source, float z) -> Object& {
        return Create(source, marker, {0, 0, z}, kMiddleTurn);
    };
    const FilledLine line = FillLine(*this, length, from, create);
    AdjustsWidth(line.placed, static_cast<int>(line.placed.size()), length - line.covered, 0, false);
}

void CityGenerator::AdjustsWidth(const std::vector<Object*>& buildings, int quantity, float remainingMeters, float init,
                                 bool slope) {
    if (remainingMeters <= 0 || quantity <= 0) return;
    const float share = remainingMeters / static_cast<float>(quantity);
    float z = init;
    for (Object* building : buildings) {
        const float w = FloorWidth(*building);
        Vec3 position = building->transform.LocalPosition();
        position.z = z + (share + w) / 2;
        building->transform.SetLocalPosition(position);
        building->transform.SetLocalScale({share / w + 1, 1, 1});
        z += share + w;
        if (slope) {
            position.y = GetY(*building, w * building->transform.LocalScale().x * 0.5f);
            building->transform.SetLocalPosition(position);
        }
    }
}

float CityGenerator::GetY(const Object& t, float width) {
    const Vec3 origin = t.transform.Position() + t.transform.Forward() * kGroundProbeAhead + kUp * kGroundProbeHeight;
    const Vec3 side = t.transform.Right() * width;
    float nearest = kGroundProbeHeight;
    for (const Vec3 start : {origin + side, origin - side}) {
        RaycastHit hit;
        const float distance =
            Physics::Raycast(start, -kUp, hit, kGroundProbeLength) ? hit.distance : kGroundProbeHeight;
        nearest = std::min(nearest, distance);
    }
    return t.transform.LocalPosition().y + kGroundProbeHeight - nearest;
}

void CityGenerator::CreateBuildingsInDouble() {
    for (Object* group : ObjectsNamed("Double"))
        for (const auto& strip : group->Children()) {
            Object& lot = *strip;
            const float length = LotLength(lot.name);
            if (Random::Range(0, kDoubleDrawEnd) >= kCornerStripFrom) {
                Object& corners = NewMarker(lot, "Marcador", {}, 0);
                struct Place {
                    Vec3 at;
                    float turn;
                };
                for (const Place place : {Place{{kStripCorner, 0, -length}, 90}, Place{{kStripCorner, 0, 0}, 0},
                                          Place{{-kStripCorner, 0, 0}, 270}, Place{{-kStripCorner, 0, -length}, 180}})
                    CreateBuildingsInCorners(NewMarker(corners, "E", place.at, place.turn), false);
                const std::string middle = LotName(length - kStripCorners);
                CreateBuildingsInLine(NewMarker(corners, middle, {-kStripCorner, kLineLift, -kStripCorner}, 180), 90,
                                      false);
                CreateBuildingsInLine(NewMarker(corners, middle, {kStripCorner, kLineLift, kStripCorner - length}, 0),
                                      90, false);
                continue;
            }
            FillStripEnds(lot, length);
        }
}

void CityGenerator::FillStripEnds(Object& strip, float length) {
    if (DC.empty()) return;
    const Template* first = DrawEnd(length / 2);
    if (!first) return;
    const float d1 = GetHeight(first);
    const Template* second = DrawEnd(length - (d1 + kMiddleGap));
    if (!second) return;
    const float d2 = GetHeight(second);
    Create(*first, strip, {}, 0);
    Create(*second, strip, {0, 0, -length}, 180);
    CreateBuildingsInDoubleLine(NewMarker(strip, LotName(length - d1 - d2), {0, 0, -(length - d2)}, 0));
}

const Template* CityGenerator::DrawEnd(float deepest) {
    for (int draw = 0; draw < kEndDrawLimit; ++draw) {
        const Template& source = DC[static_cast<size_t>(Random::Range(0, static_cast<int>(DC.size())))];
        if (GetHeight(&source) <= deepest) return &source;
    }
    Log::Error("No end building of a double strip is {} deep or less", deepest);
    return nullptr;
}

}  // namespace Wavebreak

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "world/city/CityGenerator.h"
#include "world/city/UsageDraw.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr float kMaxDownTownSize = 200;
constexpr float kMinDownTownSize = 50;
constexpr float kSmallDownTownScale = 0.5f;
/// "DownTownPosition" wins a draw from 1 to 9 of at most 4.
constexpr int kFixedCentreDrawEnd = 10;
constexpr int kFixedCentreChances = 4;
constexpr int kResidentialLimit = 15;
constexpr float kResidentialDistance = 400;
constexpr int kResidentialChance = 30;
/// Of a draw from 0 to 19, the ones below this split a block into four corner lots.
constexpr int kCornerBlockDraws = 6;
constexpr int kBlockDrawEnd = 20;
constexpr float kCornerOffset = 36;
constexpr int kSlopeCornerCalls = 300;

struct CornerPlace {
    Vec3 position;
    float turn;
};
constexpr CornerPlace kBlockCorners[] = {{{-kCornerOffset, 0, -kCornerOffset}, 180},
                                         {{-kCornerOffset, 0, kCornerOffset}, 270},
                                         {{kCornerOffset, 0, kCornerOffset}, 0},
                                         {{kCornerOffset, 0, -kCornerOffset}, 90}};

void CollectNamed(Object& object, std::string_view name, std::vector<Object*>& found) {
    if (!object.ActiveInHierarchy()) return;
    if (object.name == name) found.push_back(&object);
    for (const auto& child : object.Children()) CollectNamed(*child, name, found);
}

std::vector<Object*> ChildrenOf(const Object& object) {
    std::vector<Object*> children;
    for (const auto& child : object.Children()) children.push_back(child.get());
    return children;
}

}  // namespace

std::vector<Object*> CityGenerator::ObjectsNamed(std::string_view name) const {
    std::vector<Object*> found;
    for (Object* root : TheScene().Roots()) CollectNamed(*root, name, found);
    return found;
}

void CityGenerator::GenerateAllBuildings(bool _withDowntownArea, float _downTownSize) {
    withDowntownArea = _withDowntownArea;
    downTownSize = _downTownSize;
    footprints.clear();
    if (withDowntownArea) ChooseDowntownCentre();
    ResetUsage();
    DestroyBuildings();
    nB = 0;
    CreateBuildingsInSuperBlocks();
    CreateBuildingsInBlocks();
    CreateBuildingsInLines();
    CreateBuildingsInDouble();
    Log::Info("{} buildings were created", nB);
}

void CityGenerator::ChooseDowntownCentre() {
    const std::vector<Object*> markers = ObjectsNamed("Marcador");
    if (markers.size() == 1) {
        center = markers.front()->transform.Position();
    } else if (markers.size() > 1) {
        // The first and the last group found lie at the city's edge and never make its centre.
        const int pick = Random::Range(1, static_cast<int>(markers.size()) - 1);
        center = markers[static_cast<size_t>(pick)]->transform.Position();
    } else {
        Log::Warning("The streets hold no \"Marcador\" group to centre downtown on");
    }
    if (Object* fixed = TheScene().Find("DownTownPosition")) {
        if (Random::Range(1, kFixedCentreDrawEnd) <= kFixedCentreChances) center = fixed->transform.Position();
    }
}

void CityGenerator::ResetUsage() {
    const auto zeros = [](const Templates& set) { return std::vector<int>(set.size(), 0); };
    _BB = zeros(BB), _BC = zeros(BC), _BR = zeros(BR), _EB = zeros(EB), _EC = zeros(EC), _MB = zeros(MB);
    _BK = zeros(BK), _SB = zeros(SB), _BBS = zeros(BBS), _BCS = zeros(BCS), _EBS = zeros(EB), _ECS = zeros(EC);
    residential = 0;
}

void CityGenerator::DestroyBuildings() {
    DestryObjetcs("Marcador");
    DestryObjetcs("Blocks");
    DestryObjetcs("SuperBlocks");
    DestryObjetcs("Double");
}

void CityGenerator::DestryObjetcs(std::string_view tag) {
    for (Object* group : ObjectsNamed(tag)) {
        if (group->IsDestroyed()) continue;
        for (Object* lot : ChildrenOf(*group))
            for (size_t i = lot->ChildCount(); i-- > 0;) DestroyImmediate(lot->Child(i));
    }
}

bool CityGenerator::IsDowntown(const Object& marker) const {
    if (!withDowntownArea) return false;
    const float scale =
        downTownSize < kMinDownTownSize ? kSmallDownTownScale : std::min(downTownSize, kMaxDownTownSize) / 100;
    return glm::distance(center, marker.transform.Position()) < distCenter * scale;
}

void CityGenerator::CreateBuildingsInSuperBlocks() {
    if (SB.empty()) return;
    for (Object* group : ObjectsNamed("SuperBlocks"))
        for (Object* lot : ChildrenOf(*group)) {
            int draws = 0;
            const int index = DrawByUsage(_SB, draws, kLotUsage);
            ++_SB[static_cast<size_t>(index)];
            Create(SB[static_cast<size_t>(index)], *lot, {}, 0);
            ++nB;
        }
}

void CityGenerator::CreateBuildingsInBlocks() {
    for (Object* group : ObjectsNamed("Blocks"))
        for (Object* lot : ChildrenOf(*group)) {
            if (Random::Range(0, kBlockDrawEnd) < kCornerBlockDraws || BK.empty()) {
                for (const CornerPlace& corner : kBlockCorners)
                    CreateBuildingsInCorners(NewMarker(*lot, "E", corner.position, corner.turn), false);
                continue;
            }
            int draws = 0;
            const int index = DrawByUsage(_BK, draws, kLotUsage);
            ++_BK[static_cast<size_t>(index)];
            Create(BK[static_cast<size_t>(index)], *lot, {}, 0);
            ++nB;
        }
}

void CityGenerator::CreateBuildingsInLines() {
    constexpr float kLineTurn = 90;
    for (Object* group : ObjectsNamed("Marcador")) {
        _residential = residential < kResidentialLimit &&
                       glm::distance(group->transform.Position(), center) > kResidentialDistance &&
                       Random::Range(0, 100) < kResidentialChance;
        for (Object* lot : ChildrenOf(*group)) {
            if (lot->name == "E") {
                CreateBuildingsInCorners(*lot, false);
            } else if (lot->name == "EL") {
                for (int call = 0; call < kSlopeCornerCalls && !CreateBuildingsInCorners(*lot, true); ++call) {
                }
            } else if (lot->name.starts_with('S')) {
                CreateBuildingsInLine(*lot, kLineTurn, true);
            } else {
                CreateBuildingsInLine(*lot, kLineTurn, false);
            }
        }
        _residential = false;
    }
}

Object& CityGenerator::Create(const Template& source, Object& parent, Vec3 localPosition, float turnDegrees) {
    return TheScene().Instantiate(source, localPosition, Euler(0, turnDegrees, 0), &parent);
}

Object& CityGenerator::NewMarker(Object& parent, std::string name, Vec3 localPosition, float turnDegrees) {
    Object& marker = TheScene().CreateObject(std::move(name), &parent);
    marker.transform.SetLocalPosition(localPosition);
    marker.transform.SetLocalRotation(Euler(0, turnDegrees, 0));
    return marker;
}

}  // namespace Wavebreak

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/Skin.h"
#include "world/city/CityGenerator.h"

namespace Wavebreak {

using namespace Engine;

namespace {
constexpr float kVerySmallDistCenter = 150;
/// A titan is too large for the narrow streets of this block, so it gets the next one.
constexpr int kNarrowBlock = 14;
constexpr int kTitanBlock = 15;
}  // namespace

void CityGenerator::GenerateCity(int size, bool withSatteliteCity) {
    if (size == 1) {
        GenerateStreetsVerySmall(withSatteliteCity);
        return;
    }
    Log::Warning("City size {} is not built by this game; only size 1 is", size);
}

void CityGenerator::ClearCity() {
    if (!cityMaker) cityMaker = TheScene().Find("City-Maker", true);
    if (cityMaker) DestroyImmediate(*cityMaker);
    cityMaker = nullptr;
}

bool CityGenerator::GenerateStreetsVerySmall(bool /*withSatteliteCity*/, bool /*satteliteCity*/,
                                             float /*satteliteCityPositionX*/, float /*satteliteCityPositionZ*/) {
    ClearCity();
    Object& root = TheScene().CreateObject("City-Maker");
    cityMaker = root;
    distCenter = kVerySmallDistCenter;
    if (largeBlocks.empty() || miniBorder.empty()) {
        Log::Error("The city has no large blocks or no border to build from");
        return false;
    }
    int block = Random::Range(0, static_cast<int>(largeBlocks.size()));
    if (IsTitan(PlayerUpdate::SelectedSkin()) && block == kNarrowBlock) block = kTitanBlock;
    TheScene().Instantiate(largeBlocks.at(static_cast<size_t>(block)), {}, kIdentity, &root);
    const int border = Random::Range(0, static_cast<int>(miniBorder.size()));
    TheScene().Instantiate(miniBorder[static_cast<size_t>(border)], {}, kIdentity, &root);
    return false;
}

Scene& CityGenerator::TheScene() const {
    return Owner().OwnerScene();
}

}  // namespace Wavebreak

/*
 * Makes the random choices behind loot placement without touching the scene: how many cases there
 * are, which points get them and what lies on a point. The functions share no state of their own;
 * the ids from OwnedWeapons, plus the medkit, form the list DrawItem draws from.
 */
#include "world/loot/LootDraw.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/profile/WeaponType.h"

namespace Wavebreak::LootDraw {
namespace {

constexpr std::string_view kCityScene = "Game";
constexpr int kCityCases = 5;
constexpr int kFewestCases = 1;
constexpr int kMostCases = 2;

}  // namespace

std::vector<int> OwnedWeapons(std::string_view haveGun) {
    std::vector<int> ids;
    while (!haveGun.empty()) {
        // The last piece has no comma after it; the cap turns "not found" into the rest of the
        // list, which then empties and ends the loop.
        const size_t comma = std::min(haveGun.find(','), haveGun.size());
        const std::string_view piece = haveGun.substr(0, comma);
        int id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        const bool number = error == std::errc{} && end == piece.data() + piece.size();
        // "2,x,-1,5" yields 2 and 5. Repeats are kept, so "2,2,5" makes weapon 2 twice as likely
        // to be drawn as weapon 5.
        if (number && id >= 0 && id < kWeaponTypeCount) ids.push_back(id);
        haveGun.remove_prefix(std::min(comma + 1, haveGun.size()));
    }
    return ids;
}

int CaseCount(std::string_view sceneName) {
    return sceneName == kCityScene ? kCityCases : Random::Range(kFewestCases, kMostCases + 1);
}

std::vector<int> CasePoints(int pointCount, int caseCount) {
    if (caseCount > pointCount) {
        Log::Warning("{} loot points hold fewer than the {} cases drawn; every point gets a case", pointCount,
                     caseCount);
        // Without this cap the loop below could never find enough distinct indices: 3 points and 5
        // cases give 3.
        caseCount = std::max(pointCount, 0);
    }
    std::vector<int> held;
    while (static_cast<int>(held.size()) < caseCount) {
        const int index = Random::Range(0, pointCount);
        if (std::find(held.begin(), held.end(), index) == held.end()) held.push_back(index);
    }
    return held;
}

int DrawItem(const std::vector<int>& drawList) {
    const auto draw = [&] {
        return drawList.at(static_cast<size_t>(Random::Range(0, static_cast<int>(drawList.size()))));
    };
    const int id = draw();
    // The second draw may be the medkit again, and then it stays. With three weapons and one
    // medkit in the list its chance is 1/4 * (1/2 + 1/2 * 1/4) = 5/32 instead of 1/4.
    if (id != kMedkitId || Random::Range(0, 2) == 0) return id;
    return draw();
}

int DrawCase(int templateCount) {
    if (templateCount <= kFirstCaseId) {
        Log::Warning("the loot list holds no case template; the point keeps its item");
        return -1;
    }
    // A list of 11 templates gives 8, 9 or 10.
    return Random::Range(kFirstCaseId, templateCount);
}

}  // namespace Wavebreak::LootDraw

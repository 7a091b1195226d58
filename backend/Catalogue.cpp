/*
 * Reads the catalogue from its JSON file and checks it once at load, so that later lookups can
 * rely on it.
 */
#include "backend/Catalogue.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Wavebreak::Backend {

// These macros read fields without defaults, so a field missing from the file makes Load throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Price, full, discounted)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Package, id, chips, bonus, prices)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Catalogue, manifest, currencySigns, promoCodes, packages, communityReward)

namespace {

// GetPackages and CreatePayment call prices.at() with a currency that has a sign. This check is
// what keeps that from throwing.
void CheckPrices(const Catalogue& catalogue) {
    for (const Package& package : catalogue.packages) {
        for (const auto& [currency, sign] : catalogue.currencySigns) {
            if (!package.prices.contains(currency)) throw std::runtime_error("a package has no price in " + currency);
        }
    }
}

}  // namespace

// The function-level try covers opening, parsing and checking alike, so each error gets the file's
// name in front.
Catalogue Catalogue::Load(const std::filesystem::path& file) try {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot be read");
    auto catalogue = nlohmann::json::parse(stream).get<Catalogue>();
    CheckPrices(catalogue);
    return catalogue;
} catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

// The pointer leads into `packages` and holds as long as that vector is unchanged; an unknown id
// gives null.
const Package* Catalogue::FindPackage(int id) const {
    const auto found = std::ranges::find(packages, id, &Package::id);
    return found == packages.end() ? nullptr : &*found;
}

}  // namespace Wavebreak::Backend

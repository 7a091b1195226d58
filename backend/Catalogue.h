#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Wavebreak::Backend {

struct Price {
    double full = 0;
    double discounted = 0;
};

struct Package {
    int id = 0;
    int chips = 0;
    int bonus = 0;
    std::map<std::string, Price> prices;  ///< By currency code; one for every currency of the catalogue.
};

/// What the server offers, as its operator wrote it in a data file.
struct Catalogue {
    std::map<std::string, std::string> manifest;       ///< Store versions and links, served as they stand.
    std::map<std::string, std::string> currencySigns;  ///< By currency code.
    std::map<std::string, int> promoCodes;             ///< Chips by upper-case code.
    std::vector<Package> packages;
    int communityReward = 0;

    /// Throws std::runtime_error, naming the file, when it is missing or inconsistent.
    static Catalogue Load(const std::filesystem::path& file);

    const Package* FindPackage(int id) const;
};

}  // namespace Wavebreak::Backend

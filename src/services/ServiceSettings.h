#pragma once

#include <string>

namespace Wavebreak {

/// Addresses and keys of the outside services. The application fills them in before the first scene loads.
struct ServiceSettings {
    std::string BackendOrigin;  ///< Scheme and host, without a trailing slash.
    std::string ApiToken;
    std::string AdsAppKey;
    std::string GoogleWebClientId;
    std::string CommunityLink = "https://wavebreak.example/community";
    /// Read-only files shipped with the game, such as the text table.
    std::string AssetsFolder = WAVEBREAK_ASSETS_DIR;

    static ServiceSettings current;
};

inline ServiceSettings ServiceSettings::current;

}  // namespace Wavebreak

#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "backend/Catalogue.h"
#include "backend/Payments.h"

namespace Wavebreak::Backend {

using Json = nlohmann::ordered_json;

inline constexpr std::string_view kCheckoutPath = "/checkout/";

/// A body that is not a JSON object with the members its endpoint needs.
struct MalformedBody : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Everything a POST endpoint works with.
struct Exchange {
    const Json& body;
    const std::string& origin;
    bool acceptLocalSignIn;
    const Catalogue& catalogue;
    Accounts& accounts;
    Profiles& profiles;
    Payments& payments;
};

/// Gives the `data` member of a successful reply, or throws Refusal or MalformedBody.
using Endpoint = Json (*)(const Exchange&);

/// The POST endpoint at `path`, or null.
Endpoint FindEndpoint(std::string_view path);

}  // namespace Wavebreak::Backend

#pragma once

#include <optional>
#include <string>

#include "backend/Profiles.h"

namespace Wavebreak::Backend {

struct Payment {
    PlayerId player{};
    std::int64_t chips = 0;
    std::string price;  ///< As shown to the buyer, with its currency sign.
    bool paid = false;
};

/// Orders of chip packages, each known by an unguessable hash.
class Payments {
public:
    Payments(Database& database, Profiles& profiles) : database(database), profiles(profiles) {}

    /// Stores an unpaid order and gives its hash.
    std::string Create(const Payment& order);

    std::optional<Payment> Find(const std::string& hash);

    /// Credits the order's chips. Does nothing for an order that is unknown or already paid.
    void Complete(const std::string& hash);

private:
    Database& database;
    Profiles& profiles;
};

/// The HTML page on which `payment` is confirmed, or its receipt once it is paid.
std::string CheckoutPage(const Payment& payment);

}  // namespace Wavebreak::Backend

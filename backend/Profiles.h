#pragma once

#include <string>
#include <string_view>

#include "backend/Accounts.h"

namespace Wavebreak::Backend {

/// The players' progress, addressed by the profile keys of the wire. An unknown key throws Refusal.
class Profiles {
public:
    explicit Profiles(Database& database) : database(database) {}

    Value Get(PlayerId player, std::string_view key);

    /// Adds `amount` to a number, or the item `amount` to a list, and gives the new value. Throws Refusal for an
    /// overdraft, an overflow or an unknown item. An item already owned changes nothing.
    Value Change(PlayerId player, std::string_view key, std::int64_t amount);

    /// Pays `chips` the first time `reward` is claimed by this player; afterwards gives false.
    bool GrantOnce(PlayerId player, const std::string& reward, int chips);

private:
    Database& database;
};

}  // namespace Wavebreak::Backend

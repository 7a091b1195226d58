/*
 * Reads and changes single columns of a player's row under the rules of the kParameters table.
 * Change looks up the key, reads the current value with Get, computes the new one with Changed and
 * writes it back, so it relies on the caller's transaction to keep the row still in between.
 * GrantOnce records a reward and pays it through Change.
 */
#include "backend/Profiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

namespace Wavebreak::Backend {
namespace {

enum class Kind { Counter, ItemList, Flag };

/// A profile key, which is also its column. The range bounds a counter's value, and the amount of the other kinds.
struct Parameter {
    std::string_view key;
    Kind kind;
    std::int64_t lowest;
    std::int64_t highest;
};

constexpr std::int64_t kLargestCounter = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLastGun = 6;
constexpr std::int64_t kLastSkin = 26;

// Each key must also be a column of the players table. The item lists accept 0 to 6 for guns and 0
// to 26 for skins.
constexpr std::array<Parameter, 8> kParameters{{
    {"LVL_HEALTH", Kind::Counter, 1, kLargestCounter},
    {"LVL_DAMAGE", Kind::Counter, 1, kLargestCounter},
    {"LVL_GAME", Kind::Counter, 1, kLargestCounter},
    {"CURRENT_EXP", Kind::Counter, 0, kLargestCounter},
    {"MONEY", Kind::Counter, 0, kLargestCounter},
    {"HAVE_GUN", Kind::ItemList, 0, kLastGun},
    {"HAVE_SKIN", Kind::ItemList, 0, kLastSkin},
    {"HAVE_PASS", Kind::Flag, 1, 1},
}};

/// Column names in statements come from this table only, never from the request.
const Parameter& FindParameter(std::string_view key) {
    const auto* found = std::ranges::find(kParameters, key, &Parameter::key);
    if (found == kParameters.end()) throw Refusal();
    return *found;
}

std::int64_t InRange(const Parameter& parameter, std::int64_t value) {
    if (value < parameter.lowest || value > parameter.highest) throw Refusal();
    return value;
}

std::string WithItem(const std::string& list, std::int64_t item) {
    // The commas around both sides make whole items match: in "0,26" the search for ",2," finds
    // nothing, so item 2 is added and gives "0,26,2". Adding 26 again returns the list unchanged.
    const bool listed = fmt::format(",{},", list).find(fmt::format(",{},", item)) != std::string::npos;
    return listed ? list : fmt::format("{},{}", list, item);
}

Value Changed(const Parameter& parameter, const Value& current, std::int64_t amount) {
    // The range applies to the sum: MONEY at 100 with -150 would be -50 and is refused. A current
    // value within range and an int-sized amount cannot overflow 64 bits.
    if (parameter.kind == Kind::Counter) return InRange(parameter, std::get<std::int64_t>(current) + amount);
    // The amount becomes the value, and its range is 1 to 1, so a flag can be set but not cleared.
    if (parameter.kind == Kind::Flag) return InRange(parameter, amount);
    return WithItem(std::get<std::string>(current), InRange(parameter, amount));
}

}  // namespace

Value Profiles::Get(PlayerId player, std::string_view key) {
    const auto sql = fmt::format("SELECT {} FROM players WHERE id = ?", FindParameter(key).key);
    // value() throws when there is no such player, which callers avoid by passing an id from
    // Authenticate or from a stored order.
    return database.Run(sql, {AsValue(player)}).value().columns.front();
}

Value Profiles::Change(PlayerId player, std::string_view key, std::int64_t amount) {
    const Parameter& parameter = FindParameter(key);
    Value value = Changed(parameter, Get(player, key), amount);
    database.Run(fmt::format("UPDATE players SET {} = ? WHERE id = ?", parameter.key), {value, AsValue(player)});
    return value;
}

bool Profiles::GrantOnce(PlayerId player, const std::string& reward, int chips) {
    // RETURNING gives a row when the grant was inserted. For a repeated claim the primary key
    // makes the insert do nothing, so Run gives no row.
    if (!database.Run("INSERT OR IGNORE INTO grants VALUES (?, ?) RETURNING 1", {AsValue(player), reward})) {
        return false;
    }
    // If this throws Refusal, for instance because MONEY would pass 2147483647, the caller's
    // transaction takes the grant back too, and the reward can still be claimed later.
    Change(player, "MONEY", chips);
    return true;
}

}  // namespace Wavebreak::Backend

/*
 * Turns the owned lists from text into ids, and sets the whole profile to a new player's or to
 * nothing. The lists are parsed anew at each call, so ownership follows the strings with no cache
 * to refresh. IsProfileLoaded rests on both lists, which is why they are filled or dropped
 * together.
 */
#include <algorithm>
#include <charconv>

#include "services/profile/PlayerUpdate.h"

namespace Wavebreak {
namespace {

/// The ids of a comma-separated list below `count`, in order; pieces that are no such id are left out.
template <class Id>
std::vector<Id> ReadIds(const std::optional<std::string>& list, int count) {
    std::vector<Id> ids;
    if (!list) return ids;
    std::string_view rest = *list;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        int id = -1;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // from_chars stops at the first non-digit without an error, so the end is compared too.
        // With a count of 7, "0,3a,9,2" gives 0 and 2.
        if (error == std::errc{} && end == piece.data() + piece.size() && id >= 0 && id < count) {
            ids.push_back(static_cast<Id>(id));
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return ids;
}

template <class Id>
bool Contains(const std::vector<Id>& ids, Id id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::vector<WeaponType> PlayerUpdate::OwnedGuns() {
    return ReadIds<WeaponType>(HaveGun, kWeaponTypeCount);
}

std::vector<Skin> PlayerUpdate::OwnedSkins() {
    return ReadIds<Skin>(HaveSkins, kSkinCount);
}

bool PlayerUpdate::Owns(WeaponType gun) {
    return Contains(OwnedGuns(), gun);
}

bool PlayerUpdate::Owns(Skin skin) {
    return Contains(OwnedSkins(), skin);
}

void PlayerUpdate::UseNewPlayerProfileUnlessLoaded() {
    if (IsProfileLoaded()) return;
    HealthLvl = DamageLvl = GameLvl = 1;
    CurrentExp = Money = 0;
    // Giving both lists a value also makes IsProfileLoaded true, so a second call changes nothing.
    HaveGun = "0";
    HaveSkins = "0";
    IsGuest = true;
    IsHavePass = false;
}

void PlayerUpdate::ClearProfile() {
    HealthLvl = DamageLvl = GameLvl = CurrentExp = Money = 0;
    // Dropped, not emptied: IsProfileLoaded asks only whether the lists have a value.
    HaveGun.reset();
    HaveSkins.reset();
    IsGuest = IsHavePass = false;
    DailyTimeSpan = {};
    levelUpInFlight = false;
}

}  // namespace Wavebreak

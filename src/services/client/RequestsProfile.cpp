/*
 * Loads the player's profile, refreshes the chips and sends single changes, writing what the
 * backend answers into PlayerUpdate's static fields. Each request gives Wire::Post a handler that
 * returns false when the reply cannot be used, which leads to the failure handling.
 * InitPlayerRequest copies the whole profile, CheckMoney the chips, and ChangeParam one key
 * through ApplyChange. Purchase chains ChangeParam calls: a charge, the grant and, if the grant
 * fails, a refund, under one flag that is held until the order is settled.
 */
#include <exception>
#include <limits>

#include "platform/PlatformServices.h"
#include "services/client/Requests.h"
#include "services/client/Wire.h"
#include "services/profile/PlayerUpdate.h"

namespace Wavebreak {
namespace {

using Action = Requests::Action;

// ReadReply rejects a reply that lacks a profile value, so no default of PlayerInfo can land here
// as a level or balance of 0.
void CopyProfile(const PlayerInfo& player) {
    PlayerUpdate::HealthLvl = player.LVL_HEALTH;
    PlayerUpdate::DamageLvl = player.LVL_DAMAGE;
    PlayerUpdate::GameLvl = player.LVL_GAME;
    PlayerUpdate::CurrentExp = player.CURRENT_EXP;
    PlayerUpdate::Money = player.MONEY;
    PlayerUpdate::HaveGun = player.HAVE_GUN;
    PlayerUpdate::HaveSkins = player.HAVE_SKIN;
    PlayerUpdate::IsGuest = player.isGuest;
    PlayerUpdate::IsHavePass = player.isHavePass;
}

/// Analytics lie outside the game: whatever goes wrong there is logged and play goes on.
template <class Value>
void Report(const char* event, const Value& value) {
    if (!PlatformServices::IsInstalled()) return;
    try {
        PlatformServices::Get().GetAnalytics().LogEvent(event, value);
    } catch (const std::exception& exception) {
        Wire::LogError(std::string("Exception: ") + exception.what());
    }
}

/// Decimal ids joined by commas, as the owned lists are sent; the empty list is one too.
bool IsIdList(std::string_view text) {
    // For "3,17" the first pass reads 3 and leaves "17", which has no comma and ends the loop with
    // true. "3," is refused because nothing follows the comma, ",3" because no number stands
    // before it.
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::optional<int> id = ReadInteger(text.substr(0, comma));
        if (!id || *id < 0) return false;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
        if (text.empty()) return false;
    }
    return true;
}

/// Writes the new value of `key`; false when it does not read as that key's value.
bool ApplyChange(const std::string& key, const std::string& value) {
    struct Counter {
        const char* key;
        int* field;
        const char* event;
    };
    // A null event marks a value that changes without an analytics entry.
    const Counter counters[] = {
        {PlayerUpdate::LVL_HEALTH, &PlayerUpdate::HealthLvl, "health_lvl"},
        {PlayerUpdate::LVL_DAMAGE, &PlayerUpdate::DamageLvl, "damage_lvl"},
        {PlayerUpdate::LVL_GAME, &PlayerUpdate::GameLvl, "game_lvl"},
        {PlayerUpdate::CURRENT_EXP, &PlayerUpdate::CurrentExp, nullptr},
        {PlayerUpdate::MONEY, &PlayerUpdate::Money, nullptr},
    };
    for (const Counter& counter : counters) {
        if (key != counter.key) continue;
        const std::optional<int> number = ReadInteger(value);
        // The field is written only after the text has been read, so a value such as "12x" keeps
        // the old number and makes ChangeParam fail.
        if (!number) return false;
        *counter.field = *number;
        if (counter.event) Report(counter.event, static_cast<double>(*number));
        return true;
    }
    if (key == PlayerUpdate::HAVE_PASS) {
        const std::optional<int> flag = ReadInteger(value);
        if (!flag) return false;
        PlayerUpdate::IsHavePass = *flag != 0;
    } else if ((key == PlayerUpdate::HAVE_SKIN || key == PlayerUpdate::HAVE_GUN) && !IsIdList(value)) {
        // Malformed lists are turned away before the two branches below, which therefore store the
        // text unchecked.
        return false;
    } else if (key == PlayerUpdate::HAVE_SKIN) {
        PlayerUpdate::HaveSkins = value;
        Report("have_skins", value);
    } else if (key == PlayerUpdate::HAVE_GUN) {
        PlayerUpdate::HaveGun = value;
        Report("have_guns", value);
    }
    // A key that no branch knows also ends here: nothing is written, yet the change counts as made
    // and its action runs.
    return true;
}

}  // namespace

void Requests::InitPlayerRequest(bool isVerify, const Action& onFailure) {
    ClientHost::Current().ShowBusy();
    const auto onReply = [isVerify](const std::string& text) {
        const auto reply = ReadReply<InitResponse>(text);
        if (!reply || !reply->result) return false;
        // The profile is copied before the sign-in window and the menu refresh are started, so
        // both find the new values.
        CopyProfile(reply->data.player);
        if (reply->data.player.isGuest && isVerify) ClientHost::Current().StartAuth(true);
        ClientHost::Current().RefreshMenu();
        ClientHost::Current().HideBusy();
        return true;
    };
    Wire::Post("initPlayer", WriteBody(VerifyInitBody{Wire::DeviceHash(), Wire::SessionId()}), onReply,
               {.repeat = [isVerify, onFailure] { InitPlayerRequest(isVerify, onFailure); }, .onFailure = onFailure});
}

void Requests::CheckMoney(const Action& action, const Action& onFailure) {
    ClientHost::Current().ShowBusy();
    const auto onReply = [action](const std::string& text) {
        const auto reply = ReadReply<GetParamResponse>(text);
        // An unreadable reply, a refusal and a value that is no integer all end as nullopt, and
        // the old balance stays.
        const std::optional<int> money = reply && reply->result ? ReadInteger(reply->data.value) : std::nullopt;
        if (!money) return false;
        PlayerUpdate::Money = *money;
        // The action runs after the balance is stored, so a price check in it compares with the
        // backend's number.
        if (action) action();
        ClientHost::Current().HideBusy();
        return true;
    };
    Wire::Post("getPlayerParam", WriteBody(GetParamBody{Wire::DeviceHash(), Wire::SessionId(), PlayerUpdate::MONEY}),
               onReply, {.repeat = [action, onFailure] { CheckMoney(action, onFailure); }, .onFailure = onFailure});
}

void Requests::ChangeParam(const std::string& key, int amount, const Action& action, bool withLoading,
                           const Action& onFailure) {
    if (withLoading) ClientHost::Current().ShowBusy();
    const auto onReply = [key, action, withLoading](const std::string& text) {
        const auto reply = ReadReply<ChangeParamResponse>(text);
        // The request's key decides what the value is, whatever key the reply names.
        if (!reply || !reply->result || !ApplyChange(key, reply->data.new_value)) return false;
        if (action) action();
        if (withLoading) ClientHost::Current().HideBusy();
        return true;
    };
    // A change is never offered again: it may have been made although its reply was lost.
    Wire::Post("changePlayerParam", WriteBody(ChangeParamBody{Wire::DeviceHash(), Wire::SessionId(), key, amount}),
               onReply, {.hideBusy = withLoading, .onFailure = onFailure});
}

// With 120 chips and a price of 50, the charge sends -50 and the reply's "70" becomes the balance;
// then the item's key and amount are sent. If that fails, the refund sends +50 and its reply
// brings back 120.
void Requests::Purchase(const Order& order) {
    if (purchaseUnderWay) return;
    purchaseUnderWay = true;
    const auto settle = [](const Action& then) {
        // The flag is cleared before the callback runs, so the callback can place the next order.
        purchaseUnderWay = false;
        if (then) then();
    };
    const auto refund = [order, settle] {
        Wire::LogError("Purchase: the item was not granted; its price goes back");
        ChangeParam(PlayerUpdate::MONEY, order.price, {}, true, {});
        // The order is settled once the refund is sent, without waiting for its reply, so
        // `onFailure` can still see the charged balance.
        settle(order.onFailure);
    };
    const auto grant = [order, settle, refund] {
        ChangeParam(
            order.key, order.amount, [order, settle] { settle(order.onGranted); }, true, refund);
    };
    // One overlay from the charge to the item's reply: the charge's own reply must not hide it under the item.
    ClientHost::Current().ShowBusy();
    // The charge runs without `withLoading`, so its failure leaves the overlay alone and the
    // handler here has to hide it.
    ChangeParam(PlayerUpdate::MONEY, -order.price, grant, false, [order, settle] {
        ClientHost::Current().HideBusy();
        settle(order.onFailure);
    });
}

}  // namespace Wavebreak

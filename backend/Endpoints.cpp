/*
 * Implements the POST endpoints as plain functions from an Exchange to the `data` of a reply,
 * found by path through FindEndpoint. They read the body with Text and Integer, learn the player
 * from Caller where a session is needed, and leave storage to Accounts, Profiles and Payments.
 * Errors leave as MalformedBody or Refusal, which Api::Handle turns into replies while the
 * transaction is rolled back.
 */
#include "backend/Endpoints.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>

namespace Wavebreak::Backend {
namespace {

// The exception carries the member's name, so a missing or non-string "key" is answered with
// "malformed key".
std::string Text(const Exchange& exchange, const char* name) {
    const auto member = exchange.body.find(name);
    if (member == exchange.body.end() || !member->is_string()) throw MalformedBody(name);
    return member->get<std::string>();
}

int Integer(const Exchange& exchange, const char* name) {
    const auto member = exchange.body.find(name);
    if (member == exchange.body.end() || !member->is_number_integer()) throw MalformedBody(name);
    // Read as a double, a number too large for int stays large and is refused. Converted straight
    // to int, 4294967297 would come out as 1. Every int is exact as a double, so accepted values
    // lose nothing.
    const auto value = member->get<double>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) throw MalformedBody(name);
    return static_cast<int>(value);
}

std::string Device(const Exchange& exchange) {
    std::string device = Text(exchange, "deviceHash");
    // The device is the guest's subject and the session's key, so callers with an empty one would
    // all share a guest.
    if (device.empty()) throw MalformedBody("deviceHash");
    return device;
}

PlayerId Caller(const Exchange& exchange) {
    return exchange.accounts.Authenticate(Device(exchange), Text(exchange, "sessionID"));
}

// Gives numbers and lists alike as text: a counter of 70 becomes "70" and an item list stays as it
// is.
std::string AsText(const Value& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

Json SessionData(const std::string& session) {
    return {{"session", {{"id", session}}}};
}

Json VerifySession(const Exchange& exchange) {
    // Called for its check alone: it throws Refusal when the session is not current. The same
    // session is then sent back, not a new one.
    Caller(exchange);
    return SessionData(Text(exchange, "sessionID"));
}

Json AuthGuest(const Exchange& exchange) {
    return SessionData(exchange.accounts.SignInGuest(Device(exchange)));
}

/// The stand-in's tokens read "local.<provider>.<account>".
Json AuthWith(const Exchange& exchange, const std::string& provider) {
    const std::string device = Device(exchange);
    const std::string token = Text(exchange, "token");
    const std::string prefix = "local." + provider + ".";
    // The token must name the provider of the endpoint and hold something after it. For "google",
    // "local.google.42" gives the subject "42", while "local.google." and "local.apple.42" are
    // refused.
    if (!exchange.acceptLocalSignIn || !token.starts_with(prefix) || token == prefix) throw Refusal();
    return SessionData(exchange.accounts.SignInWith(provider, token.substr(prefix.size()), device));
}

Json InitPlayer(const Exchange& exchange) {
    const PlayerId id = Caller(exchange);
    Json player;
    for (const char* key : {"LVL_HEALTH", "LVL_DAMAGE", "LVL_GAME", "CURRENT_EXP", "MONEY", "HAVE_GUN", "HAVE_SKIN"}) {
        // Visiting keeps the stored type, so counters go out as JSON numbers and the item lists as
        // strings, unlike in GetPlayerParam, where both are text.
        std::visit([&](const auto& value) { player[key] = value; }, exchange.profiles.Get(id, key));
    }
    player["isGuest"] = exchange.accounts.IsGuest(id);
    player["isHavePass"] = std::get<std::int64_t>(exchange.profiles.Get(id, "HAVE_PASS")) != 0;
    return {{"player", player}};
}

Json GetPlayerParam(const Exchange& exchange) {
    const std::string key = Text(exchange, "key");
    const std::string value = AsText(exchange.profiles.Get(Caller(exchange), key));
    return {{"key", key}, {"value", value}};
}

Json ChangePlayerParam(const Exchange& exchange) {
    const std::string key = Text(exchange, "key");
    const int amount = Integer(exchange, "amount");
    const PlayerId player = Caller(exchange);
    // Has to be read before Change. With MONEY at 100 and an amount of -30, the reply holds "100"
    // and "70".
    const std::string before = AsText(exchange.profiles.Get(player, key));
    const std::string after = AsText(exchange.profiles.Change(player, key, amount));
    return {{"key", key}, {"old_value", before}, {"new_value", after}};
}

Json ApplyPromocode(const Exchange& exchange) {
    std::string code = Text(exchange, "promocode");
    // The catalogue's codes are upper-case, so this makes the match ignore case. The parameter is
    // an unsigned char because std::toupper is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
    const PlayerId player = Caller(exchange);
    const auto promo = exchange.catalogue.promoCodes.find(code);
    if (promo == exchange.catalogue.promoCodes.end()) throw Refusal("PromoNotFound");
    // The prefix keeps codes apart from other rewards in the grants table, such as "community".
    // The code is already upper-case here, so another spelling of it counts as the same claim.
    if (!exchange.profiles.GrantOnce(player, "promo:" + code, promo->second)) throw Refusal("PromoAlreadyUsed");
    return {{"rewards", {{"money", promo->second}}}};
}

// The reference leads into the catalogue, so it stays valid after the call.
const std::string& CurrencySign(const Exchange& exchange, const std::string& currency) {
    const auto sign = exchange.catalogue.currencySigns.find(currency);
    if (sign == exchange.catalogue.currencySigns.end()) throw Refusal();
    return sign->second;
}

Json GetPackages(const Exchange& exchange) {
    const std::string currency = Text(exchange, "currency");
    Caller(exchange);
    // Must come before prices.at() below: it refuses an unknown currency, and the catalogue
    // guarantees a price in each known one.
    const std::string& sign = CurrencySign(exchange, currency);
    Json packages = Json::array();
    for (const Package& package : exchange.catalogue.packages) {
        const Price& price = package.prices.at(currency);
        packages.push_back({{"id", package.id},
                            {"sum", price.full},
                            {"discount_sum", price.discounted},
                            {"chips", package.chips},
                            {"bonus", package.bonus},
                            {"sign", sign}});
    }
    return packages;
}

Json CreatePayment(const Exchange& exchange) {
    const Package* package = exchange.catalogue.FindPackage(Integer(exchange, "packageID"));
    const std::string currency = Text(exchange, "currency");
    const PlayerId player = Caller(exchange);
    const std::string& sign = CurrencySign(exchange, currency);
    // An unknown package is refused here, after the session and the currency have been checked.
    if (!package) throw Refusal();
    // The order keeps this text, so it shows the price at which it was made: 4.99 with the sign
    // "$" gives "4.99$".
    const std::string price = fmt::format("{}{}", package->prices.at(currency).discounted, sign);
    // One operand is widened first, so chips and bonus are added in 64 bits and cannot overflow an
    // int.
    const std::string hash = exchange.payments.Create({player, std::int64_t{package->chips} + package->bonus, price});
    // The link leads back to this server under the origin the caller used, and Api::Checkout takes
    // the hash from its end.
    return {{"href", fmt::format("{}{}{}", exchange.origin, kCheckoutPath, hash)}, {"hash", hash}};
}

Json JoinCommunity(const Exchange& exchange) {
    if (!exchange.profiles.GrantOnce(Caller(exchange), "community", exchange.catalogue.communityReward)) {
        throw Refusal("AwardReceived");
    }
    return "Received";
}

}  // namespace

Endpoint FindEndpoint(std::string_view path) {
    // Built on the first call and then shared. Paths must match exactly, so a trailing slash finds
    // nothing. The lambdas capture nothing, which lets them convert to the plain function pointer
    // Endpoint.
    static const std::map<std::string_view, Endpoint> kEndpoints{
        {"/api/verifySession", VerifySession},
        {"/api/auth/guest", AuthGuest},
        {"/api/auth/google", [](const Exchange& exchange) { return AuthWith(exchange, "google"); }},
        {"/api/auth/apple", [](const Exchange& exchange) { return AuthWith(exchange, "apple"); }},
        {"/api/initPlayer", InitPlayer},
        {"/api/getPlayerParam", GetPlayerParam},
        {"/api/changePlayerParam", ChangePlayerParam},
        {"/api/applyPromocode", ApplyPromocode},
        {"/api/packages/get", GetPackages},
        {"/api/payment/other/create", CreatePayment},
        {"/api/social/tg", JoinCommunity},
    };
    const auto found = kEndpoints.find(path);
    return found == kEndpoints.end() ? nullptr : found->second;
}

}  // namespace Wavebreak::Backend

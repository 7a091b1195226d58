/*
 * Takes a call through one lock and one database transaction to the manifest, the checkout page,
 * the payment check or a POST endpoint, and turns the outcome into a reply. Route tries these in a
 * fixed order, with the token check in the middle. Whatever is thrown below Handle first rolls the
 * transaction back and then becomes a failure reply here.
 */
#include "backend/Api.h"

#include <fmt/chrono.h>

#include <iostream>

#include "backend/Endpoints.h"
#include "backend/Secrets.h"

namespace Wavebreak::Backend {
namespace {

constexpr std::string_view kApiPrefix = "/api/";
constexpr std::string_view kPaymentCheckPath = "/api/payment/other/check/";

Reply Answer(int status, bool result, const Json& data) {
    const Json body = {{"result", result}, {"data", data}};
    // With `replace`, invalid UTF-8 in a string becomes a replacement character; the default
    // handler would throw, even from inside the catch blocks of Handle.
    return {status, body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply Failure(int status, const std::string& reason) {
    return Answer(status, false, reason);
}

}  // namespace

// `settings` is declared first, so it is filled before the catalogue and the database read their
// paths from it. By then `given` has been moved from.
Api::Api(ApiSettings given)
    : settings(std::move(given)), catalogue(Catalogue::Load(settings.catalogueFile)), database(settings.databaseFile) {
    if (!IsWellFormedSecret(settings.token)) {
        throw std::runtime_error("the API token must be 64 lower-case hexadecimal digits");
    }
}

Reply Api::Handle(const Call& call) {
    // The database has one connection and its transactions cannot nest, so calls take turns for
    // their whole length.
    const std::scoped_lock lock(mutex);
    try {
        return database.Transaction([&] { return Route(call); });
    } catch (const Refusal& refusal) {
        // Refusal and MalformedBody are std::exceptions too, so their handlers must stand before
        // the general one.
        return Failure(kOk, refusal.what());
    } catch (const MalformedBody& fault) {
        return Failure(kBadRequest, std::string("malformed ") + fault.what());
    } catch (const std::exception& error) {
        std::cerr << "backend: " << error.what() << '\n';
        return Failure(kInternalError, "internal error");
    }
}

Reply Api::Route(const Call& call) {
    const bool isGet = call.method == "GET";
    if (isGet && call.path == "/update.json") return Manifest();
    // The checkout link is opened as a plain page, without the authorization value, so this has to
    // stay above the token check. The hash in the path names the order.
    if (call.path.starts_with(kCheckoutPath)) return Checkout(call);
    if (!SameSecret(call.authorization, settings.token)) return Failure(kUnauthorized, "bad token");
    for (const std::string& name : settings.unavailable)
        if (call.path == std::string(kApiPrefix) + name) return Failure(kInternalError, "unavailable");
    if (isGet && call.path.starts_with(kPaymentCheckPath)) return CheckPayment(call);
    return Post(call);
}

Reply Api::Manifest() const {
    return {.body = Json(catalogue.manifest).dump(),
            .date = fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(settings.clock()))};
}

Reply Api::Checkout(const Call& call) {
    const std::string hash = call.path.substr(kCheckoutPath.size());
    // Completing comes before the lookup, so that the page answering the POST already shows the
    // receipt.
    if (call.method == "POST") payments.Complete(hash);
    const auto payment = payments.Find(hash);
    if (!payment) return Failure(kNotFound, "unknown payment");
    return {.body = CheckoutPage(*payment), .contentType = "text/html; charset=utf-8"};
}

Reply Api::CheckPayment(const Call& call) {
    const auto payment = payments.Find(call.path.substr(kPaymentCheckPath.size()));
    // An unknown hash and an unpaid order give the same answer: status 200 with `result` false.
    return Answer(kOk, payment && payment->paid, nullptr);
}

Reply Api::Post(const Call& call) {
    const Endpoint endpoint = call.method == "POST" ? FindEndpoint(call.path) : nullptr;
    if (!endpoint) return Failure(kNotFound, "unknown endpoint");

    // Bodies are flat, and dropping anything nested keeps a hostile one from exhausting the stack.
    const auto flatOnly = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
    // The last argument turns parse exceptions off. Broken JSON gives a discarded value, which is
    // not an object and so ends as a 400 below.
    const Json body = Json::parse(call.body, flatOnly, false);
    if (!body.is_object()) throw MalformedBody("body");
    return Answer(kOk, true,
                  endpoint({body, call.origin, settings.acceptLocalSignIn, catalogue, accounts, profiles, payments}));
}

}  // namespace Wavebreak::Backend

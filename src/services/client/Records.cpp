/*
 * Turns request bodies into JSON text and reply text into typed records. Each RECORD line
 * generates a Describe that names the fields once; WriteBody runs it with a Writer, ReadReply with
 * a Reader. The reader checks presence, type and range before it takes a value, and a fault in a
 * nested record or list makes the whole reply unreadable unless the field is merely attempted.
 * Callers then get nullopt instead of an exception.
 */
#include "services/client/Records.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace Wavebreak {
namespace {

using Json = nlohmann::json;

/// Each record lists its fields once, for a visitor that either writes or reads them.
#define FIELD(name) visit(#name, record.name);
// A REQUIRED member that is missing or null spoils the record, while a FIELD may be absent and
// keeps its default. Either way the member's C++ name is its JSON key, so renaming one changes the
// wire format. Writer has no Require, so request bodies can use FIELD alone.
#define REQUIRED(name) visit.Require(#name, record.name);
// A type name cannot stand in parentheses.
#define RECORD(Type, Fields)                                                               \
    template <class Visitor>                                                               \
    void Describe(Visitor& visit, Type& record) { /* NOLINT(bugprone-macro-parentheses) */ \
        Fields                                                                             \
    }

// clang-format off
RECORD(VerifyInitBody, FIELD(deviceHash) FIELD(sessionID))
RECORD(AuthBody, FIELD(deviceHash) FIELD(token))
RECORD(GuestAuthBody, FIELD(deviceHash))
RECORD(GetParamBody, FIELD(deviceHash) FIELD(sessionID) FIELD(key))
RECORD(ChangeParamBody, FIELD(deviceHash) FIELD(sessionID) FIELD(key) FIELD(amount))
RECORD(PromocodeBody, FIELD(deviceHash) FIELD(sessionID) FIELD(promocode))
RECORD(PackagesGetBody, FIELD(deviceHash) FIELD(sessionID) FIELD(currency))
RECORD(PaymentRusBody, FIELD(sessionID) FIELD(deviceHash) FIELD(packageID) FIELD(currency))

RECORD(SessionInfo, FIELD(id))
RECORD(VerifyAuthData, FIELD(session))
RECORD(PlayerInfo, REQUIRED(LVL_HEALTH) REQUIRED(LVL_DAMAGE) REQUIRED(LVL_GAME) REQUIRED(CURRENT_EXP) REQUIRED(MONEY)
                   REQUIRED(HAVE_GUN) REQUIRED(HAVE_SKIN) FIELD(isGuest) FIELD(isHavePass))
RECORD(InitData, REQUIRED(player))
RECORD(GetParamData, FIELD(key) REQUIRED(value))
RECORD(ChangeParamData, FIELD(key) FIELD(old_value) REQUIRED(new_value))
RECORD(PromocodeRewards, REQUIRED(money))
RECORD(PromocodeTrueData, REQUIRED(rewards))
RECORD(PackagesGetData, FIELD(id) FIELD(sum) FIELD(discount_sum) FIELD(chips) FIELD(bonus) FIELD(sign))
RECORD(PaymentRusData, FIELD(href) FIELD(hash))
RECORD(PaymentCheckResponse, FIELD(result))
RECORD(PromocodeFalseResponse, FIELD(result) visit.Attempt("data", record.data);)
RECORD(AutoUpdateResponse, FIELD(huawei_version) FIELD(googleplay_version) FIELD(appstore_version)
                           FIELD(huawei_download_url) FIELD(googleplay_download_url) FIELD(appstore_download_url))
// clang-format on

template <class Visitor, class Data>
void Describe(Visitor& visit, Response<Data>& record) {
    visit("result", record.result);
    // `result` is read first because it decides this: a refusal needs no `data`, and whatever it
    // carries there is ignored.
    if (record.result) visit.Require("data", record.data);
}

struct Writer {
    nlohmann::ordered_json& object;

    template <class Field>
    void operator()(const char* name, const Field& field) {
        // The ordered object keeps insertion order, so the text lists members in the order of the
        // RECORD line.
        object[name] = field;
    }
};

template <class Number>
bool Fits(const Json& json) {
    // A double holds the limits of both int and float exactly, so 2147483647 fits an int and
    // 2147483648 does not. `lowest` is needed because `min` of a float is its smallest positive
    // value.
    const auto value = json.get<double>();
    return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

/// Reads the members of one object; `readable` turns false at the first fault. A null member counts as missing.
struct Reader {
    const Json& object;
    // An array, a plain value or a failed parse starts out unreadable. Describe may still visit
    // it, as `find` on something other than an object returns `end`.
    bool readable = object.is_object();

    template <class Field>
    void operator()(const char* name, Field& field) {
        // An absent member is fine, but one that is present with the wrong type is a fault.
        if (Member(name)) Require(name, field);
    }

    template <class Field>
    void Require(const char* name, Field& field) {
        // The flag is never set back to true, so one fault outlasts the good fields that follow.
        if (!Attempt(name, field)) readable = false;
    }

    template <class Field>
    bool Attempt(const char* name, Field& field) {
        // Reports failure without touching `readable`. The promocode refusal relies on this: its
        // `data` may have another shape and the reply still counts.
        const Json* member = Member(name);
        return member && Read(*member, field);
    }

    const Json* Member(const char* name) const {
        const auto member = object.find(name);
        return member == object.end() || member->is_null() ? nullptr : &*member;
    }

    template <class Field>
    static bool TakeIf(bool suitable, const Json& json, Field& field) {
        // The type is checked beforehand because `get_to` throws on some mismatches and converts
        // others silently, such as 1.5 or true to an int.
        if (suitable) json.get_to(field);
        return suitable;
    }

    static bool Read(const Json& json, bool& field) { return TakeIf(json.is_boolean(), json, field); }
    static bool Read(const Json& json, std::string& field) { return TakeIf(json.is_string(), json, field); }
    static bool Read(const Json& json, float& field) {
        return TakeIf(json.is_number() && Fits<float>(json), json, field);
    }
    static bool Read(const Json& json, int& field) {
        // A number written with a fraction is refused even when whole: 5 is taken, 5.0 is not.
        return TakeIf(json.is_number_integer() && Fits<int>(json), json, field);
    }

    template <class Item>
    static bool Read(const Json& json, std::vector<Item>& list) {
        // Each item is appended first and then filled in place. Reading stops at the first bad
        // item and leaves a partial list, so the result has to be checked; an empty array
        // succeeds.
        return json.is_array() &&
               std::all_of(json.begin(), json.end(), [&](const Json& item) { return Read(item, list.emplace_back()); });
    }

    template <class Record>
    static bool Read(const Json& json, Record& record) {
        // A nested record gets its own reader, and its verdict reaches the outer one through the
        // return value.
        Reader reader{json};
        Describe(reader, record);
        return reader.readable;
    }
};

}  // namespace

template <class Body>
std::string WriteBody(const Body& body) {
    nlohmann::ordered_json object;
    Writer writer{object};
    // Describe takes a mutable record because reading shares it, so a const body has to be copied.
    Body copy = body;
    Describe(writer, copy);
    // Compact output on one line. Invalid UTF-8, for example in typed text, is replaced by U+FFFD,
    // where the default handler would throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Reply>
std::optional<Reply> ReadReply(std::string_view text) {
    Reply reply;
    // With exceptions off, malformed or empty text parses to a discarded value, which is not an
    // object and so is refused like any unreadable reply.
    if (!Reader::Read(Json::parse(text, nullptr, false), reply)) return std::nullopt;
    return reply;
}

std::optional<int> ReadInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "-5" is read, while "12a", " 12", "+12" and values beyond
    // an int are refused.
    if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
    return value;
}

// The templates are defined in this source, so other sources can link only against the types
// instantiated here. A new body needs a RECORD line above and a line in this list.
template std::string WriteBody(const VerifyInitBody&);
template std::string WriteBody(const AuthBody&);
template std::string WriteBody(const GuestAuthBody&);
template std::string WriteBody(const GetParamBody&);
template std::string WriteBody(const ChangeParamBody&);
template std::string WriteBody(const PromocodeBody&);
template std::string WriteBody(const PackagesGetBody&);
template std::string WriteBody(const PaymentRusBody&);

// The same holds for replies, whose `data` type needs its own RECORD line as well.
template std::optional<VerifyAuthResponse> ReadReply(std::string_view);
template std::optional<InitResponse> ReadReply(std::string_view);
template std::optional<GetParamResponse> ReadReply(std::string_view);
template std::optional<ChangeParamResponse> ReadReply(std::string_view);
template std::optional<PromocodeTrueResponse> ReadReply(std::string_view);
template std::optional<PromocodeFalseResponse> ReadReply(std::string_view);
template std::optional<PackagesGetResponse> ReadReply(std::string_view);
template std::optional<PaymentRusResponse> ReadReply(std::string_view);
template std::optional<PaymentCheckResponse> ReadReply(std::string_view);
template std::optional<AutoUpdateResponse> ReadReply(std::string_view);

}  // namespace Wavebreak

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The backend's wire records. JSON members carry the fields' names, in the fields' order.
namespace Wavebreak {

struct VerifyInitBody {
    std::string deviceHash, sessionID;
};

struct AuthBody {
    std::string deviceHash, token;
};

struct GuestAuthBody {
    std::string deviceHash;
};

struct GetParamBody {
    std::string deviceHash, sessionID, key;
};

struct ChangeParamBody {
    std::string deviceHash, sessionID, key;
    int amount = 0;
};

struct PromocodeBody {
    std::string deviceHash, sessionID, promocode;
};

struct PackagesGetBody {
    std::string deviceHash, sessionID, currency;
};

struct PaymentRusBody {
    std::string sessionID, deviceHash;
    int packageID = 0;
    std::string currency;
};

struct SessionInfo {
    std::string id;
};

struct VerifyAuthData {
    SessionInfo session;
};

struct PlayerInfo {
    int LVL_HEALTH = 0, LVL_DAMAGE = 0, LVL_GAME = 0, CURRENT_EXP = 0, MONEY = 0;
    std::string HAVE_GUN, HAVE_SKIN;
    bool isGuest = false, isHavePass = false;
};

struct InitData {
    PlayerInfo player;
};

struct GetParamData {
    std::string key, value;
};

struct ChangeParamData {
    std::string key, old_value, new_value;
};

struct PromocodeRewards {
    int money = 0;
};

struct PromocodeTrueData {
    PromocodeRewards rewards;
};

struct PackagesGetData {
    int id = 0;
    float sum = 0;           ///< Full price.
    float discount_sum = 0;  ///< Price to pay.
    int chips = 0;
    int bonus = 0;     ///< Extra chips.
    std::string sign;  ///< Currency sign, shown after a price.
};

struct PaymentRusData {
    std::string href, hash;
};

/// `data` is read only when `result` is true.
template <class Data>
struct Response {
    bool result = false;
    Data data{};
};

using VerifyAuthResponse = Response<VerifyAuthData>;
using InitResponse = Response<InitData>;
using GetParamResponse = Response<GetParamData>;
using ChangeParamResponse = Response<ChangeParamData>;
using PromocodeTrueResponse = Response<PromocodeTrueData>;
using PackagesGetResponse = Response<std::vector<PackagesGetData>>;
using PaymentRusResponse = Response<PaymentRusData>;

struct PromocodeFalseResponse {
    bool result = false;
    std::string data;  ///< The translation key of the reason; empty when the reply's `data` is no text.
};

struct PaymentCheckResponse {
    bool result = false;
};

struct AutoUpdateResponse {
    std::string huawei_version, googleplay_version, appstore_version;
    std::string huawei_download_url, googleplay_download_url, appstore_download_url;
};

/// Defined for every body above.
template <class Body>
std::string WriteBody(const Body& body);

/// Defined for every response above. Unknown members are ignored and missing ones keep their default, except that
/// a reply is unreadable (empty) when it is no JSON object, has a member of the wrong type, or lacks a profile value.
template <class Reply>
std::optional<Reply> ReadReply(std::string_view text);

/// A decimal integer sent as text, with nothing around it; nothing when it is none or does not fit an int.
std::optional<int> ReadInteger(std::string_view text);

}  // namespace Wavebreak

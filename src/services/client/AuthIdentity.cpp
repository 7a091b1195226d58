/*
 * Keeps the session identifier and the device hash in the preference store, under the two keys
 * that Auth declares.
 */
#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

#include "platform/Device.h"
#include "services/client/Auth.h"
#include "services/profile/PreferenceStore.h"

namespace Wavebreak {

std::string Auth::SessionId() {
    return Preferences().GetString(SESSION_ID);
}

void Auth::SetSessionId(const std::string& value) {
    Preferences().SetString(SESSION_ID, value);
}

std::string Auth::DeviceHash() {
    return Preferences().GetString(DEVICE_HASH);
}

std::string Auth::GetDeviceHash() {
    const std::string& identifier = Device::current.uniqueIdentifier;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(identifier.data(), identifier.size(), digest.data(), &length, EVP_md5(), nullptr);
    // Only the first `length` bytes are digest, as the buffer fits the largest one. The format
    // applies to each byte, so 10 gives "0a" and no digit is lost.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + length, ""));
}

void Auth::FillIdentity() {
    // Existing entries are kept, so a stored session survives restarts and the device hash stays
    // the same even if the identifier changes later.
    if (!Preferences().HasKey(SESSION_ID)) SetSessionId("");
    if (!Preferences().HasKey(DEVICE_HASH)) Preferences().SetString(DEVICE_HASH, GetDeviceHash());
}

}  // namespace Wavebreak

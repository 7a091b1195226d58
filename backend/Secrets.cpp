/*
 * Makes, checks and stores secrets in one textual form. RandomSecret and Digest fill the same
 * 32-byte array and share ToHex, while LoadOrCreateToken reads a token, checks its form and
 * otherwise generates and writes a new one.
 */
#include "backend/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <fstream>
#include <stdexcept>

namespace Wavebreak::Backend {
namespace {

using Bytes = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string ToHex(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string RandomSecret() {
    Bytes bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the system has no random source");
    return ToHex(bytes);
}

std::string Digest(std::string_view text) {
    Bytes bytes;
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), bytes.data());
    return ToHex(bytes);
}

bool SameSecret(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads a.size() bytes from both, so the lengths must match before it runs.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

bool IsWellFormedSecret(std::string_view text) {
    return text.size() == 2 * sizeof(Bytes) && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

void TouchPrivateFile(const std::filesystem::path& file) {
    using std::filesystem::perms;
    if (!std::ofstream(file, std::ios::app)) throw std::runtime_error("cannot write " + file.string());
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
}

std::string LoadOrCreateToken(const std::filesystem::path& file) {
    std::string token;
    // Extraction stops at white space, so the newline written below is not part of the token. A
    // missing file leaves it empty, which fails the check.
    if (std::ifstream(file) >> token && IsWellFormedSecret(token)) return token;

    token = RandomSecret();
    // The permissions are narrowed before the new token goes in, so it is never written to a file
    // with the umask's wider ones.
    TouchPrivateFile(file);
    // The flush in std::endl makes a full disk show in the stream's state here, not unnoticed when
    // the temporary closes.
    if (!(std::ofstream(file) << token << std::endl)) throw std::runtime_error("cannot write " + file.string());
    return token;
}

}  // namespace Wavebreak::Backend

/*
 * Makes short hex digests with SHA-256 and draws random bytes from OpenSSL.
 */
#include "platform/digest.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {

std::string Digest(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), hash.data());
    // Only the first 16 of the hash's 32 bytes are written, two digits each with leading zeros,
    // which gives 32 characters.
    return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + hash.size() / 2, ""));
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system gave no random bytes");
    }
    return bytes;
}

}  // namespace platform

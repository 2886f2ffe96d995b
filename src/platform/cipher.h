#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Rijndael with a 256-bit key and a 256-bit block, which AES libraries do not offer.
class Rijndael256 {
public:
    using Block = std::array<std::uint8_t, 32>;

    explicit Rijndael256(const Block& key);

    Block Encrypt(Block block) const;
    Block Decrypt(Block block) const;

private:
    static constexpr int rounds = 14;

    std::array<Block, rounds + 1> roundKeys{};
};

namespace EncryptStringSample::CryptoScript {

/// Base64 of a fresh salt, a fresh vector and the text in CBC mode with PKCS7 padding, under a key
/// made from the pass phrase by PBKDF2.
std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
/// Throws `std::runtime_error` for damaged text or another pass phrase.
std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);

}  // namespace EncryptStringSample::CryptoScript
}  // namespace platform

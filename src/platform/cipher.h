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

/// PBKDF2 with HMAC-SHA1: `size` bytes made from a pass phrase and a salt.
std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations,
                      std::size_t size);

/// What an account keeps in place of a password. A password is taken in its NFKC form, so that
/// every Unicode form of one text is the same password.
namespace PasswordHash {

enum class Match {
    None,
    Normalised,
    /// Only as typed: the hash was made before passwords were normalised, and wants making anew.
    AsTyped,
};

/// Base64 of a fresh salt and the key that the normalised password makes with it.
std::string Make(std::string_view password);
/// Whether and how `password` made `hash`, in a time that tells nothing of how near it came.
Match Matches(std::string_view password, std::string_view hash);

}  // namespace PasswordHash

namespace EncryptStringSample::CryptoScript {

/// Base64 of a fresh salt, a fresh vector and the text in CBC mode with PKCS7 padding, under a key
/// made from the pass phrase by PBKDF2.
std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
/// Throws `std::runtime_error` for damaged text or another pass phrase.
std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);

}  // namespace EncryptStringSample::CryptoScript
}  // namespace platform

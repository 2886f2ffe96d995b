/*
 * Enciphers text under a pass phrase and makes and checks password hashes, both on keys from
 * `DeriveKey`. Text is padded, chained block by block through `Rijndael256` and written as Base64
 * behind its salt and vector, which decryption reads back from the same places. The substitution
 * tables are computed at compile time from the field arithmetic in `Multiply`, which the mixing
 * and the round constants use too. Sizes and iteration counts are not stored in the output, so
 * changing one makes earlier output unreadable.
 */
#include "platform/cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "platform/digest.h"
#include "platform/unicode.h"

namespace platform {
namespace {

using Byte = std::uint8_t;
using Block = Rijndael256::Block;
using Word = std::array<Byte, 4>;
using Table = std::array<Byte, 256>;

// A block is eight columns of four bytes.
constexpr std::size_t blockSize = sizeof(Block);
constexpr std::size_t rows = 4;
constexpr std::size_t columns = blockSize / rows;
// How many columns each row turns; AES, with four columns, uses 0, 1, 2 and 3.
constexpr std::array<std::size_t, rows> rowShifts = {0, 1, 3, 4};
constexpr Word mixing = {2, 3, 1, 1};
constexpr Word unmixing = {14, 11, 13, 9};
constexpr int keyIterations = 1000;
// A password is guessed offline, one PBKDF2 per guess; this makes each guess cost some 30 ms.
constexpr int passwordIterations = 100000;
constexpr std::size_t passwordSaltSize = 16;
constexpr std::size_t passwordKeySize = 32;

/// The product in the cipher's field, modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte a, Byte b) {
    Byte product = 0;
    // Adds `a` for each set bit of `b`, doubling `a` between bits. A bit pushed out at the top is
    // folded back with 0x1b: 0x80 times 2 gives 0x1b.
    for (; b != 0; b >>= 1) {
        product ^= b & 1 ? a : 0;
        a = static_cast<Byte>(a << 1 ^ (a & 0x80 ? 0x1b : 0));
    }
    return product;
}

/// Each byte's inverse in the field, through an affine map. The powers of 3 visit every byte but 0.
constexpr Table substitution = [] {
    constexpr Byte inverseOfThree = 0xf6;
    constexpr Byte offset = 0x63;
    // Sets only entry 0, the byte without an inverse; the loop fills the other 255.
    Table table{offset};
    Byte power = 1;
    Byte inverse = 1;
    // `power` times `inverse` stays 1, as both are multiplied by factors that cancel. The first
    // pass gives entry 1 the value 0x1f ^ 0x63 = 0x7c.
    do {
        table[power] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^
                       std::rotl(inverse, 3) ^ std::rotl(inverse, 4) ^ offset;
        power = Multiply(power, 3);
        inverse = Multiply(inverse, inverseOfThree);
    } while (power != 1);
    return table;
}();

constexpr Table reverseSubstitution = [] {
    Table table{};
    for (std::size_t value = 0; value < table.size(); ++value) {
        table[substitution[value]] = static_cast<Byte>(value);
    }
    return table;
}();

Block Xor(Block a, const Block& b) {
    std::ranges::transform(a, b, a.begin(), std::bit_xor<Byte>());
    return a;
}

/// Substitutes every byte and turns each row left, or right when `backwards`.
Block SubstituteAndShift(const Block& block, bool backwards) {
    const Table& table = backwards ? reverseSubstitution : substitution;
    Block result{};
    for (std::size_t index = 0; index < blockSize; ++index) {
        // Row 2 shifts by 3, so byte 2 comes from byte 14. Backwards, byte 14 comes from (14 + 4 *
        // 5) % 32 = 2; adding `columns - shift` keeps the unsigned index from going below zero.
        const std::size_t shift = rowShifts[index % rows];
        result[index] =
            table[block[(index + rows * (backwards ? columns - shift : shift)) % blockSize]];
    }
    return result;
}

Block MixColumns(const Block& block, const Word& factors) {
    Block result{};
    for (std::size_t index = 0; index < blockSize; ++index) {
        const std::size_t top = index - index % rows;
        for (std::size_t step = 0; step < rows; ++step) {
            result[index] ^= Multiply(block[top + (index + step) % rows], factors[step]);
        }
    }
    return result;
}

// Each new column is the one before it XORed with the same column of the old key. `word` carries
// that column, starting from the old key's last one turned by a byte; columns 0 and 4 substitute
// it first, and only byte 0 takes the round constant.
Block NextRoundKey(const Block& key, Byte roundConstant) {
    Word word = {key[blockSize - 3], key[blockSize - 2], key[blockSize - 1], key[blockSize - 4]};
    Block next{};
    for (std::size_t index = 0; index < blockSize; ++index) {
        Byte& carried = word[index % rows];
        if (index / rows % (columns / 2) == 0) {
            carried = substitution[carried] ^ (index == 0 ? roundConstant : 0);
        }
        next[index] = carried ^= key[index];
    }
    return next;
}

Block BlockAt(std::string_view bytes, std::size_t offset) {
    Block block{};
    std::ranges::copy(bytes.substr(offset, blockSize), block.begin());
    return block;
}

const Byte* Bytes(std::string_view text) { return reinterpret_cast<const Byte*>(text.data()); }

/// `message` starts with the salt.
Rijndael256 CipherFor(std::string_view passPhrase, std::string_view message) {
    Block key{};
    std::ranges::copy(DeriveKey(passPhrase, message.substr(0, blockSize), keyIterations, blockSize),
                      key.begin());
    return Rijndael256(key);
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun: 48 bytes give 64. OpenSSL also writes a closing
    // zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<Byte*>(text.data()), Bytes(bytes),
                    static_cast<int>(bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(reinterpret_cast<Byte*>(bytes.data()), Bytes(text),
                                     static_cast<int>(text.size()));
    // OpenSSL counts padding as decoded bytes, so "QQ==" reports 3 where 1 is real. Its -1 for bad
    // text is less than any padding and throws below.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    if (size < padding) {
        throw std::runtime_error("The enciphered text is not Base64");
    }
    bytes.resize(size - padding);
    return bytes;
}

/// Whether `password` makes the key that follows the salt in `stored`.
bool MakesKey(std::string_view password, std::string_view stored) {
    // `stored` must hold the 48 bytes that `Matches` has checked for, since the comparison reads
    // the key at a fixed offset.
    const std::string key = DeriveKey(password, stored.substr(0, passwordSaltSize),
                                      passwordIterations, passwordKeySize);
    return CRYPTO_memcmp(key.data(), stored.data() + passwordSaltSize, passwordKeySize) == 0;
}

}  // namespace

Rijndael256::Rijndael256(const Block& key) : roundKeys{key} {
    Byte roundConstant = 1;
    for (int round = 1; round <= rounds; ++round) {
        roundKeys[round] = NextRoundKey(roundKeys[round - 1], roundConstant);
        // Doubling in the field gives 1, 2, 4 up to 128 for round 8, then 27 for round 9.
        roundConstant = Multiply(roundConstant, 2);
    }
}

Block Rijndael256::Encrypt(Block block) const {
    block = Xor(block, roundKeys[0]);
    for (int round = 1; round <= rounds; ++round) {
        block = SubstituteAndShift(block, false);
        // The last round is not mixed, which `Decrypt` mirrors by not unmixing in its first pass.
        block = Xor(round < rounds ? MixColumns(block, mixing) : block, roundKeys[round]);
    }
    return block;
}

Block Rijndael256::Decrypt(Block block) const {
    for (int round = rounds; round >= 1; --round) {
        block = Xor(block, roundKeys[round]);
        block = SubstituteAndShift(round < rounds ? MixColumns(block, unmixing) : block, true);
    }
    return Xor(block, roundKeys[0]);
}

std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations,
                      std::size_t size) {
    std::string key(size, '\0');
    PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), Bytes(salt),
                           static_cast<int>(salt.size()), iterations, static_cast<int>(size),
                           reinterpret_cast<Byte*>(key.data()));
    return key;
}

std::string PasswordHash::Make(std::string_view password) {
    const std::string salt = RandomBytes(passwordSaltSize);
    return ToBase64(
        salt + DeriveKey(Unicode::Compatible(password), salt, passwordIterations, passwordKeySize));
}

PasswordHash::Match PasswordHash::Matches(std::string_view password, std::string_view hash) {
    std::string stored;
    try {
        stored = FromBase64(hash);
    } catch (const std::runtime_error&) {
        return Match::None;
    }
    if (stored.size() != passwordSaltSize + passwordKeySize) {
        return Match::None;
    }
    const std::string normalised = Unicode::Compatible(password);
    // Tried first, so a password that normalising leaves alone costs one derivation and never
    // counts as `AsTyped`.
    if (MakesKey(normalised, stored)) {
        return Match::Normalised;
    }
    // A hash from before passwords were normalised was made from the password as it was typed.
    return normalised != password && MakesKey(password, stored) ? Match::AsTyped : Match::None;
}

std::string EncryptStringSample::CryptoScript::Encrypt(std::string_view plainText,
                                                       std::string_view passPhrase) {
    // From 1 to 32, each added byte holding the count: 5 bytes of text get 27, and a full 32 get
    // another whole block. `Decrypt` can thus always find a count in the last byte.
    const std::size_t padding = blockSize - plainText.size() % blockSize;
    const std::string padded = std::string(plainText).append(padding, static_cast<char>(padding));
    // The first 32 bytes are the salt, the next 32 the vector that stands in for a previous block.
    std::string message = RandomBytes(2 * blockSize);
    const Rijndael256 cipher = CipherFor(passPhrase, message);
    Block previous = BlockAt(message, blockSize);
    for (std::size_t offset = 0; offset < padded.size(); offset += blockSize) {
        previous = cipher.Encrypt(Xor(BlockAt(padded, offset), previous));
        message.append(previous.begin(), previous.end());
    }
    return ToBase64(message);
}

std::string EncryptStringSample::CryptoScript::Decrypt(std::string_view cipherText,
                                                       std::string_view passPhrase) {
    const std::string message = FromBase64(cipherText);
    // Salt, vector and at least one block: even empty text makes 96 bytes, as it is padded.
    if (message.size() < 3 * blockSize || message.size() % blockSize != 0) {
        throw std::runtime_error("The enciphered text is cut short");
    }
    const Rijndael256 cipher = CipherFor(passPhrase, message);
    std::string plain;
    for (std::size_t offset = 2 * blockSize; offset < message.size(); offset += blockSize) {
        const Block block =
            Xor(cipher.Decrypt(BlockAt(message, offset)), BlockAt(message, offset - blockSize));
        plain.append(block.begin(), block.end());
    }
    const std::size_t padding = static_cast<Byte>(plain.back());
    if (padding == 0 || padding > blockSize ||
        !plain.ends_with(std::string(padding, plain.back()))) {
        throw std::runtime_error("The enciphered text is damaged or has another pass phrase");
    }
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace platform

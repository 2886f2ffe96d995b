/*
 * Checks the block function against a fixed answer, then the text cipher built around it: what it
 * enciphers must come back, and damaged text must throw.
 */
#include "platform/cipher.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace platform;
using namespace platform::EncryptStringSample;

TEST(Cipher, TheBlockFunctionGivesTheKnownAnswer) {
    Rijndael256::Block key{};
    Rijndael256::Block plain{};
    for (std::size_t index = 0; index < key.size(); ++index) {
        key[index] = index;
        plain[index] = 0xff - index;
    }
    const Rijndael256 cipher(key);
    const auto enciphered = cipher.Encrypt(plain);
    EXPECT_EQ(fmt::format("{:02x}", fmt::join(enciphered, "")),
              "c12091eabd46e218174f86df7c2aa2055fab9283653e8e2038ec0c4ba47428f2");
    EXPECT_EQ(cipher.Decrypt(enciphered), plain);
}

TEST(Cipher, TextsComeBackAndDamageIsRefused) {
    // The lengths lie around the block of 32 bytes: empty, one short of it, exactly one, and more
    // than two.
    for (const std::size_t length : {0, 31, 32, 70}) {
        const std::string text(length, 'x');
        EXPECT_EQ(CryptoScript::Decrypt(CryptoScript::Encrypt(text, "ab.cde"), "ab.cde"), text);
    }
    const std::string file = CryptoScript::Encrypt("{}", "ab.cde");
    EXPECT_EQ(file.size(), 128u);
    EXPECT_NE(file, CryptoScript::Encrypt("{}", "ab.cde"));
    // The cut at 88 characters leaves 66 bytes, which is no whole number of blocks. The last text
    // has the full length, so its contents must give it away.
    for (const std::string& damaged : {std::string(), std::string("=="), std::string("no base 64!"),
                                       file.substr(0, 88), std::string(128, 'A')}) {
        EXPECT_THROW(CryptoScript::Decrypt(damaged, "ab.cde"), std::runtime_error) << damaged;
    }
}

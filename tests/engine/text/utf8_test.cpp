/*
 * Checks changing case, counting and cutting of UTF-8 text by whole characters.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

TEST(Utf8, ChangesCaseBeyondAscii) {
    EXPECT_EQ(Utf8::ToUpper("tiếng việt, привет, œș"), "TIẾNG VIỆT, ПРИВЕТ, ŒȘ");
    EXPECT_EQ(Utf8::ToLower("ÉCLAIR Я"), "éclair я");
    EXPECT_EQ(Utf8::ToUpper("a\xff"), "A\uFFFD");
    // Set last, because the lines above expect "i" to become a plain "I".
    Utf8::KeepDotOfCapitalI(true);
    EXPECT_EQ(Utf8::ToUpper("yeni ışık"), "YENİ IŞIK");
}

TEST(Utf8, NeverCutsInsideACharacter) {
    const std::string_view text = "aé語🚀z";
    EXPECT_EQ(Utf8::Length(text), 5);
    EXPECT_EQ(Utf8::Prefix(text, 3), "aé語");
    EXPECT_EQ(Utf8::At(text, 3), "🚀");
    EXPECT_EQ(Utf8::At(text, 5), "");

    // The rocket takes two UTF-16 units, the fourth and fifth, so a limit of 4 leaves it out
    // whole.
    EXPECT_EQ(Utf8::CutUtf16(text, 4), "aé語");
    EXPECT_EQ(Utf8::CutUtf16(text, 5), "aé語🚀");
    EXPECT_EQ(Utf8::CutUtf16(text, 0), "");
}

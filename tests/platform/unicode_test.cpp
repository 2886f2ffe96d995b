/*
 * Checks the two forms in which texts are compared: Compatible joins accents and replaces
 * look-alike characters, and Caseless also folds case.
 */
#include "platform/unicode.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Unicode, TextsThatReadAlikeTakeOneForm) {
    struct Case {
        std::string text;
        std::string compatible;
        std::string caseless;
    };
    // The text with a zero byte gives its length, since a plain literal would end there. Broken
    // text stays whole, even its good part: in the last case the accent is not joined to the E.
    const Case cases[] = {
        {"", "", ""},
        {"ann@example.org", "ann@example.org", "ann@example.org"},
        {"ANN@Example.org", "ANN@Example.org", "ann@example.org"},
        {"e\u0301", "\u00e9", "\u00e9"},
        {"E\u0301", "\u00c9", "\u00e9"},
        {"stra\u00dfe", "stra\u00dfe", "strasse"},
        {"\ufb01", "fi", "fi"},
        {"\uff11\uff12", "12", "12"},
        {std::string("a\0B", 3), std::string("a\0B", 3), std::string("a\0b", 3)},
        // Not UTF-8: cut short, overlong, a surrogate, a stray byte. Each comes back as it is.
        {"A\xc3", "A\xc3", "A\xc3"},
        {"A\xc0\xaf", "A\xc0\xaf", "A\xc0\xaf"},
        {"A\xed\xa0\x80", "A\xed\xa0\x80", "A\xed\xa0\x80"},
        {"E\u0301\xff", "E\u0301\xff", "E\u0301\xff"},
    };
    for (const auto& [text, compatible, caseless] : cases) {
        EXPECT_EQ(Unicode::Compatible(text), compatible) << text;
        EXPECT_EQ(Unicode::Caseless(text), caseless) << text;
    }
}

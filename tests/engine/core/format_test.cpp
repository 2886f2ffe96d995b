/*
 * Checks how single numbers turn into text under a format, and how patterns put arguments in their
 * places. Rounding comes before grouping and the sign: 999.6 under N0 gives 1,000, and -0.2 gives
 * 0 without a minus.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

TEST(Format, Numbers) {
    // A bare % multiplies by 100, so 0.25 gives 25%, while a quoted one is plain text, so 1250
    // gives 1,250%.
    const struct {
        FormatArg value;
        const char* format;
        const char* text;
    } cases[] = {
        {30.000002f, "", "30"},
        {0.15f, "", "0.15"},
        {-0.f, "", "0"},
        {1234567, "N0", "1,234,567"},
        {-123456, "N0", "-123,456"},
        {0, "N0", "0"},
        {999.6f, "N0", "1,000"},
        {-0.2f, "N0", "0"},
        {1234.5, "C", "$1,234.50"},
        {1234, "000,000,000", "000,001,234"},
        {7, "D2", "07"},
        {0, "D", "0"},
        {12, "D04", "0012"},
        {12, "X2", "0C"},
        {2.f, "0.#", "2"},
        {2.46f, "0.#", "2.5"},
        {100, "0.0", "100.0"},
        {0.04f, "0.0", "0.0"},
        {59.7f, "0.", "60"},
        {1250.f, "#,###'%'", "1,250%"},
        {0.25f, "0%", "25%"},
        {INT64_MIN, "D", "-9223372036854775808"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(ToText(value, format), text);
}

// Doubled braces give single ones, and a placeholder without a matching argument stays as written.
TEST(Format, Patterns) {
    EXPECT_EQ(Format("{1} of {0:N0}, {1}", 12000, std::string("all")), "all of 12,000, all");
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format("{0} {3} {x} {", 1), "1 {3} {x} {");
    EXPECT_EQ(Format("plain"), "plain");
}

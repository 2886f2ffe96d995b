/*
 * Checks how markup is parsed into characters and styled spans, and which texts are left as they
 * are. The 40 passed to Parse is the base size that absolute sizes are measured against.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

TEST(RichText, TagsNestAndNeedNotBeClosed) {
    const RichText text = RichText::Parse(
        "<color=yellow>a<color=#00FF00><size=20>b</color>c</size><size=150%><b>d", 40);

    using Style = RichText::Style;
    // Size 20 against a base of 40 gives 0.5. Closing the colour inside the size brings back
    // yellow but keeps the 0.5, so the two kinds of tag nest independently.
    const std::vector<Style> expected{{Colors::yellow},
                                      {Colors::green, 0.5f},
                                      {Colors::yellow, 0.5f},
                                      {Colors::yellow, 1.5f, true}};
    std::vector<Style> styles;
    styles.reserve(text.spans.size());
    for (const RichText::Span& span : text.spans) styles.push_back(span.style);
    EXPECT_EQ(text.characters, "abcd");
    EXPECT_EQ(styles, expected);
}

TEST(RichText, WhatIsNotATagIsShown) {
    // Unknown colours, unusable sizes and unfinished tags stay visible as typed, while stray
    // closing tags vanish.
    const std::pair<const char*, const char*> cases[] = {
        {"10 > 12", "10 > 12"},
        {"a < <i>b</i>", "a < b"},
        {"</color></b>stray", "stray"},
        {"<size=35></size>", ""},
        {"<color=nonsense>x", "<color=nonsense>x"},
        {"<size=0><size=1e30><size=nan>", "<size=0><size=1e30><size=nan>"},
        {"cut <color=red", "cut <color=red"},
        {"<sprite name=\"gold_icon\"><space=0.5em>50", "50"},
    };
    for (const auto& [markup, words] : cases) EXPECT_EQ(RichText::Parse(markup, 40).Words(), words);
    EXPECT_EQ(RichText::Plain("<size=900>me").Words(), "<size=900>me");
}

TEST(RichText, UpperCaseLeavesTagsWorking) {
    // "<y>" is no tag, so it changes case like any other text.
    EXPECT_EQ(RichText::ToUpper("né <sprite name=gold_icon><color=red>x</color> <y>"),
              "NÉ <sprite name=gold_icon><color=red>X</color> <Y>");
}

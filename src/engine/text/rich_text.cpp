/*
 * Turns markup into one run of characters and a list of spans that carry their style, and also
 * changes markup to upper case or gives back its bare words. `Scan` cuts the markup into words and
 * tags, `ReadTag` decides what counts as a tag, and `Builder` keeps the styles now open and stamps
 * them on each span it adds. What is not recognised as a tag stays in the text as it was written.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace {

// Lines break around it as around a letter, so an icon stays with its price; and it takes the
// direction of its neighbours.
constexpr std::string_view insetStandIn = "*";
constexpr float largestLength = 100;  // in font sizes

struct Tag {
    enum class Kind { Color, Size, Bold, Italic, Space, Sprite };

    Kind kind;
    bool closes = false;
    Color color;
    float length = 0;  // in font sizes
    std::string_view sprite;
};

std::string_view Unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

// A bare number is in pixels and is divided by the font size: at 40, "20", "50%" and "0.5em" all
// give 0.5. Any other unit gives nothing.
std::optional<float> ReadLength(std::string_view text, float fontSize) {
    float number = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view unit(rest, text.data() + text.size());
    if (error != std::errc() || !(unit.empty() || unit == "%" || unit == "em")) return {};

    const float length = number / (unit.empty() ? fontSize : (unit == "%" ? 100 : 1));
    // The comparison also fails for "nan", which `from_chars` accepts as a number.
    return std::abs(length) <= largestLength ? std::optional(length) : std::nullopt;
}

/// Pure red and green are hard to read on dark panels, so in text these names mean lighter ones.
std::optional<Color> ReadColor(std::string_view text) {
    if (text == "red") return Color::Rgb(0xff5252);
    if (text == "green") return Color::Rgb(0x6cf060);
    return Color::Parse(text);
}

/// `inside` is what stands between the angle brackets.
std::optional<Tag> ReadTag(std::string_view inside, float fontSize) {
    using enum Tag::Kind;
    // Names are compared exactly, so a capital or an extra space leaves the tag as text.
    if (inside == "b" || inside == "/b") return Tag{Bold, inside[0] == '/'};
    if (inside == "i" || inside == "/i") return Tag{Italic, inside[0] == '/'};
    if (inside == "/color") return Tag{Color, true};
    if (inside == "/size") return Tag{Size, true};

    const size_t equals = inside.find('=');
    if (equals == inside.npos) return {};
    const std::string_view name = inside.substr(0, equals);
    const std::string_view value = Unquoted(inside.substr(equals + 1));

    if (name == "sprite name" && !value.empty()) return Tag{.kind = Sprite, .sprite = value};
    if (name == "color") {
        // A colour that cannot be read falls through to the end, since no length goes by this
        // name.
        if (const auto color = ReadColor(value)) return Tag{.kind = Color, .color = *color};
    }
    if (const auto length = ReadLength(value, fontSize)) {
        if (name == "space") return Tag{.kind = Space, .length = *length};
        // A size must be positive, while a space may be negative and then draws its neighbours
        // together.
        if (name == "size" && *length > 0) return Tag{.kind = Size, .length = *length};
    }
    return {};
}

/// Hands over the pieces of `markup` in order: `onWords(text)` and `onTag(tag, its source)`.
void Scan(std::string_view markup, float fontSize, auto onWords, auto onTag) {
    size_t wordsBegin = 0;
    for (size_t open = markup.find('<'); open != markup.npos; open = markup.find('<', open + 1)) {
        const size_t close = markup.find_first_of("<>", open + 1);
        // Another '<' before any '>' gives up on the first one, and the search goes on from there:
        // in "1 < 2 <b>" only the last bracket opens a tag.
        if (close == markup.npos || markup[close] != '>') continue;
        const auto tag = ReadTag(markup.substr(open + 1, close - open - 1), fontSize);
        // `wordsBegin` stays where it is, so the rejected tag is handed over with the words round
        // it.
        if (!tag) continue;

        onWords(markup.substr(wordsBegin, open - wordsBegin));
        wordsBegin = close + 1;
        onTag(*tag, markup.substr(open, wordsBegin - open));
    }
    onWords(markup.substr(wordsBegin));
}

class Builder {
public:
    void AddWords(std::string_view words) { Add(words, {}); }

    void Apply(const Tag& tag) {
        using enum Tag::Kind;
        switch (tag.kind) {
            case Color: return Nest(colors, tag.closes, tag.color);
            // The innermost size replaces the outer one instead of multiplying it: 50% inside 200%
            // gives 0.5, not 1.
            case Size: return Nest(scales, tag.closes, tag.length);
            case Bold: return Nest(bolds, tag.closes, true);
            case Italic: return Nest(italics, tag.closes, true);
            case Space: return Add(insetStandIn, {.gap = tag.length});
            // Copied, because the tag only views the markup, which the finished text may outlive.
            case Sprite: return Add(insetStandIn, {.sprite = std::string(tag.sprite)});
        }
    }

    RichText text;

private:
    // `type_identity_t` keeps `value` out of the deduction, so a plain `Color` can go on a stack
    // of optional ones.
    template <class T>
    static void Nest(std::vector<T>& stack, bool closes, std::type_identity_t<T> value) {
        if (!closes) {
            stack.push_back(value);
        } else if (stack.size() > 1) {
            stack.pop_back();
        }
    }

    void Add(std::string_view characters, RichText::Span span) {
        if (characters.empty()) return;
        text.characters += characters;
        // Ends are byte offsets, and a span begins where the one before it ended, so spans must be
        // added in order and without gaps.
        span.end = text.characters.size();
        span.style = {colors.back(), scales.back(), bolds.back(), italics.back()};
        text.spans.push_back(std::move(span));
    }

    // The bottom of each stack is the label's own look.
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<float> scales{1};
    std::vector<bool> bolds{false};
    std::vector<bool> italics{false};
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float fontSize) {
    Builder builder;
    Scan(
        Utf8::MakeValid(markup), fontSize, [&](std::string_view words) { builder.AddWords(words); },
        [&](const Tag& tag, std::string_view) { builder.Apply(tag); });
    // A member is not moved out of a local on return unless told to, and would be copied.
    return std::move(builder.text);
}

// Makes a single span in the label's own look, or none for empty text.
RichText RichText::Plain(std::string_view text) {
    Builder builder;
    builder.AddWords(Utf8::MakeValid(text));
    return std::move(builder.text);
}

std::string RichText::ToUpper(std::string_view markup) {
    // Decides only whether a length without a unit is within the limit; the tags themselves are
    // copied as written, since their names must keep their case.
    constexpr float anyFontSize = 40;
    std::string upper;
    Scan(
        markup, anyFontSize, [&](std::string_view words) { upper += Utf8::ToUpper(words); },
        [&](const Tag&, std::string_view source) { upper += source; });
    return upper;
}

std::string RichText::Words() const {
    std::string words;
    size_t begin = 0;
    for (const Span& span : spans) {
        if (!span.IsInset()) words.append(characters, begin, span.end - begin);
        begin = span.end;
    }
    return words;
}

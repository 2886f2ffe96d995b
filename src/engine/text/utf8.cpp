/*
 * Measures, cuts and converts UTF-8 text. Lengths and cuts walk over the bytes and add up a weight
 * for each, so characters and UTF-16 units differ only in the weight function; GLib does the
 * conversions.
 */
#include "engine/text/utf8.h"

#include <glib.h>

namespace Utf8 {
namespace {

int CharactersBegunBy(unsigned char byte) { return (byte & 0xc0) != 0x80; }
// Four-byte sequences start at 0xf0 and lie beyond U+FFFF, where UTF-16 needs a pair.
int UnitsBegunBy(unsigned char byte) { return byte >= 0xf0 ? 2 : CharactersBegunBy(byte); }

using Weight = int (*)(unsigned char);

int Sum(std::string_view text, Weight weight) {
    int sum = 0;
    for (const char byte : text) sum += weight(byte);
    return sum;
}

std::string_view Cut(std::string_view text, int limit, Weight weight) {
    for (size_t end = 0; end < text.size(); ++end) {
        limit -= weight(text[end]);
        // Continuation bytes weigh 0, so the limit is crossed at a character's first byte: "aé"
        // cut to 1 leaves "a".
        if (limit < 0) return text.substr(0, end);
    }
    return text;
}

bool keepsDotOfCapitalI = false;

std::string Convert(std::string_view text, gchar* (*convert)(const gchar*, gssize)) {
    // The data of an empty view may be null.
    if (text.empty()) return {};
    gchar* converted = convert(text.data(), static_cast<gssize>(text.size()));
    std::string result = converted;
    g_free(converted);
    return result;
}

}  // namespace

std::string MakeValid(std::string_view text) { return Convert(text, g_utf8_make_valid); }

void KeepDotOfCapitalI(bool value) { keepsDotOfCapitalI = value; }

std::string ToUpper(std::string_view text) {
    std::string valid = MakeValid(text);
    // İ contains no byte equal to i, so the loop ends.
    while (keepsDotOfCapitalI && valid.find('i') != valid.npos) {
        valid.replace(valid.find('i'), 1, "İ");
    }
    return Convert(valid, g_utf8_strup);
}

std::string ToLower(std::string_view text) { return Convert(MakeValid(text), g_utf8_strdown); }

int Length(std::string_view text) { return Sum(text, CharactersBegunBy); }

std::string_view Prefix(std::string_view text, int count) {
    return Cut(text, count, CharactersBegunBy);
}

std::string_view At(std::string_view text, int index) {
    return Prefix(text.substr(Prefix(text, index).size()), 1);
}

std::string_view CutUtf16(std::string_view text, int units) {
    return Cut(text, units, UnitsBegunBy);
}

}  // namespace Utf8

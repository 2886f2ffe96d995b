#include "platform/unicode.h"

#include <unicode/normalizer2.h>
#include <unicode/ustring.h>

#include <limits>
#include <optional>

namespace platform::Unicode {
namespace {

using Form = const icu::Normalizer2* (*)(UErrorCode&);

/// The text in UTF-16, unless it holds a sequence that is not UTF-8 (ICU would quietly replace
/// it, and two different texts would then match).
std::optional<icu::UnicodeString> Decode(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        return std::nullopt;
    }
    // UTF-16 never takes more units than UTF-8 takes bytes.
    const auto size = static_cast<int32_t>(text.size());
    icu::UnicodeString decoded;
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(decoded.getBuffer(size), size, &length, text.data(), size, &status);
    decoded.releaseBuffer(U_SUCCESS(status) ? length : 0);
    return U_SUCCESS(status) ? std::optional(decoded) : std::nullopt;
}

std::string InForm(std::string_view text, Form form) {
    const std::optional<icu::UnicodeString> decoded = Decode(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = form(status);
    if (!decoded || U_FAILURE(status)) {
        return std::string(text);
    }
    const icu::UnicodeString normalized = normalizer->normalize(*decoded, status);
    std::string encoded;
    return U_SUCCESS(status) ? normalized.toUTF8String(encoded) : std::string(text);
}

}  // namespace

std::string Compatible(std::string_view text) {
    return InForm(text, icu::Normalizer2::getNFKCInstance);
}

std::string Caseless(std::string_view text) {
    return InForm(text, icu::Normalizer2::getNFKCCasefoldInstance);
}

}  // namespace platform::Unicode

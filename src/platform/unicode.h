#pragma once

#include <string>
#include <string_view>

/// The one form of texts that a person would call the same. A text that is not UTF-8 has no such
/// form and comes back as it is.
namespace platform::Unicode {

/// NFKC: an accented letter typed as one code point or as a letter and its combining mark, a
/// ligature and its letters, a full-width digit and the digit all take one form.
std::string Compatible(std::string_view text);
/// NFKC with full case folding (NFKC_Casefold), for comparing what must match whatever its case:
/// `ANN`, `Ann` and `ann` become one, and so do `STRASSE` and `straße`. It is only ever compared,
/// never shown or stored.
std::string Caseless(std::string_view text);

}  // namespace platform::Unicode

#pragma once

#include <string>
#include <string_view>

/// Every text of the game is UTF-8. A "character" here is a code point; no cut splits one.
namespace Utf8 {

/// Replaces broken sequences, which only text from outside can hold.
std::string MakeValid(std::string_view text);

/// Makes `ToUpper` turn i into İ, as Turkish does.
void KeepDotOfCapitalI(bool value);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

int Length(std::string_view text);
/// The first `count` characters.
std::string_view Prefix(std::string_view text, int count);
/// The bytes of character `index`; empty past the end.
std::string_view At(std::string_view text, int index);

/// The longest beginning of at most `units` UTF-16 units. Online services state their limits in
/// those units, of which an emoji takes two.
std::string_view CutUtf16(std::string_view text, int units);

}  // namespace Utf8

#pragma once

#include <string>

namespace Fonts {

/// A tag such as "ja" or "zh-cn". It picks the regional forms of Han characters in text
/// shaped from now on.
void SetLanguage(const std::string& tag);
/// Finds and opens the faces of one more script that players may write in, as the language tag
/// picks them: the dearest part by far of the first text in a script, tens of milliseconds.
/// False once every script is open.
bool OpenNextScript();

}  // namespace Fonts

#pragma once

#include <string>

namespace Fonts {

/// A tag such as "ja" or "zh-cn". It picks the regional forms of Han characters in text
/// shaped from now on.
void SetLanguage(const std::string& tag);

}  // namespace Fonts

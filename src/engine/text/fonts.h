#pragma once

#include <string>

namespace Fonts {

/// A tag such as "ja" or "zh-cn". It picks the regional forms of Han characters in text
/// shaped from now on.
void SetLanguage(const std::string& tag);
/// Starts loading, on a thread of its own, what the first text in any script needs and every
/// thread shares: the system's list of fonts, and what Thai line breaking reads. The first text
/// waits for it if it comes sooner. Once a launch.
void LoadAhead();
/// Finds and opens the faces of one more script that players may write in, as the language tag
/// picks them: the dearest part by far of the first text in a script once `LoadAhead` is done,
/// 3 to 7 ms. False, and nothing done, once every script is open.
bool OpenNextScript();

}  // namespace Fonts

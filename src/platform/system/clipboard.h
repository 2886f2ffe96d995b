#pragma once

#include <functional>
#include <string>

/// The desktop's clipboard once a window has connected it; until then one of our own.
namespace platform::Clipboard {

std::string Text();
void SetText(const std::string& text);

void Connect(std::function<std::string()> read, std::function<void(const std::string&)> write);

}  // namespace platform::Clipboard

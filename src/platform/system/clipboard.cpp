/*
 * Routes clipboard text through two replaceable functions, which share a string in memory until
 * Connect swaps both.
 */
#include "platform/system/clipboard.h"

namespace platform::Clipboard {
namespace {

std::string ownText;
std::function<std::string()> reader = [] { return ownText; };
std::function<void(const std::string&)> writer = [](const std::string& text) { ownText = text; };

}  // namespace

std::string Text() { return reader(); }

void SetText(const std::string& text) { writer(text); }

// Text set earlier stays in `ownText` and is not passed on.
void Connect(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    reader = std::move(read);
    writer = std::move(write);
}

}  // namespace platform::Clipboard

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::Links {

/// Hands a web or mail link to the desktop, and refuses any other.
void Open(const std::string& url);
/// `text` made fit for a link's query, such as the subject of a mail.
std::string Escape(std::string_view text);

/// Until this is turned on, links are only recorded.
void SetOpening(bool opening);
const std::vector<std::string>& Opened();

}  // namespace platform::Links

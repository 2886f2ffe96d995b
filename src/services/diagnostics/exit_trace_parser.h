#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Boils an exit record down to texts short enough for analytics.
namespace ExitTraceParser {

std::string ReasonName(int code);
/// "main", or what follows the colon in a helper process's name.
std::string ProcessTag(std::string_view processName, std::string_view packageName);

/// The main thread's part of a not-responding trace: empty when it has none, and nothing when
/// there is no trace at all.
std::optional<std::string> MainBlockFromText(std::string_view trace);
/// The top frames that do more than wait, joined by ">"; native ones only if there are no others.
std::string CompactTopFrames(std::string_view block, int count);
/// One word for what the main thread was stuck in.
std::string HintOf(const std::optional<std::string>& block);

}  // namespace ExitTraceParser

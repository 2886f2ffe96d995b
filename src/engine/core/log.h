#pragma once

#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

enum class LogLevel { Info, Warning, Error };

/// The engine log. Safe on any thread.
namespace Log {

using Sink = std::function<void(LogLevel, const std::string&)>;

/// Messages below `lowest` are dropped.
void SetFilter(LogLevel lowest);
/// Takes the place of standard error; an empty sink brings that back.
void SetSink(Sink sink);
void Write(LogLevel level, const std::string& text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

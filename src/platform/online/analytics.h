#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <variant>
#include <vector>

/// Analytics that stay on this machine, in "analytics.jsonl".
namespace platform::Analytics {

struct Parameter {
    std::string key;
    std::variant<std::int64_t, std::string> value;
};

struct Event {
    std::string name;
    std::vector<Parameter> parameters;
    std::int64_t serial = 0;  // counts this launch's events from 1
};

/// While the service misbehaves these two are lost, as they would be on the way to a server.
void LogEvent(const std::string& name, std::vector<Parameter> parameters);
void SetUserProperty(const std::string& name, const std::string& value);

/// This launch's latest events, oldest first.
const std::deque<Event>& RecentEvents();

}  // namespace platform::Analytics

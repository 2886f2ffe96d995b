/*
 * Appends events and changed user properties as JSON lines to one file, and keeps the latest
 * events in memory. Both calls do nothing unless the service's mode is Ok.
 */
#include "platform/online/analytics.h"

#include <map>

#include "platform/clock.h"
#include "platform/online/service.h"
#include "platform/storage/json.h"

namespace platform::Analytics {
namespace {

constexpr std::size_t eventsKept = 5000;

std::deque<Event> recent;
std::map<std::string, std::string> properties;

bool IsWorking() { return ModeOf(Service::Analytics) == ServiceMode::Ok; }

void Record(Json line) {
    line["time"] = Clock::UtcNow().Format("%FT%TZ");
    Files::AppendLine("analytics.jsonl", ToText(line));
}

}  // namespace

void LogEvent(const std::string& name, std::vector<Parameter> parameters) {
    if (!IsWorking()) {
        return;
    }
    Json fields = Json::object();
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { fields[parameter.key] = value; }, parameter.value);
    }
    Record({{"event", name}, {"params", fields}});
    // The serial follows the last event, not the queue's length: event 5001 pushes out the first,
    // and the queue stays at 5000.
    recent.push_back({name, std::move(parameters), recent.empty() ? 1 : recent.back().serial + 1});
    if (recent.size() > eventsKept) {
        recent.pop_front();
    }
}

void SetUserProperty(const std::string& name, const std::string& value) {
    // The mode is tested first, so a value lost while the service fails is not remembered and can
    // be recorded when set again.
    if (IsWorking() && std::exchange(properties[name], value) != value) {
        Record({{"property", name}, {"value", value}});
    }
}

const std::deque<Event>& RecentEvents() { return recent; }

}  // namespace platform::Analytics

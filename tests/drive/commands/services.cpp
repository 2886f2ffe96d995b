/*
 * Sets how the online services behave and shows a script what the game did with them: analytics
 * events, database values and opened links. It can also show a rewarded advert. `events` and
 * `until event` both go by the serials of events, but each keeps its own mark, so reading events
 * does not disturb a wait.
 */
#include "drive/driver.h"
#include "engine/core/enum_names.h"
#include "platform/online/analytics.h"
#include "platform/online/database.h"
#include "platform/online/service.h"
#include "platform/system/links.h"
#include "services/adverts/ads_caller.h"

namespace {

// Serial of the newest event at the last `events`; only events with a higher one are still unread.
std::int64_t lastEventRead = 0;

/// The enumerator that a lower-case word names.
template <class Enum>
Enum Named(std::string word, const char* choices) {
    // Only the first letter is raised, so "auth" is looked up as "Auth".
    word[0] = static_cast<char>(std::toupper(word[0]));
    const auto value = EnumFromName<Enum>(word);
    if (!value) drive::Fail(std::string("one of these is expected: ") + choices);
    return *value;
}

std::int64_t LastSerial() {
    const auto& events = platform::Analytics::RecentEvents();
    return events.empty() ? 0 : events.back().serial;
}

drive::Json Described(const platform::Analytics::Event& event) {
    drive::Json params = drive::Json::object();
    for (const auto& parameter : event.parameters) {
        std::visit([&](const auto& value) { params[parameter.key] = value; }, parameter.value);
    }
    return {{"name", event.name}, {"params", params}};
}

}  // namespace

/// "delay SECONDS" slows the service's answers; "ok" also takes the slowness away.
DRIVER_COMMAND(service) {
    using namespace platform;
    const auto service =
        Named<Service>(command.Text(0), "database, auth, adverts, analytics, time");
    // Taken before the lookup of modes, since it needs a number as well and sets no mode.
    if (command.Text(1) == "delay") return SetServiceDelay(service, command.Float(2));
    const auto mode = Named<ServiceMode>(command.Text(1), "ok, fail, hang, offline, cancel, delay");
    SetServiceMode(service, mode);
    if (mode == ServiceMode::Ok) SetServiceDelay(service, 0);
}

DRIVER_COMMAND(events) {
    drive::Json& events = command.answer["events"] = drive::Json::array();
    for (const auto& event : platform::Analytics::RecentEvents()) {
        if (event.serial > lastEventRead) events.push_back(Described(event));
    }
    lastEventRead = LastSerial();
}

DRIVER_CONDITION(event) {
    // The mark is taken as the wait begins, so earlier events do not count: if the last serial is
    // 7, only 8 and up can match.
    return [name, since = LastSerial()] {
        return std::ranges::any_of(platform::Analytics::RecentEvents(), [&](const auto& event) {
            return event.serial > since && event.name == name;
        });
    };
}

DRIVER_COMMAND(database) {
    const platform::DatabaseReference place(command.Text(0));
    // The callback ignores the present value and returns the script's word as JSON text, so a
    // write replaces what was there.
    const auto write = [json = command.Has(1) ? command.Text(1) : ""](const auto&) { return json; };
    const auto request = command.Has(1) ? place.RunTransaction(write) : place.Get();
    // The request gets one frame to finish; one still open after that fails as "no answer".
    drive::Step();
    if (!request.Succeeded()) drive::Fail(request.IsCompleted() ? request.Error() : "no answer");
    command.answer["value"] = drive::Json::parse(request.Result().RawJson());
}

DRIVER_COMMAND(links) { command.answer["links"] = platform::Links::Opened(); }

DRIVER_COMMAND(advert) {
    if (!AdsCaller::IsRewardedVideoReady()) drive::Fail("no advert is ready");
    AdsCaller::ShowRewardedVideo(command.Text(0), {}, {});
}

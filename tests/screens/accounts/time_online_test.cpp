/*
 * Asks for the UTC time once while the time service works and once while it fails. The callback
 * must report the server's date with true, then the device clock's date with false. Only dates are
 * compared, so the seconds that pass meanwhile do not matter.
 */
#include "screens/accounts/time_online.h"

#include "platform/clock.h"
#include "platform/online/service.h"
#include "platform/online/web_time.h"
#include "support/scene_test.h"

using namespace platform;

using TimeOnlineTest = SceneTest;

TEST_F(TimeOnlineTest, TellsTheServersTimeOrElseTheDevices) {
    Clock::UseVirtualTime();
    const DateTime server(2031, 12, 18, 7, 5, 0, DateKind::Utc);
    WebTime::Set(server);
    std::vector<std::pair<DateTime, bool>> reports;
    for (const ServiceMode mode : {ServiceMode::Ok, ServiceMode::Fail}) {
        SetServiceMode(Service::Time, mode);
        TimeOnline::GetValueUTC(
            [&](DateTime time, bool ok) { reports.emplace_back(time.Date(), ok); });
        RunFrames(5);
    }
    EXPECT_EQ(reports, (decltype(reports){{server.Date(), true}, {Clock::UtcNow().Date(), false}}));
    TakeLog();
}

/*
 * Checks that a request for the online time yields the server's time, or the device's marked false
 * when the service fails, and that a date header is read strictly.
 */
#include "services/online/time_online.h"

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
        // Only dates are compared, so the frames that pass between answer and check do not matter.
        TimeOnline::GetValueUTC(
            [&](DateTime time, bool ok) { reports.emplace_back(time.Date(), ok); });
        RunFrames(5);
    }
    EXPECT_EQ(reports, (decltype(reports){{server.Date(), true}, {Clock::UtcNow().Date(), false}}));
    TakeLog();
}

// A header that cannot be read counts as no answer.
TEST_F(TimeOnlineTest, OnlyAWholeDateHeaderIsBelieved) {
    EXPECT_EQ(WebTime::ParseDateHeader("Tue, 03 Mar 2026 12:00:00 GMT"),
              DateTime(2026, 3, 3, 12, 0, 0, DateKind::Utc));
    // Missing parts, trailing text, day 33 and hour 25 each give nothing, rather than a time
    // rolled over into the next month or day.
    for (const char* header : {"", "soon", "Tue, 03 Mar 2026", "Tue, 03 Mar 2026 12:00:00 GMT x",
                               "Tue, 33 Mar 2026 12:00:00 GMT", "Tue, 03 Mar 2026 25:00:00 GMT"}) {
        EXPECT_EQ(WebTime::ParseDateHeader(header), std::nullopt) << header;
    }
}

/*
 * Logs analytics events while the service fails, is offline or hangs, and checks which of them
 * arrive later and in what form. Events logged too early wait in a bounded queue and are delivered
 * in order once the service works. Other tests cover how values are shaped and which funnel steps
 * are sent.
 */
#include "data/save/data_save_play.h"
#include "services/analytics/game_analyser.h"
#include "services/services_fixture.h"

namespace {

class AnalyticsTest : public ServicesTest {
protected:
    /// What the analytics file last recorded of that user property.
    static std::string Property(const std::string& name) {
        // Later records overwrite earlier ones; the result stays empty if the property was never
        // recorded.
        std::string value;
        for (const auto& entry : FileRecords("analytics.jsonl")) {
            if (entry.value("property", "") == name) value = entry.at("value");
        }
        return value;
    }
};

}  // namespace

TEST_F(AnalyticsTest, KeepsTheNewestEventsAsTheyWereUntilTheServiceStarts) {
    SetServiceMode(Service::Analytics, ServiceMode::Fail);
    platform::Preferences::SetInt("BOOT_FB_FAIL", 3);
    // Only 500 events are kept, so the oldest 100 are dropped and day 101 comes first.
    for (int day = 1; day <= 600; ++day) GameAnalyser::LogDailyClaim(day);
    RunSeconds(3);
    EXPECT_THAT(TakeLog(), HasSubstr("Could not resolve"));

    SetServiceMode(Service::Analytics, ServiceMode::Ok);
    // Changed after the events were logged: they keep the map_max of 1 from their own time, while
    // the user property follows the new target as 7 + 1 = 8.
    platform::Preferences::SetInt("PLAY_STAGE_TARGET", 7);
    GameAnalyser::Initialize();
    EXPECT_THAT(Sent("daily_claim", "day"), IsEmpty()) << "too soon for another try";
    RunSeconds(7);
    GameAnalyser::Initialize();

    const Texts days = Sent("daily_claim", "day");
    ASSERT_EQ(days.size(), 500u);
    EXPECT_EQ(days.front(), "101");
    EXPECT_EQ(Sent("daily_claim", "map_max").back(), "1");
    EXPECT_EQ(Property("map_max"), "8");
    // A successful start clears the failure count that was preset to 3.
    EXPECT_EQ(platform::Preferences::GetInt("BOOT_FB_FAIL"), 0);
}

TEST_F(AnalyticsTest, EventsWaitOutAServiceThatCannotBeReachedAndThenHangs) {
    SetServiceMode(Service::Analytics, ServiceMode::Offline);
    GameAnalyser::LogDailyClaim(1);
    RunSeconds(11);
    EXPECT_THAT(TakeLog(), HasSubstr("cannot be reached"));

    SetServiceMode(Service::Analytics, ServiceMode::Hang);
    // Joins the first event in the queue while the service hangs; both must arrive, oldest first.
    GameAnalyser::LogDailyClaim(2);
    RunSeconds(3);
    EXPECT_THAT(Sent("daily_claim", "day"), IsEmpty());

    SetServiceMode(Service::Analytics, ServiceMode::Ok);
    EXPECT_THAT(Sent("daily_claim", "day"), ElementsAre("1", "2"));
}

TEST_F(AnalyticsTest, ShapesItsParameters) {
    Enter("Menu");
    // One character over the limit, so it is cut to 100. No board source is set yet, which is why
    // the screen is the menu.
    GameAnalyser::LogUiClick(std::string(101, 'x'));
    GameAnalyser::SetTopBoardSource([] { return "Board Battle Pass "; });
    // The sign becomes the flow, so -250 is sent as a spend of 250, and a change of 0 sends
    // nothing.
    for (const int delta : {-250, 0}) GameAnalyser::LogCurrency("gold", delta);
    // A negative last argument leaves the fb parameter out of the event.
    GameAnalyser::LogBootStep("1_scene0", 5, "", -1);

    EXPECT_THAT(Sent("ui_click", "btn"), ElementsAre(std::string(100, 'x')));
    EXPECT_THAT(Sent("ui_click", "screen"), ElementsAre("menu"));
    EXPECT_THAT(Sent("currency", "screen"), ElementsAre("battle_pass"));
    EXPECT_THAT(Sent("currency", "flow"), ElementsAre("spend"));
    EXPECT_THAT(Sent("currency", "amount"), ElementsAre("250"));
    EXPECT_THAT(Sent("boot_step", "fb"), IsEmpty());
    // With a leading space the word Board stays in the name, unlike in the board source above,
    // where it is dropped.
    EXPECT_EQ(GameAnalyser::NormalizeScreen(" Board Home"), "board_home");
}

TEST_F(AnalyticsTest, TheFunnelFiresOnceAndOnlyForNewPlayers) {
    // Logged before the player is marked as new, so it is discarded and does not turn up once the
    // mark is set.
    GameAnalyser::LogFunnelStep(2, "story_done");
    DataSavePlay::SetIsStartWithNewVersion(true);
    GameAnalyser::LogFunnelStep(1, "first_load");
    GameAnalyser::LogFunnelStep(1, "first_load");
    // The repeated step is sent once, with its number padded to two digits.
    EXPECT_THAT(Sent("ft_step", "step"), ElementsAre("01_first_load"));
}

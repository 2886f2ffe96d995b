/*
 * Starts the whole game against an in-memory version record and watches which scene it reaches,
 * and when. A launch passes through the logon step, which on some launches asks the database for
 * the record and may hold the game behind a popup. Waiting is done by running frames until a scene
 * appears or the time is up, so consecutive waits in a test add up. The last test checks the
 * choice of update kind without a scene.
 */
#include "app/logon/logon_manager.h"

#include <gmock/gmock.h>

#include "app/boot_timeline.h"
#include "app/logon/popup_version_update.h"
#include "app/startup.h"
#include "data/save/data_save_play.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "platform/clock.h"
#include "platform/online/analytics.h"
#include "platform/online/database.h"
#include "platform/online/service.h"
#include "platform/system/links.h"
#include "support/scene_test.h"

using platform::ServiceMode;

class LogonTest : public SceneTest {
protected:
    LogonTest() {
        platform::Clock::UseVirtualTime();
        // Empty scenes are enough, because the tests compare just the name of the current one.
        Resources::Define("Scenes/Menu", "children: {}");
        Resources::Define("Scenes/Play", "children: {}");
    }

    // The record is stored and given two frames before the start, so that logon can find it. The
    // counter is set one lower because the launch counts itself. With this saved progress the game
    // heads for Menu, where a bare first start goes to Play.
    static void Launch(int launchNumber, const std::string& versionRecord) {
        platform::DatabaseReference("/Version").SetRawJson(versionRecord);
        RunFrames(2);
        DataSavePlay::StageTarget.Set(2);
        DataSaveTracking::CountOpenGame.Set(launchNumber - 1);
        Game::Start();
    }

    // A false result has used up the full time, so it also proves that nothing happened for that
    // long.
    static bool Reaches(const std::string& scene, float seconds) {
        return RunUntil([&] { return Scenes::Current() == scene; }, seconds);
    }

    static Ref<Node> PopupButton(const std::string& name) {
        return Scenes::Find<PopupVersionUpdate>()->node->FindAllEndingIn(name).at(0);
    }

    /// The step or the target, and the previous launch's step, of each start-up event.
    static std::vector<std::string> StartUpEvents() {
        std::vector<std::string> steps;
        for (const auto& event : platform::Analytics::RecentEvents()) {
            for (const auto& [key, value] : event.parameters) {
                if (key != "step" && key != "prev" && key != "to") continue;
                steps.push_back(std::get<std::string>(value));
            }
        }
        return steps;
    }

    const std::string required = R"({"version": "99.0", "allVersionRequiredUpdate": "all"})";
    const std::string suggested = R"({"version": "99.0", "allVersionRemindedUpdate": "all"})";
};

TEST_F(LogonTest, AFirstLaunchGoesStraightIntoARunAndLeavesItsTrace) {
    Game::Start();
    ASSERT_TRUE(Reaches("Play", 1.2f));
    RunSeconds(1);
    EXPECT_THAT(StartUpEvents(), testing::ElementsAre("0_boot", "none", "1_scene0", "01_first_load",
                                                      "2_logon", "3_scene_req", "Play"));
    EXPECT_EQ(DataSaveTracking::CountOpenGame(), 1);
    // The last step is saved for the next launch, which sends it as the previous one; a first
    // launch has "none". Once the start-up is marked done, later steps leave the saved "ok" alone.
    EXPECT_EQ(PlayerPreferences::GetString("BOOT_LAST_STEP"), "3_scene_req");

    BootTimeline::MarkDone();
    BootTimeline::Step("3b_menu");
    EXPECT_EQ(PlayerPreferences::GetString("BOOT_LAST_STEP"), "ok");
}

TEST_F(LogonTest, OnlyEveryThirdLaunchChecksTheVersion) {
    // Launch 4 is not a multiple of three, so even a required update does not stop it.
    Launch(4, required);
    EXPECT_TRUE(Reaches("Menu", 1.2f));
}

TEST_F(LogonTest, ARequiredUpdateHoldsTheLaunchForGood) {
    Launch(3, required);
    RunSeconds(1);
    EXPECT_FALSE(PopupButton("Exit")->IsShown());
    PopupButton("Update")->Get<Button>()->Click();
    EXPECT_EQ(platform::Links::Opened().size(), 1u);
    // Opening the link does not release the launch: the popup has no visible exit and goes on
    // holding it.
    EXPECT_FALSE(Reaches("Menu", 20));
}

TEST_F(LogonTest, ASuggestedUpdateWaitsForItsAnswer) {
    Launch(6, suggested);
    EXPECT_FALSE(Reaches("Menu", 20));
    PopupButton("Exit")->Get<Button>()->Click();
    EXPECT_TRUE(Reaches("Menu", 1));
}

TEST_F(LogonTest, AnUnreadableRecordIsPassedOver) {
    // This is valid JSON but an array where an object is expected; it must be logged and must not
    // block the launch.
    Launch(3, R"(["all"])");
    EXPECT_TRUE(Reaches("Menu", 1.2f));
    EXPECT_THAT(TakeLog(), testing::HasSubstr("version record"));
}

class LogonWithoutDatabase : public LogonTest,
                             public testing::WithParamInterface<std::pair<ServiceMode, float>> {};

TEST_P(LogonWithoutDatabase, GoesOnInTimeAndIgnoresALateAnswer) {
    const auto [mode, seconds] = GetParam();
    Launch(3, required);
    // The service changes after the record is stored but before another frame runs, so the request
    // meets the new mode.
    platform::SetServiceMode(platform::Service::Database, mode);
    EXPECT_FALSE(Reaches("Menu", seconds));
    // The two waits enclose the moment of giving up: between 0.35 and 1.35 seconds after a
    // failure, 3 and 4 offline, 8 and 9 when no answer comes.
    EXPECT_TRUE(Reaches("Menu", 1));

    platform::SetServiceMode(platform::Service::Database, ServiceMode::Ok);
    RunSeconds(1);
    EXPECT_THAT(TakeLog(), testing::Not(testing::HasSubstr("Logon")));
}

INSTANTIATE_TEST_SUITE_P(Modes, LogonWithoutDatabase,
                         testing::Values(std::pair(ServiceMode::Fail, 0.35f),
                                         std::pair(ServiceMode::Offline, 3.f),
                                         std::pair(ServiceMode::Hang, 8.f)));

TEST(DataVersion, TheListsAreSearchedForTheNewestVersion) {
    EXPECT_EQ((DataVersion{"all", "all", "1.2.0"}.UpdateFor("1.2")), std::nullopt);
    EXPECT_EQ((DataVersion{"all", "all", ""}.UpdateFor("1.2")), std::nullopt);
    // The lists name newest versions, not running ones. 1.2 is listed as required, but the search
    // is for 1.10, so nothing is found; with "all" in the second list it becomes a notice. The
    // first list wins when both match.
    EXPECT_EQ((DataVersion{"1.2", "", "1.10"}.UpdateFor("1.2")), std::nullopt);
    EXPECT_EQ((DataVersion{"1.2", "all", "1.10"}.UpdateFor("1.2")), TypeUpdate::Notice);
    EXPECT_EQ((DataVersion{"1.9;1.10", "all", "1.10"}.UpdateFor("1.2")), TypeUpdate::Required);
}

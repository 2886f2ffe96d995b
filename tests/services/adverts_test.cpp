/*
 * Shows rewarded videos and endgame interstitials against a simulated advert service, and checks
 * the answers, the overlay and the reported events. Watch waits until a video is loaded, shows it
 * and appends its answer to a list, so both the order and any repeated answer are visible.
 * Switching the service mode between loading and showing produces the failures.
 */
#include "app/audio/audio_manager.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_shop.h"
#include "engine/audio/audio_source.h"
#include "play/run/game_setup.h"
#include "services/adverts/ads_caller.h"
#include "services/adverts/advert_card.h"
#include "services/adverts/google_ads.h"
#include "services/app_phase.h"
#include "services/services_fixture.h"

using namespace AdsCaller;

class AdvertsTest : public ServicesTest {
protected:
    AdvertsTest() {
        Enter("Menu");
        GoogleAds::Instance();
    }

    void Watch() {
        ASSERT_TRUE(RunUntil(IsRewardedVideoReady));
        ShowRewardedVideo("reborn", {}, [this](bool rewarded) { answers.push_back(rewarded); });
    }

    std::vector<bool> answers;
};

TEST_F(AdvertsTest, PaysOnceWhenWatchedToTheEndAndNotWhenClosedEarly) {
    Watch();
    RunSeconds(2);
    EXPECT_EQ(AppPhase::Overlay(), "ad");
    Scenes::Find<AdvertCard>()->OnClickClose();
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre(false));
    // A shown video is used up even when closed early, so the second Watch has to wait for another
    // load.
    EXPECT_FALSE(IsRewardedVideoReady());

    Watch();
    RunSeconds(7);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_FALSE(Scenes::Find<AdvertCard>());
    EXPECT_EQ(AppPhase::Overlay(), "");
    // Both shows report a click, but only the one watched to the end reports completion.
    EXPECT_THAT(Sent("rv_click", "place"), ElementsAre("reborn", "reborn"));
    EXPECT_THAT(Sent("rv_done", "place"), ElementsAre("reborn"));
}

TEST_F(AdvertsTest, TheGameAndItsMusicWaitUnderTheCard) {
    using Oru::AudioManager::GetAudioSource;
    const auto music = GetAudioSource(TypeAudioSource::Music, AllClipName::Bgm_Home1, true);
    // Lets the music play through an ordinary pause, so its standing still below is due to the
    // advert.
    music->ignoresPause = true;
    music->Play();
    Watch();
    RunSeconds(1);
    const std::pair covered(Time::Now(), music->Position());
    // A new scale set under the card must not start the clock. It is kept, and shows as a doubled
    // delta once the game resumes.
    Time::SetScale(2);
    ASSERT_TRUE(RunUntil([this] { return !answers.empty(); }));
    // Time and music still stand half a second after the answer; they resume during the following
    // second.
    RunSeconds(0.5f);
    EXPECT_EQ(std::pair(Time::Now(), music->Position()), covered);

    RunSeconds(1);
    EXPECT_EQ(Time::Delta(), 2 * Time::realDelta);
    EXPECT_NE(music->Position(), covered.second);
}

TEST_F(AdvertsTest, APlayerWithoutAdvertsIsPaidAtOnce) {
    DataSaveShop::IsRemovedAds.Set(true);
    Watch();
    // No frame has been run since the show, so the answer came within the call.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(IsRewardedOfferAvailable());
    EXPECT_THAT(Sent("rv_click", "place"), IsEmpty());
}

TEST_F(AdvertsTest, SparesANewPlayersRunAndBacksOffWhileLoadsFail) {
    Enter("Play");
    EXPECT_FALSE(RunUntil(IsRewardedVideoReady));

    SetServiceMode(Service::Adverts, ServiceMode::Fail);
    DataSavePlay::StageTarget.Set(3);
    RunSeconds(7);  // tried after 0, 2 and 6 seconds; the next is after 14
    SetServiceMode(Service::Adverts, ServiceMode::Ok);
    // This wait ends at 13.5 seconds, before the try due at 14; one more second covers it. The
    // service working again does not bring the try forward.
    EXPECT_FALSE(RunUntil(IsRewardedVideoReady, 6.5f));
    EXPECT_TRUE(RunUntil(IsRewardedVideoReady, 1));
}

TEST_F(AdvertsTest, AShowThatFailsAnswersAndOneThatHangsStopsBlocking) {
    Watch();
    SetServiceMode(Service::Adverts, ServiceMode::Offline);
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre(false));

    SetServiceMode(Service::Adverts, ServiceMode::Ok);
    Watch();
    SetServiceMode(Service::Adverts, ServiceMode::Hang);
    // The overlay is given up within 181 seconds although the service never responds.
    RunSeconds(181);
    EXPECT_EQ(AppPhase::Overlay(), "");
    SetServiceMode(Service::Adverts, ServiceMode::Ok);
    RunSeconds(7);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(AdvertsTest, InterstitialsBeginWithTheSixthStage) {
    ASSERT_TRUE(RunUntil(IsInterstitialVideoReady));
    int finished = 0;
    // Index 4 is the fifth stage, so its callback runs at once. Index 5 does show an advert, so
    // the count is still 1 right after the call and reaches 2 only when the advert ends.
    for (const int stage : {4, 5}) {
        GameCampaignSetup::StageIndex = stage;
        ShowEndgameInterstitial([&] { ++finished; });
        EXPECT_EQ(finished, 1);
    }
    EXPECT_TRUE(RunUntil([&] { return finished == 2; }, 8));
    EXPECT_THAT(Sent("inter_show", "place"), ElementsAre("endgame"));
}

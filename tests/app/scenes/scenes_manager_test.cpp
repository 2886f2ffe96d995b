/*
 * Tests how scene loads, the time scale and the loading cover take turns, using empty scenes. A
 * load stops time and shows the cover at once; a fade asked for meanwhile waits until the load
 * ends. The fixture logs scene names as they load, so order can be compared as well as outcome.
 */
#include "app/scenes/scenes_manager.h"

#include <gmock/gmock.h>

#include "app/scenes/loading_manager.h"
#include "app/scenes/screen_loading.h"
#include "engine/render/drawable.h"
#include "engine/resources/resources.h"
#include "services/app_phase.h"
#include "support/scene_test.h"

using testing::ElementsAre;

class ScenesTest : public SceneTest {
protected:
    ScenesTest() {
        for (const char* scene : {"Scenes/Logon", "Scenes/Menu", "Scenes/Play"}) {
            Resources::Define(scene, "children: {}");
        }
        // Reading the scale inside the callback shows what a scene wakes with, not the 0 held
        // during the load.
        Scenes::Loaded().Add(nullptr, [this](const std::string& name) {
            loaded.push_back(fmt::format("{} at {}", name, Time::Scale()));
        });
    }

    static float CoverAlpha() {
        const auto cover = Scenes::Find<ScreenLoading>();
        return cover ? cover->node->GetInChildren<Tint>()->alpha : 0;
    }

    static void FinishLoading() {
        ASSERT_TRUE(RunUntil([] { return !ScenesManager::IsLoading(); }));
    }

    std::vector<std::string> loaded;
};

TEST_F(ScenesTest, OneRequestWaitsAndBothScenesWakeWithTheEarlierTimeScale) {
    Time::SetScale(0.5f);
    ScenesManager::LoadScene(Scene::Play);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(CoverAlpha(), 1);

    ScenesManager::ReloadScene();
    EXPECT_FALSE(ScenesManager::HasPendingLoad());
    // Of these, Menu alone is loaded: it displaces Logon in the single waiting place, and Play,
    // already loading, does not displace it.
    for (const Scene scene : {Scene::Logon, Scene::Menu, Scene::Play}) {
        ScenesManager::LoadScene(scene);
    }
    ASSERT_TRUE(RunUntil([] { return AppPhase::Base() != "scene_load"; }));

    EXPECT_THAT(loaded, ElementsAre("Play at 0.5", "Menu at 0.5"));
    EXPECT_EQ(AppPhase::Base(), "menu");
    EXPECT_FALSE(ScenesManager::IsLoading());
}

TEST_F(ScenesTest, TheCoverFadesInHalfARealSecondThenCallsBack) {
    // With the scale at 0 the fade can advance only on real time; half a second falls between the
    // 28 and 32 frames run.
    Time::SetScale(0);
    bool closed = false;
    LoadingManager::CloseScene(false, [&] { closed = true; });
    RunFrames(28);
    EXPECT_TRUE(ScreenLoading::IsClosingCover());
    EXPECT_FALSE(closed);
    RunFrames(4);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(ScreenLoading::IsClosingCover());

    LoadingManager::OpenScene(true);
    EXPECT_FALSE(ScreenLoading::IsCovering());
}

TEST_F(ScenesTest, AnOpeningWaitsForTheLoadAndAClosingWaitsBehindIt) {
    ScenesManager::LoadScene(Scene::Menu);
    LoadingManager::OpenScene(false);
    FinishLoading();
    EXPECT_EQ(CoverAlpha(), 1);
    RunSeconds(0.6f);
    EXPECT_FALSE(ScreenLoading::IsCovering());

    ScenesManager::ReloadScene();
    // Both wait for the reload; the closing then overtakes the opening, and the cover ends full.
    LoadingManager::OpenScene(false, [] { ADD_FAILURE() << "an interrupted fade called back"; });
    LoadingManager::CloseScene(false);
    RunSeconds(2);
    EXPECT_THAT(loaded, ElementsAre("Menu at 1", "Menu at 1"));
    EXPECT_EQ(CoverAlpha(), 1);
}

TEST_F(ScenesTest, ALoadCutsAFadeOutOff) {
    LoadingManager::CloseScene(true);
    LoadingManager::OpenScene(false);
    RunFrames(10);
    ScenesManager::LoadScene(Scene::Play);
    // Had the fade gone on beside the load, the alpha would have dropped well before two seconds
    // passed.
    RunSeconds(2);
    EXPECT_EQ(CoverAlpha(), 1);
}

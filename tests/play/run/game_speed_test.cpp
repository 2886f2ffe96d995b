/*
 * Works the speed panel's slider and toggle and checks which multiplier ApplyStartSpeed then gives
 * a run.
 */
#include "play/run/hud/game_speed.h"

#include "data/save/data_save_shop.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "play/run/game_timer.h"
#include "support/scene_test.h"

using GameSpeedTest = SceneTest;

TEST_F(GameSpeedTest, ASpeedCanBeKeptAfterFiveChangesAndOnlyWhileItIsUnlocked) {
    DataSaveShop::IsPurchasedAnyIAP.Set(true);
    const Ref<Node> panel = Spawn("UI/Play/GameSpeed", Build("Canvas: {}"));
    panel->Get<GameSpeed>()->Setup(true);
    for (const float level : {0, 2, 3, 2, 4}) {
        // Asked before each change, so the toggle may appear only after the fifth.
        EXPECT_FALSE(panel->GetInChildren<Toggle>());
        panel->GetInChildren<Slider>()->SetValue(level);
    }
    EXPECT_EQ(GameSpeed::GetDisplayText(GameTimer::TimeMulti), "2.0");

    panel->GetInChildren<Toggle>()->SetOn(true);
    // The kept 2.0 comes back as 1.8 while unlocked and as 1.5 once the purchase is gone.
    GameSpeed::ApplyStartSpeed();
    EXPECT_EQ(GameTimer::TimeMulti, 1.8f);
    DataSaveShop::IsPurchasedAnyIAP.Set(false);
    GameSpeed::ApplyStartSpeed();
    EXPECT_EQ(GameTimer::TimeMulti, 1.5f);
    panel->GetInChildren<Toggle>()->SetOn(false);
    GameSpeed::ApplyStartSpeed();
    EXPECT_EQ(GameTimer::TimeMulti, 1);
}

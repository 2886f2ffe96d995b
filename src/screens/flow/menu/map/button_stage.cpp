/*
 * Draws one stage button by comparing its stage number, counted from 0, with the furthest stage in
 * the save. The owner sets stage before Refresh, and onClick before a tap can arrive, since a tap
 * calls it unchecked, even on a locked stage.
 */
#include "screens/flow/menu/map/button_stage.h"

#include "data/balance/data_balance_play.h"
#include "data/save/data_save_play.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/flow/menu/map/chapter_looks.h"

REGISTER_COMPONENT(ButtonStage);

void ButtonStage::Describe(Fields& fields) {
    fields("allStageSprites", allStageSprites)("icon", icon)("imageBoss", imageBoss);
    fields("textStage", textStage)("padlock", padlock)("parentStars", parentStars);
    fields("OnClick", &ButtonStage::OnClick);
}

void ButtonStage::Refresh() {
    constexpr float bossScale = 1.25f;
    const int target = DataSavePlay::StageTarget();
    const bool isOpen = stage <= target;
    const bool isBoss = ChapterLooks::IsBossStage(stage);

    node->SetLocalScale(isBoss ? bossScale : 1);
    // An open boss stage gives 2 + 1 = 3 and a locked plain one 0. The furthest stage takes the
    // last sprite unless it is a boss, which keeps 3.
    icon->SetSprite(stage == target && !isBoss ? allStageSprites.back()
                                               : allStageSprites[(isOpen ? 2 : 0) + isBoss]);
    textStage->SetText(std::to_string(stage + 1));
    textStage->node->SetActive(!isBoss);
    imageBoss->node->SetActive(isBoss);
    if (isBoss) imageBoss->SetSprite(ChapterLooks::BossPortrait(stage));
    padlock->SetActive(!isOpen);
    if (uiLine) {
        // With the target at 5, the line after stage 4 is lit and the one after stage 5 dark.
        uiLine->SetActive(stage < target);
        uiLineOff->SetActive(stage >= target);
    }
    ShowStars(isOpen);
}

void ButtonStage::ShowStars(bool isOpen) {
    parentStars->SetActive(isOpen);
    for (int level = 0; isOpen && level < DataBalancePlay::NumberLevel; ++level) {
        const auto stars = DataSavePlay::GetStageStarNumber(stage, level);
        for (int star = 0; star < std::ssize(stars); ++star) {
            parentStars->Child(level)->Child(star)->Child(0)->SetActive(stars[star]);
        }
    }
}

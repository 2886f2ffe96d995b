/*
 * Campaign progress rests on two saved numbers, the stage target and the unlocked chapter, and on
 * the stars stored for each stage and level. A won stage moves the target on inside its chapter,
 * while a new chapter opens through `UnlockNewChapter`, whose conditions sit apart in
 * `IsCanUnlockChapter`. Both ways of moving on go through `OpenStage` and end by saving the
 * preferences; the repair sets the values without that save.
 */
#include "data/balance/data_balance_play.h"

#include <algorithm>

#include "app/prefs/player_preferences.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/balance/shop/data_balance_sale_packs.h"
#include "data/home_notices.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_tutorial.h"
#include "engine/core/log.h"

namespace DataBalancePlay {

namespace {

// Total stars needed, by chapter. Chapter 9 lies past the end and takes the formula instead: 9 *
// 90 = 810.
constexpr int chapterUnlockStars[] = {0, 10, 30, 80, 120, 200, 300, 450, 600};

int StarsOf(int stage, int level) {
    return static_cast<int>(
        std::ranges::count(DataSavePlay::GetStageStarNumber(stage, level), true));
}

void OpenStage(int stage) {
    HomeNotices::IsNextStage = true;
    DataSavePlay::StageTarget.Set(stage);
    DataBalanceShopBoxes::CheckActiveSalePack();
}

/// The last stage of the campaign with a star on any level, or -1. A stage is won only while it is
/// open, and winning the target opens the next one, unless that one begins a chapter.
int LastStageWon() {
    // Runs from stage 99 down, so the first star found belongs to the furthest stage won.
    for (int stage = NumberChapter * stagesPerChapter - 1; stage >= 0; --stage) {
        for (int level = 0; level < NumberLevel; ++level) {
            if (StarsOf(stage, level) > 0) return stage;
        }
    }
    return -1;
}

void RaiseTo(const Saved<int>& saved, std::string_view name, int proved) {
    if (const int held = saved(); held < proved) {
        Log::Warning("[RepairProgress] {} {} -> {}", name, held, proved);
        saved.Set(proved);
    }
}

}  // namespace

void CheckAndUnlockNewStage() {
    const int next = SaturatedSum(DataSavePlay::StageTarget(), 1);
    // With the target at 9, `next` is 10, the first stage of chapter 1, so the target stays until
    // that chapter is unlocked.
    if (next % stagesPerChapter == 0) return;
    OpenStage(next);
    PlayerPreferences::Save();
}

void UnlockNewChapter() {
    // Read before `OpenStage` moves the target, since the tutorial calls below need the old one.
    const int oldTarget = DataSavePlay::StageTarget();
    const int chapter = DataSavePlay::ChapterUnlocked() + 1;
    DataSavePlay::ChapterUnlocked.Set(chapter);
    // A target already inside or past the new chapter is not pulled back.
    if (oldTarget < chapter * stagesPerChapter) OpenStage(chapter * stagesPerChapter);
    DataBalanceEquipment::TryAutoUnlockFreeSquadron(1);
    DataSaveTutorial::SetOffGiftBoxFx(oldTarget);
    DataSaveTutorial::SetOffSlideChapterFx(oldTarget);
    PlayerPreferences::Save();
}

void RepairProgress() {
    const int won = LastStageWon();
    // The chapter goes first, because both bounds of the target below come from it.
    RaiseTo(DataSavePlay::ChapterUnlocked, "ChapterUnlocked",
            std::max(DataSavePlay::StageTarget(), won) / stagesPerChapter);
    // 64 bits, so that a huge saved chapter cannot overflow the products before they are narrowed.
    const int64_t chapter = DataSavePlay::ChapterUnlocked();
    const int lastOpenStage = Saturated((chapter + 1) * stagesPerChapter - 1);
    // In chapter 1 with stage 12 won this proves 13; with stage 19 won, 20 is held back to 19.
    RaiseTo(DataSavePlay::StageTarget, "StageTarget",
            std::max(Saturated(chapter * stagesPerChapter), std::min(won + 1, lastOpenStage)));
}

bool IsCanUnlockChapter(int chapter) {
    return chapter - 1 == DataSavePlay::ChapterUnlocked() &&
           GetTotalPlayStar() >= GetChapterUnlockStarCount(chapter) &&
           IsStageCompleted(std::max(chapter * stagesPerChapter - 1, 0));
}

int GetChapterUnlockStarCount(int chapter) {
    const bool isListed = chapter >= 0 && chapter < std::ssize(chapterUnlockStars);
    return isListed ? chapterUnlockStars[chapter] : chapter * GetChapterMaxStar();
}

int GetTotalPlayStar() {
    const int lastChapter = std::min(DataSavePlay::ChapterUnlocked(), NumberChapter - 1);
    int stars = 0;
    for (int chapter = 0; chapter <= lastChapter; ++chapter) stars += GetChapterPlayStar(chapter);
    return stars;
}

int GetChapterPlayStar(int chapter) {
    int stars = 0;
    for (int stage = 0; stage < stagesPerChapter; ++stage) {
        for (int level = 0; level < NumberLevel; ++level) {
            stars += StarsOf(chapter * stagesPerChapter + stage, level);
        }
    }
    return stars;
}

bool IsStageCompleted(int stage) { return StarsOf(stage, 0) > 0; }

std::vector<Gift> GetChapterGift(int chapter) {
    constexpr int rubyPerChapter = 500;
    constexpr int goldPerChapter = 100000;
    return {{GiftType::Ruby, chapter * rubyPerChapter}, {GiftType::Gold, chapter * goldPerChapter}};
}

}  // namespace DataBalancePlay

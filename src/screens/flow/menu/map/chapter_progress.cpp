/*
 * Works out from the saved furthest stage and the unlocked chapter whether the next chapter can be
 * opened, scrolled to or pointed at. Nothing is cached apart from the set of logged steps, so an
 * answer can change as soon as the save does.
 */
#include "screens/flow/menu/map/chapter_progress.h"

#include <set>

#include "data/balance/data_balance_play.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_tutorial.h"
#include "screens/flow/menu/map/chapter.h"
#include "services/analytics/game_analyser.h"

std::vector<Gift> DataBalanceChapter::GetChapterGifts(int chapter) {
    if (chapter == 1) return {};
    return {{GiftType::Gold, 10000}, {GiftType::Ruby, 200}};
}

namespace ChapterProgress {

using namespace DataBalancePlay;
using DataSavePlay::ChapterUnlocked;
using DataSavePlay::StageTarget;

// Counts from 0. If a chapter had 10 stages, target 9 would give 1 and target 10 would give 2. For
// a target in the last chapter the result is NumberChapter, one past the last index, hence the
// bound in IsWaitingUnlockNextChapter.
int NextChapter() { return StageTarget() / stagesPerChapter + 1; }

bool IsAtChapterEnd() {
    // The last condition turns false once the next chapter is unlocked, even while the target is
    // still the old chapter's last stage.
    return (StageTarget() + 1) % stagesPerChapter == 0 && IsStageCompleted(StageTarget()) &&
           ChapterUnlocked() == NextChapter() - 1;
}

bool IsWaitingUnlockNextChapter() {
    return IsAtChapterEnd() && NextChapter() < NumberChapter && IsCanUnlockChapter(NextChapter());
}

bool IsUnlockChapterTutorialActive() {
    return Chapter::IsUnlockingAny || (IsWaitingUnlockNextChapter() &&
                                       (DataSaveTutorial::IsActiveSlideChapterFx(StageTarget()) ||
                                        DataSaveTutorial::IsActiveGiftBoxFx(StageTarget())));
}

bool CanScrollChapters() {
    return NextChapter() > 1 || ChapterUnlocked() > 0 || IsCanUnlockChapter(NextChapter());
}

void LogChapterStepOnce(const std::string& step, int chapter) {
    static std::set<std::pair<std::string, int>> chapterStepLogged;
    // The emplace reports false for a pair already in the set, so testing and recording are one
    // step.
    if (!chapterStepLogged.emplace(step, chapter).second) return;
    GameAnalyser::LogChapterStep(step, chapter, GetTotalPlayStar(),
                                 GetChapterUnlockStarCount(chapter));
}

}  // namespace ChapterProgress

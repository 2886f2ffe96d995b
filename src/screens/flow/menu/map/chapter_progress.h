#pragma once

#include <string>
#include <vector>

#include "data/gift.h"

namespace DataBalanceChapter {

/// What unlocking the chapter gives.
std::vector<Gift> GetChapterGifts(int chapter);

}  // namespace DataBalanceChapter

/// Where the player stands between one chapter and the next.
namespace ChapterProgress {

/// The chapter after that of the furthest stage.
int NextChapter();
/// The furthest stage ends its chapter and has been won.
bool IsAtChapterEnd();
bool IsWaitingUnlockNextChapter();
/// The player is being led to the barrier, or it is opening.
bool IsUnlockChapterTutorialActive();
bool CanScrollChapters();

/// Once a launch for each step and chapter.
void LogChapterStepOnce(const std::string& step, int chapter);

}  // namespace ChapterProgress

#pragma once

#include <vector>

#include "data/gift.h"

/// How the campaign moves forward. Stages are counted from 0 over all chapters.
namespace DataBalancePlay {

inline constexpr int NumberChapter = 10;
inline constexpr int stagesPerChapter = 10;
/// Difficulties of a stage.
inline constexpr int NumberLevel = 3;
/// Stars of a stage on one level.
inline constexpr int NumberStar = 3;

/// Opens the stage after the target, unless that one begins a new chapter.
void CheckAndUnlockNewStage();
void UnlockNewChapter();
/// Raises the stage target and the unlocked chapter to what the other and the stars prove: a
/// chapter with a stage won is open, and the target is one past the last stage won, within the
/// open chapters. Called on the save as it was loaded or restored, before anything reads them.
void RepairProgress();

bool IsCanUnlockChapter(int chapter);
int GetChapterUnlockStarCount(int chapter);
/// Stars earned in all unlocked chapters.
int GetTotalPlayStar();
int GetChapterPlayStar(int chapter);
constexpr int GetChapterMaxStar() { return NumberLevel * NumberStar * stagesPerChapter; }
/// It has a star on the easiest level.
bool IsStageCompleted(int stage);
/// Rubies, then gold, for finishing the chapter. No board grants it.
std::vector<Gift> GetChapterGift(int chapter);

}  // namespace DataBalancePlay

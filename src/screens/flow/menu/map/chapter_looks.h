#pragma once

#include <string>

struct SpriteFrame;

/// The names and pictures by which the menus show the campaign.
namespace ChapterLooks {

/// "Chapter 3" for chapter 2, and "Verdant Drift".
std::string Title(int chapter);
std::string Name(int chapter);
const SpriteFrame* Sky(int chapter);
const SpriteFrame* World(int chapter);

/// Every fifth stage.
constexpr bool IsBossStage(int stage) { return (stage + 1) % 5 == 0; }
/// The art "bosses/portrait-ID" of the stage's last boss; a skull when there is none.
const SpriteFrame* BossPortrait(int stage);

}  // namespace ChapterLooks

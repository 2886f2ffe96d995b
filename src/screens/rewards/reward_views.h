#pragma once

#include <span>

#include "data/gift.h"
#include "engine/behaviour.h"

class GiftBox;
class Group;

/// What the reward boards have in common.
namespace RewardViews {

/// Real seconds from one card to the next in their reward popups.
inline constexpr float cardInterval = 0.25f;
/// For what is full or finished.
inline constexpr Color yellow = Color::Rgb(0xffeb04);

/// Shows the first `count` children and hides the rest. Missing ones are copies of the first.
void ShowChildren(Node& parent, int count);
/// The same with a card for each gift. `onClick` hears of taps on the cards that are buttons.
void ShowGifts(Node& parent, std::span<const Gift> gifts,
               const std::function<void(GiftBox&)>& onClick = {});

/// Calls at once, and then five times a real second.
Routine IEPoll(std::function<void()> refresh);
Routine IEFade(Ref<Group> group, float alpha);

}  // namespace RewardViews

#pragma once

#include <string>

struct DataTalent;
struct SpriteFrame;

/// What the talent cards and their popup share.
namespace TalentShop {

const SpriteFrame* Border(const DataTalent& talent);
std::string PriceText(const DataTalent& talent);
/// The charges, or "+" when there are none.
std::string NumberText(const DataTalent& talent);
/// One charge; false when the player is short of rubies.
bool TryBuy(const DataTalent& talent);

}  // namespace TalentShop

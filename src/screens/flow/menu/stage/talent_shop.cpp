/*
 * Turns a talent into its border, price text and count text, and sells a charge of it by changing
 * the saved rubies and charges.
 */
#include "screens/flow/menu/stage/talent_shop.h"

#include "app/events.h"
#include "data/data_common.h"
#include "data/data_talents.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_talent.h"
#include "engine/core/format.h"
#include "services/analytics/game_analyser.h"

namespace TalentShop {

using DataSaveTalent::TalentNumber;

const SpriteFrame* Border(const DataTalent& talent) {
    return SpriteAt(DataCommon::GetDataTalents()->AllClassBorders, static_cast<int>(talent.Class));
}

std::string PriceText(const DataTalent& talent) {
    return Format("<sprite name=ruby_icon>{0:N0}", talent.Price);
}

std::string NumberText(const DataTalent& talent) {
    return TalentNumber(talent.ID) > 0 ? std::to_string(TalentNumber(talent.ID)) : "+";
}

bool TryBuy(const DataTalent& talent) {
    if (DataSaveResources::Ruby() < talent.Price) return false;
    DataSaveResources::Ruby.Add(-talent.Price);
    // The event goes out before the charge is added, so a listener that runs at once sees the new
    // rubies but the old charge count.
    Events::Post(EventID::GRUpdate);
    TalentNumber.Add(talent.ID, 1);
    GameAnalyser::LogTalentUpgrade(talent.ID, TalentNumber(talent.ID), talent.Price);
    return true;
}

}  // namespace TalentShop

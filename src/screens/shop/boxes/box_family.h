#pragma once

#include "app/language/language_manager.h"
#include "data/save/data_save_shop.h"

// Both kinds of race box share their look, odds, key and wish.

/// 0 for the normal box and 1 for the race boxes.
constexpr int BoxFamilyOf(TypeBoxEquipment type) {
    return type == TypeBoxEquipment::Normal ? 0 : 1;
}

constexpr const Saved<int>& KeysOf(TypeBoxEquipment type) {
    return BoxFamilyOf(type) == 0 ? DataSaveShop::Key0 : DataSaveShop::Key1;
}

constexpr const Saved<int>& WishOf(TypeBoxEquipment type) {
    return BoxFamilyOf(type) == 0 ? DataSaveShop::WishOfRaceBox : DataSaveShop::WishOfLegendaryBox;
}

inline std::string BoxTitle(TypeBoxEquipment type) {
    return language::LanguageManager::GetText(BoxFamilyOf(type) == 0 ? "txt_box_normal"
                                                                     : "txt_box_race");
}

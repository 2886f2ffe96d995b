#pragma once

#include <string>

#include "ui/frame/board_names.h"

enum class ShopTab {
    None,
    Sale,
    Blueprint,
    Boxes,
    Ruby,
    Gold,
    SaleCombo,
    SaleFuselage,
    SaleEquipment
};

/// What other screens tell the shop before they open it.
struct ShopRoute {
    /// Where its exit leads.
    static inline std::string backBoard = BoardNames::boardHome;
    /// The section to scroll to at the next showing.
    static inline ShopTab defaultTab = ShopTab::None;
};

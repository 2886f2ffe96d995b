#pragma once

#include <compare>
#include <deque>
#include <set>
#include <string>

#include "engine/core/enum_names.h"

enum class TypeSale {
    UnlockArena,
    UnlockBattlePass,
    FirstPurchase,
    SaleZone,
    SaleCombo,
    SaleFuselage,
    SaleEquipment,
    UnlockChallenge,
};

/// An offer or notice that waits for its popup.
struct DataSalePack {
    int id = -1;  // a combo pack's stage; -1 for the kinds that have no id
    TypeSale typeSale = TypeSale::SaleZone;

    friend auto operator<=>(const DataSalePack&, const DataSalePack&) = default;
};

/// News that the campaign leaves for the home board, which may be a scene away.
struct HomeNotices {
    /// A stage has just been unlocked, so the map should move on to it.
    static inline bool IsNextStage = false;
    /// The second squadron has just opened, and the menus guide the player to fill it.
    static inline bool isDelayCheckSalePack = false;
    /// The login calendar may still open by itself; it clears this when it closes.
    static inline bool autoOpenGiftLogin = true;
    static inline std::deque<DataSalePack> AllSalePacks;
    /// An offer pops up once a launch. By `SalePackKey`.
    static inline std::set<std::string> shownSalePacksThisSession;

    /// Such as "SaleCombo_15", or "SaleZone_-1".
    static std::string SalePackKey(DataSalePack pack) {
        return std::string(EnumName(pack.typeSale)) + "_" + std::to_string(pack.id);
    }

    static void EnqueueSalePackShowAgain(DataSalePack pack) {
        shownSalePacksThisSession.erase(SalePackKey(pack));
        AllSalePacks.push_back(pack);
    }
};

#pragma once

#include <string>

#include "data/equipment.h"
#include "ui/frame/board_names.h"

/// What other screens tell the equipment board before they open it.
struct EquipmentRoute {
    static constexpr int FireGunTutorialId = 1001;
    /// The board gives no lessons to a player who is beyond this stage.
    static constexpr int lastLessonStage = 15;

    static inline int CurrentSlotSquadron = 0;
    /// The item to focus at the next showing.
    static inline int IdGo = noItem;
    /// Where its exit leads.
    static inline std::string backBoard = BoardNames::boardHome;
    /// It points at an upgrade, even during a lesson.
    static inline bool IsForceUpgrade = false;

    /// The lesson on changing main guns is due. Equipping that gun unaided ends it.
    static bool IsFireGunTutorialPending();
};

#pragma once

#include "data/save/data_save_talent.h"

/// Chooses a talent and gives it plenty of charges; -1 chooses none.
inline void SelectTestTalent(int id) {
    constexpr int charges = 10;
    DataSaveTalent::CurrentTalentID.Set(id);
    if (id >= 0) DataSaveTalent::TalentNumber.Set(id, charges);
}

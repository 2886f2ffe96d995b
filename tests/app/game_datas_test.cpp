/*
 * Saves equipment and checks the squadron built from it.
 */
#include "app/game_datas.h"

#include <gtest/gtest.h>

#include "data/save/data_save_equipments.h"

TEST(GameDatas, TheCurrentSquadronNumbersItsFuselageTemplate) {
    // Template numbers start at 1, with 0 for an empty slot: 1005 becomes 6. Each pair holds one
    // slot's left and right, so 2001 in the second left slot gives {2, 0}.
    const std::tuple<int, std::vector<int>, std::vector<int>, Squadron> cases[] = {
        {0, {1000, -1, -1}, {-1, -1, -1}, {1, {1, 0}}},
        {-1, {-1, 2001, -1}, {1005, -1, -1}, {0, {0, 6}, {2, 0}}},
    };
    DataSaveEquipments::CheckInit();  // the starting kit would take the place of the first
    for (const auto& [fuselage, left, right, expected] : cases) {
        DataSaveEquipments::Save(0, fuselage, left, right);
        const Squadron squadron = GameDatas::CurrentSquadron();
        EXPECT_EQ(squadron, expected) << fuselage;
        EXPECT_EQ(squadron.idPilot, 1);
        EXPECT_EQ(squadron.idSkills, (std::array{-1, -1}));
    }
}

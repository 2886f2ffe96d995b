/*
 * Tests which items a squadron may carry, what quick equip picks, which rows the selection grid
 * lists and what a trial flies. The rules share the saved squadrons, where an item has two copies
 * to be spread over all slots. Tests first write squadrons into the save, then ask one rule and
 * compare ids or row statuses.
 */
#include "screens/equipment/squadron_rules.h"

#include "data/save/data_save_equipments.h"
#include "screens/equipment/board/grid_rows.h"
#include "screens/equipment/item_trial.h"
#include "support/scene_test.h"

namespace {

using namespace DataSaveEquipments;
using Ids = std::vector<int>;

const Ids nothing{noItem, noItem, noItem};

/// A new player owns the guns 1000, 1001 and 1005, and flies 1000 and 1005 in squadron 0.
class SquadronRulesTest : public SceneTest {
protected:
    // Reading the data once sets up the new player's squadrons, which the tests below count on.
    SquadronRulesTest() { Datas(); }

    // Gives one status for each row that shows the item, in grid order; an empty result means that
    // it is not listed.
    static Ids StatusesOf(int id, const GridQuery& query) {
        Ids statuses;
        for (const ItemGroup& group : GridGroups(query)) {
            for (const EquipmentSort& row : group.rows) {
                if (row.id == id) statuses.push_back(row.status);
            }
        }
        return statuses;
    }
};

// Squadron 0 flies one copy of gun 1000 and the left slot of squadron 1 takes the second. Placing
// it there again uses no further copy, but the right slot and squadron 2 would need a third.
TEST_F(SquadronRulesTest, RefusesAThirdCopy) {
    EXPECT_TRUE(SquadronRules::TryPlace(1, {mainGunSlot, false}, 1000));
    EXPECT_TRUE(SquadronRules::TryPlace(1, {mainGunSlot, false}, 1000)) << "the same slot again";
    EXPECT_FALSE(SquadronRules::TryPlace(1, {mainGunSlot, true}, 1000));
    EXPECT_FALSE(SquadronRules::TryPlace(2, {mainGunSlot, true}, 1000));
    EXPECT_EQ(GetRightEquipments(1), nothing);
}

TEST_F(SquadronRulesTest, QuickEquipPairsAnItemOnlyWhenItHasNoRival) {
    SetUnlocked(2000, true);
    SetUnlocked(3000, true);
    Save(0, 0, {1000, noItem, 3000}, {1005, noItem, noItem});
    SquadronRules::QuickEquip(1);
    // Guns 1001 and 1005 compete, so each side gets a different one. 2000 has no rival and fills
    // both sides. 3000 has none either, but squadron 0 holds one copy, so only the left side gets
    // it.
    EXPECT_EQ(GetLeftEquipments(1), (Ids{1001, 2000, 3000}));
    EXPECT_EQ(GetRightEquipments(1), (Ids{1005, 2000, noItem}));
}

TEST_F(SquadronRulesTest, TheGridListsTheCopiesThatAreNotElsewhere) {
    Save(1, noItem, {1001, noItem, noItem}, {1001, noItem, noItem});
    // Both copies sit in squadron 1, so its own grid lists them as 11 and 10, while squadron 0
    // finds none left. A row with -1 is a free copy or a locked item.
    EXPECT_EQ(StatusesOf(1001, {.squadronIndex = 1}), (Ids{11, 10}));
    EXPECT_EQ(StatusesOf(1001, {.squadronIndex = 0}), Ids{});
    EXPECT_EQ(StatusesOf(1000, {.squadronIndex = 1}), Ids{-1});
    EXPECT_EQ(StatusesOf(0, {.squadronIndex = 1}), Ids{}) << "squadron 0 flies it";
    EXPECT_EQ(StatusesOf(1002, {.squadronIndex = 1}), Ids{-1}) << "locked";

    // With 1001 selected for a refit, both its copies count as free and the locked 1002 is left
    // out.
    const GridQuery refit{.squadronIndex = 1, .equipmentSelected = 1001};
    EXPECT_EQ(StatusesOf(1001, refit), (Ids{-1, -1}));
    EXPECT_EQ(StatusesOf(1002, refit), Ids{});
}

TEST_F(SquadronRulesTest, ATrialBorrowsAFuselageForASquadronWithout) {
    const Ids withCannon{noItem, 2003, noItem};
    // Squadron 2 has no fuselage, so the trial flies fuselage 0 with the cannon on both sides. The
    // save must stay without one.
    EXPECT_EQ(TrialSquadron(2, 2003), (SaveSquadron{0, withCannon, withCannon}));
    EXPECT_EQ(IdSpaceship(2), noItem);
    // While the player changes the first squadron's fuselage, it has none either.
    IdSpaceship.Set(0, noItem);
    EXPECT_EQ(TrialSquadron(0, 2003).idSpaceship, 0);
    // When the item on trial is itself a fuselage, it is flown in place of the borrowed one.
    EXPECT_EQ(TrialSquadron(0, 3).idSpaceship, 3);
}

}  // namespace

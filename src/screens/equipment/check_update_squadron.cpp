/*
 * Shows at most one of two marks for a squadron, worked out afresh whenever the component is
 * enabled. OnEnable pools the gear of both sides and asks whether the ship or any of that gear can
 * gain a rank or a level.
 */
#include <algorithm>

#include "data/balance/equipment/data_balance_equipment.h"
#include "data/save/data_save_equipments.h"
#include "engine/behaviour.h"

/// Marks a squadron's button while the player can afford to improve something in it.
class CheckUpdateSquadron : public Component {
public:
    void Describe(Fields& fields) override {
        fields("idSquadron", idSquadron)("fxUpLevel", fxUpLevel)("fxUpRank", fxUpRank);
    }

    void OnEnable() override {
        using namespace DataBalanceEquipment;
        if (!DataSaveEquipments::IsSquadronUnlocked(idSquadron)) return;
        const SaveSquadron squadron = DataSaveEquipments::GetSaveSquadron(idSquadron);
        std::vector<int> gear = squadron.leftEquipments;
        gear.insert(gear.end(), squadron.rightEquipments.begin(), squadron.rightEquipments.end());
        // Negative ids stand for no item and must not reach the balance queries below. The ship id
        // is guarded in the same way.
        std::erase_if(gear, [](int id) { return id < 0; });

        const int ship = squadron.idSpaceship;
        const bool canRankUp = (ship >= 0 && IsCanRankUpSpaceship(ship)) ||
                               std::ranges::any_of(gear, IsCanRankUpEquipment);
        const bool canLevelUp = (ship >= 0 && IsCanLevelUpWithGold(ship)) ||
                                std::ranges::any_of(gear, IsCanLevelUpWithGold);
        fxUpRank->SetActive(canRankUp);
        // Rank comes first: if both are possible, only the rank mark shows.
        fxUpLevel->SetActive(canLevelUp && !canRankUp);
    }

private:
    int idSquadron = 0;
    Ref<Node> fxUpLevel;
    Ref<Node> fxUpRank;
};

REGISTER_COMPONENT(CheckUpdateSquadron);

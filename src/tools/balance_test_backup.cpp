/*
 * Copies the values that a balance test changes to keys of their own, and later writes them back.
 * Both directions take the same walk over fuselages, gear, squadron and progress, handing each
 * value with its name to an exchange function and giving the save what it answers. The backup's
 * exchange stores the value and answers it unchanged, and the restore's answers the stored copy. A
 * flag, itself saved, tells whether a whole backup is waiting.
 */
#include "tools/balance_test_backup.h"

#include <functional>

#include "data/balance/equipment/data_balance_spaceship.h"
#include "data/balance/run/data_balance_talent.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_overdrive.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_spaceship.h"
#include "data/save/data_save_talent.h"
#include "data/save/data_save_tutorial.h"

namespace BalanceTestBackup {
namespace {

constexpr Saved<bool> isBackedUp{"BALANCETEST_BACKED_UP"};
constexpr Saved<int, std::string> kept{"BALANCETEST_BACKUP_{0}"};

/// Is shown each value of the save with its name, and answers what the value is to become. One walk
/// thus serves both directions.
using Exchange = std::function<int(const std::string& name, int value)>;

void WalkFuselages(const Exchange& exchange) {
    using namespace DataSaveSpaceship;
    for (const int id : DataSaveEquipments::DefaultSpaceshipDatas().Keys()) {
        SetRank(id, exchange(Format("SHIP_RANK_{0}", id), GetRank(id)));
        for (int stat = 0; stat < DataBalanceSpaceship::NumberStats; ++stat) {
            SetLevel(id, stat,
                     exchange(Format("SHIP_LEVEL_{0}_{1}", id, stat), GetLevel(id, stat)));
        }
        SetUnlocked(id, exchange(Format("SHIP_UNLOCKED_{0}", id), IsUnlocked(id)), false);
    }
}

void WalkGear(const Exchange& exchange) {
    using namespace DataSaveEquipments;
    for (const auto& [id, plain] : DefaultDatas()) {
        // An item without saved data starts from its default, which the walk then saves, even when
        // it is only backing up.
        Equipment item = Datas().GetOr(id, plain);
        item.level = exchange(Format("EQ_LEVEL_{0}", id), item.level);
        item.rank = exchange(Format("EQ_RANK_{0}", id), item.rank);
        SaveEquipmentData(item);
        SetUnlocked(id, exchange(Format("EQ_UNLOCKED_{0}", id), IsUnlocked(id)), false);
    }
}

void WalkSquadron(const Exchange& exchange) {
    auto [ship, left, right] = DataSaveEquipments::GetSaveSquadron(0);
    for (int slot = 0; slot < DataSaveEquipments::slotsPerSide; ++slot) {
        left.at(slot) = exchange(Format("SQ_LEFT_{0}", slot), left.at(slot));
        right.at(slot) = exchange(Format("SQ_RIGHT_{0}", slot), right.at(slot));
    }
    DataSaveEquipments::Save(0, exchange("SQ_SHIP", ship), left, right);
}

void WalkProgress(const Exchange& exchange) {
    // Takes a saved value and the ids that complete its key, none for a plain one. It writes only
    // when the answer differs, so a backup leaves these values untouched.
    const auto visit = [&](const std::string& name, const auto& saved, auto... id) {
        const int value = exchange(name, saved(id...));
        if (value != saved(id...)) saved.Set(id..., value);
    };
    visit("TALENT_CURRENT", DataSaveTalent::CurrentTalentID);
    for (int id = 0; id < DataBalanceTalent::NumberTalent; ++id) {
        visit(Format("TALENT_NUMBER_{0}", id), DataSaveTalent::TalentNumber, id);
    }
    visit("STAGE_TARGET", DataSavePlay::StageTarget);
    visit("OVERDRIVE_NUMBER", DataSaveOverdrive::OverdriveNumber);
    visit("INDEX_FORCE_CLICK_HOME", DataSaveTutorial::IndexForceClickHome);
}

void Walk(const Exchange& exchange) {
    DataSaveEquipments::Datas();  // a new player's starting kit is written at the first use
    for (const auto walk : {WalkFuselages, WalkGear, WalkSquadron, WalkProgress}) walk(exchange);
}

}  // namespace

void BackupIfNeeded() {
    if (isBackedUp()) return;
    Walk([](const std::string& name, int value) {
        kept.Set(name, value);
        return value;
    });
    // Set after the walk, so a backup cut short does not count and is made again from the start.
    isBackedUp.Set(true);
}

void RestoreBackup() {
    if (!isBackedUp()) return;
    // A value without a copy, such as that of an item added to the defaults since the backup,
    // stays as the save has it now.
    Walk([](const std::string& name, int value) { return kept.Find(name).value_or(value); });
    DataSaveEquipments::ResetStatic();
    isBackedUp.Set(false);
}

}  // namespace BalanceTestBackup

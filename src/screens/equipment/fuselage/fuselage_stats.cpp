/*
 * Turns one fuselage's saved levels and rank, through the balance tables, into stat rows of bar,
 * level, price and highlight. InitStat rebuilds the rows from the save, so this class keeps only
 * the fuselage id, the chosen stat and the delayed first choice. Clicks come back through the
 * callbacks that Wake hands to the rows: one on a row goes to Select, one on its button to the
 * owner, which pays, saves the level and then calls OnUpgraded.
 */
#include "screens/equipment/fuselage/fuselage_stats.h"

#include "data/home_notices.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_spaceship.h"
#include "data/save/data_save_tutorial.h"
#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "screens/equipment/fuselage/spaceship_stat_display.h"
#include "ui/frame/intruction_object.h"

REGISTER_COMPONENT(FuselageStats);

using namespace DataBalanceSpaceship;
using DataSaveResources::Gold;
using DataSaveSpaceship::GetRank;

namespace {

constexpr int healthStat = 0;

/// The first rank whose levels are not all bought, up to the fuselage's own.
int RankStepOf(int level, int rank) {
    // A level equal to a cap already belongs to the next step, if the rank allows one. With caps
    // of 10, 20 and 30, level 10 is step 1 at rank 2, but stays step 0 at rank 0.
    int step = 0;
    while (step < rank && level >= SpaceshipBaseStat::GetMaxLevel(step)) ++step;
    return step;
}

}  // namespace

void FuselageStats::Describe(Fields& fields) {
    fields("style", style)("MaxLength", MaxLength)("rows", rows);
}

void FuselageStats::Wake() {
    for (int stat = 0; stat < NumberStats; ++stat) {
        // Clicking the chosen row again passes an empty choice, which closes it.
        rows[stat]->onClickStat = [this, stat] {
            if (IsUpgradable()) Select(currentStat == stat ? std::nullopt : std::optional(stat));
        };
        rows[stat]->onClickUpgrade = [this, stat] { onClickUpgrade(stat); };
    }
}

// Back from the shop, with other funds.
void FuselageStats::OnEnable() {
    // The component can be enabled before the first Show, when there is no fuselage to look up.
    if (id == noItem) return;
    InitStat(false);
    // InitStat leaves the select animation alone, so the row that is still chosen has to be told
    // again.
    if (currentStat) rows[*currentStat]->SetSelect(true, false);
}

void FuselageStats::Show(int idSpaceship) {
    id = idSpaceship;
    currentStat.reset();
    for (const auto& row : rows) row->SetSelect(false, true);
    InitStat(true);
    if (IsLive()) Restart(selecting, IESelectFirst());
}

void FuselageStats::OnUpgraded(int stat) {
    InitStat(false);
    rows[stat]->Celebrate();
}

bool FuselageStats::IsUpgradable() const {
    // Gates the choice, the preview, the button and the highlight alike. Board style passes, so a
    // board can sell levels too.
    return style != StatStyle::Details && DataSaveSpaceship::IsUnlocked(id);
}

int FuselageStats::Level(int stat) const { return DataSaveSpaceship::GetLevel(id, stat); }

float FuselageStats::Value(int stat, int level) const {
    return SpaceshipBaseStat::GetValueWithLevel(id, stat, GetRank(id), level);
}

float FuselageStats::Price(int stat) const { return GetUpgradeStatPrice(id, stat, Level(stat)); }

StatBar FuselageStats::BarOf(int stat) const {
    // One scale serves all fuselages, so that bar lengths compare between them. If the best
    // fuselage reaches 1200 and MaxLength is 360, a point is 0.3 pixels, and a fuselage that tops
    // out at 600 gets a bar of 180.
    const float pixelsPerPoint = MaxLength / SpaceshipBaseStat::GetMaxStats()[stat];
    const int level = Level(stat);
    const float value = Value(stat, level);
    if (style == StatStyle::Board) {
        const float max = SpaceshipBaseStat::GetMaxStatValue(id, stat, GetRank(id));
        // `upgrade` equals `current`, so this style shows no preview.
        return {.length = pixelsPerPoint * max, .current = value, .upgrade = value, .max = max};
    }
    // The bar covers one rank step and starts from the value at the end of the step before. With a
    // step from level 10 (value 100) to level 20 (value 200), a value of 140 gives `current` 40 of
    // `max` 100. At level 10 the bar is empty again if the rank allows this step; at the rank's
    // own cap it is full.
    const int step = RankStepOf(level, GetRank(id));
    const int last = SpaceshipBaseStat::GetMaxLevel(step);
    const float start = Value(stat, last - SpaceshipBaseStat::GetMaxLevelPerRank(step));
    return {.length = pixelsPerPoint * SpaceshipBaseStat::GetMaxStats(id)[stat],
            .current = value - start,
            .upgrade = (IsUpgradable() ? Value(stat, level + 1) : value) - start,
            .max = Value(stat, last) - start};
}

std::string FuselageStats::LevelText(int stat) const {
    // An empty text makes the row hide its level badge.
    if (style == StatStyle::Board) return {};
    if (style == StatStyle::Details) return ToText(Level(stat));
    // Steps count from 0, the number on the badge from 1.
    return ToText(RankStepOf(Level(stat), GetRank(id)) + 1);
}

std::string FuselageStats::StatusText(int stat) const {
    const char* unit = stat == healthStat ? "" : "%";
    const float value = Value(stat, Level(stat));
    const float gain = Value(stat, Level(stat) + 1) - value;
    std::string text = Format("{0}{1}", value, unit);
    // An empty `currentStat` differs from every stat, so with nothing chosen no row shows a gain.
    if (currentStat != stat || gain <= 0) return text;
    return Format("<color=green><size=30>+{0}{1} </size></color>{2}", gain, unit, text);
}

void FuselageStats::InitStat(bool isInit) {
    for (int stat = 0; stat < NumberStats; ++stat) {
        SpaceshipStatDisplay& row = *rows[stat];
        row.Setup(BarOf(stat), LevelText(stat),
                  Format("{0}<size=35><sprite name=gold_icon></size>", Price(stat)), isInit);
        row.SetStatStatus(StatusText(stat));
        row.btnUpgrade->node->SetActive(style != StatStyle::Details);
        row.btnUpgrade->interactable = IsUpgradable();
        // Without the cap test a row would light up for a level that cannot be bought before a
        // rank-up.
        const bool isBelowCap = Level(stat) < SpaceshipBaseStat::GetMaxLevel(GetRank(id));
        row.SetUpgradeEffect(IsUpgradable() && isBelowCap && Price(stat) <= Gold());
    }
}

void FuselageStats::UpdateAllPrices(int lvl, int lvMax) {
    for (int stat = 0; stat < NumberStats; ++stat) {
        rows[stat]->SetUpgradeEffect(lvl < lvMax && GetUpgradeStatPrice(id, stat, lvl) <= Gold());
    }
}

void FuselageStats::Select(std::optional<int> stat) {
    // The list is built left to right: `currentStat` already holds the new choice when the loop
    // starts, and the first entry is the old one. Going from stat 0 to 2, row 0 is deselected and
    // loses its gain text, then row 2 is selected and gets one. StatusText reads `currentStat`, so
    // the exchange has to come first.
    for (const std::optional<int> changed : {std::exchange(currentStat, stat), stat}) {
        if (!changed) continue;
        rows[*changed]->SetSelect(changed == stat, false);
        rows[*changed]->SetStatStatus(StatusText(*changed));
    }
}

Routine FuselageStats::IESelectFirst() {
    co_await RealSeconds(0.1f);
    // The player may have chosen a row during the wait, and that choice stands.
    if (!IsUpgradable() || currentStat) co_return;
    // Not even the cheapest level can be paid, so the choice falls on the health row.
    if (GetUpgradeStatMinPrice(id) > Gold()) co_return Select(healthStat);

    int first = healthStat;
    for (int stat = 0; stat < NumberStats; ++stat) {
        if (Price(stat) > Price(first)) first = stat;
    }
    if (DataSaveTutorial::IsFocusUpgradeFuselage() && !HomeNotices::isDelayCheckSalePack) {
        if (Price(healthStat) <= Gold()) first = healthStat;
        // FuselageWorkshop::OnClickStatUpgrade hides this pointer and clears the tutorial flag.
        IntructionObject::SetObject(rows[first]->btnUpgrade->node);
    }
    Select(first);
}

#pragma once

#include <array>
#include <functional>
#include <optional>

#include "data/balance/equipment/data_balance_spaceship.h"
#include "engine/behaviour.h"

class SpaceshipStatDisplay;
struct StatBar;

/// How the rows measure a stat.
enum class StatStyle {
    /// Within its current rank step, with the number of that step and a preview of the next level.
    Upgrade,
    /// Within its current rank step, with its level. Nothing can be chosen or bought.
    Details,
    /// From zero to the top of the fuselage's rank.
    Board
};

/// A fuselage's four stat rows, and which of them is chosen.
class FuselageStats : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void OnEnable() override;

    /// Drops the choice, fills the bars, and a moment later chooses a row for the player.
    void Show(int idSpaceship);
    /// The stat has gained a level in the save.
    void OnUpgraded(int stat);
    /// Lights each row whose price at that level the player can pay; none at the cap.
    void UpdateAllPrices(int lvl, int lvMax);

    std::function<void(int stat)> onClickUpgrade;

private:
    bool IsUpgradable() const;
    int Level(int stat) const;
    float Value(int stat, int level) const;
    float Price(int stat) const;
    StatBar BarOf(int stat) const;
    std::string LevelText(int stat) const;
    std::string StatusText(int stat) const;

    void InitStat(bool isInit);
    void Select(std::optional<int> stat);
    Routine IESelectFirst();

    StatStyle style = StatStyle::Upgrade;
    /// The bar of the fuselage that is best in a stat.
    float MaxLength = 360;
    std::array<Ref<SpaceshipStatDisplay>, DataBalanceSpaceship::NumberStats> rows;

    int id = noItem;
    std::optional<int> currentStat;
    RoutineHandle selecting;
};

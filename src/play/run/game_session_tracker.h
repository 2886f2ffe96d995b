#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "services/analytics/game_analyser.h"

/// Follows one run and reports it to analytics. The statics do nothing while no run is tracked.
class GameSessionTracker final : public Component {
public:
    enum class Skill { Overdrive, Fuselage, Talent };

    static void BeginRun();
    /// With "victory", "defeat" or "quit". Only the first call counts.
    static void EndRun(std::string_view result);
    static void OnWave(int index, std::string name, bool isBoss);
    /// A fatal hit comes before the death, which reports its wave in place of a hot wave.
    static void OnPlayerHit(float damage, float maxHealth, bool isFatal = false);
    static void OnReborn(std::string_view method, int cost);
    static void OnSkillUsed(Skill skill);

    static bool RunEndedInThisScene();
    static bool InCombat();
    /// "none" outside a tracked run.
    static std::string CurrentGun();

    void Wake() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    /// Unpaused seconds, and damage as a share of the ship's health.
    struct Tally {
        int Seconds() const { return RoundToInt(seconds); }
        int Percent() const { return RoundToInt(damage * 100); }

        double seconds = 0;
        double damage = 0;
    };

    struct Wave {
        std::string name = "none";
        /// From 1; 0 before the first wave.
        int number = 0;
        bool isBoss = false;
        bool wasHot = false;
        Tally tally = {};
    };

    /// The scene's tracker between the run's beginning and its end.
    static GameSessionTracker* Tracking();
    void ReportWaveHot(bool died);
    void ReportBossFight(std::string_view result) const;

    std::optional<GameAnalyser::RunId> run;
    bool hasFightBegun = false;
    GameAnalyser::StageEnd report;
    Tally total;
    Wave wave;
    int combatFrames = 0;
    double combatSeconds = 0;
    double lastFrameAt = 0;
};

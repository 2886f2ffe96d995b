/*
 * Prepares a test run when it wakes and steers it while it lasts. Apply has the save backed up,
 * writes the chosen ship, gear, talent and progress into it, sets the static hooks for drops,
 * enemy strength and waves, and sets up the campaign stage. Update then keeps movement unlocked,
 * and DrawOverlay shows a panel for speed and god mode. Leaving the scene or quitting puts the
 * save back.
 */
#include "app/events.h"
#include "data/balance/equipment/data_balance_spaceship.h"
#include "data/balance/run/data_balance_enemies.h"
#include "data/balance/run/data_balance_items.h"
#include "data/balance/run/data_balance_overdrive.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_overdrive.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_spaceship.h"
#include "data/save/data_save_tutorial.h"
#include "data/stages/wave_meta.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/overlay.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "play/run/game_manager.h"
#include "play/run/game_play_manager.h"
#include "play/run/game_setup.h"
#include "play/run/game_timer.h"
#include "play/run/waves/game_load_waves.h"
#include "screens/flow/run/lessons/game_instructions.h"
#include "screens/flow/run/story/test_next_animation.h"
#include "tools/balance_test_backup.h"
#include "tools/test_talent.h"

/// Plays one stage, or one wave of it, with a chosen loadout, enemy strength and speed. The save is
/// put back when the scene ends.
class BalanceTestConfig : public DeveloperTool {
public:
    // The live switch, which the panel flips. The field godMode only gives its starting value.
    static inline bool GodMode = false;

    void Describe(Fields& fields) override {
        fields("waveNumber", waveNumber)("stageIndex", stageIndex)("stageMode", stageMode);
        fields("shipIndex", shipIndex)("shipLevel", shipLevel)("shipRank", shipRank);
        fields("gunLeft", left.ids[0])("cannonLeft", left.ids[1])("droneLeft", left.ids[2]);
        fields("gunRight", right.ids[0])("cannonRight", right.ids[1])("droneRight", right.ids[2]);
        fields("levelLeft", left.levels)("rankLeft", left.ranks);
        fields("levelRight", right.levels)("rankRight", right.ranks);
        fields("talentId", talentId)("itemDropId", itemDropId)("godMode", godMode);
        fields("enemyHpMultiplier", enemyHpMultiplier)("enemyDmgMultiplier", enemyDmgMultiplier);
    }

    void Wake() override {
        constexpr float forceSeconds = 3;
        Apply();
        forceSkillButtonUntil = Time::Now() + forceSeconds;
    }

    void Update() override {
        if (Input::WasPressed(Key::H)) hideTestUI = !hideTestUI;
        // Set again every frame, so a change made elsewhere lasts no longer than until the next
        // update.
        GameInstructions::IsThroughInstruction = true;
        // Posted every frame for three seconds rather than once, so that a button which starts to
        // listen within that time is still reached.
        if (Time::Now() < forceSkillButtonUntil) {
            Events::Post(EventID::OnActiveSkillButton);
            Events::Post(EventID::OnActiveOverdriveButton);
        }
        const auto rules = GamePlayManager::Instance();
        if (!rules) return;
        rules->SetLockMovement(false);
        if (const Ref<Node> player = GameManager::Player()) rules->RefreshPlayerReferences(player);
    }

    void DrawOverlay() override {
        if (hideTestUI) return;
        const bool isOneWave = GameLoadWaves::lisWaveCheck != nullptr;
        // The wave line shown for a single wave needs 18 more in height, 122 instead of 104.
        Overlay::BeginBox({Screen::Width() * 0.5f - 200, 90}, {190, isOneWave ? 122.f : 104.f}, 2);
        // Stages count from 0 but are shown from 1, so index 4 reads as map 5. The first number is
        // the stage being played, the second the one chosen here.
        Overlay::Label(
            Format("Map: {0} | Chọn: {1}", GameCampaignSetup::StageIndex + 1, stageIndex + 1));
        if (isOneWave) Overlay::Label("Wave: " + WaveMeta::NameOf(waveNumber));
        Overlay::Label(Format("Tua: x{0}", ChosenSpeed()));
        Overlay::Slider(sliderValue, 0, TimeScaleSteps.size() - 1);
        Overlay::Toggle(" Bất tử (không mất máu)", GodMode);
        Overlay::EndBox();
        // Comes after the slider, so that a new choice takes effect in the same draw. It is not
        // reached while the panel is hidden.
        HoldSpeed();
    }

    // Whichever of OnQuit and OnDestroy comes first restores the save. That clears the backup's
    // flag, so the other call does nothing.
    void OnQuit() override { BalanceTestBackup::RestoreBackup(); }

    void OnDestroy() override {
        GodMode = false;
        GameLoadWaves::lisWaveCheck = nullptr;
        BalanceTestBackup::RestoreBackup();
    }

private:
    static constexpr std::array TimeScaleSteps{1.f, 1.5f, 2.f, 4.f, 8.f};

    /// Each list is main gun, cannon, drone.
    struct Side {
        using Slots = std::array<int, DataSaveEquipments::slotsPerSide>;

        Slots ids{DataSaveEquipments::startingLeftGun, noItem, noItem};
        Slots levels{};
        Slots ranks{};
    };

    // The backup must come first, because the steps after it overwrite the save. If an earlier
    // test was cut short, its backup is kept, so that the player's own values are restored in the
    // end and not that test's.
    void Apply() {
        BalanceTestBackup::BackupIfNeeded();
        GrantShip();
        const std::vector<int> leftIds = Grant(left);
        DataSaveEquipments::Save(0, shipIndex, leftIds, Grant(right));
        SelectTestTalent(talentId);
        SetHooks();
        UnlockEverything();
        ApplyWave();
        GameSetup::SetNewGameCampaign(stageIndex, 0, stageMode);
    }

    void GrantShip() const {
        DataSaveSpaceship::SetUnlocked(shipIndex, true, false);
        DataSaveSpaceship::SetRank(shipIndex, shipRank);
        for (int stat = 0; stat < DataBalanceSpaceship::NumberStats; ++stat) {
            DataSaveSpaceship::SetLevel(shipIndex, stat, shipLevel);
        }
    }

    /// Answers the side's slots, with an unknown item's left empty.
    static std::vector<int> Grant(const Side& side) {
        // All slots start empty, so an unknown id leaves a gap and the others keep their places: a
        // gun, an unknown cannon and a drone give gun, noItem, drone.
        std::vector<int> slots(side.ids.size(), noItem);
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            const Equipment* plain = DataSaveEquipments::DefaultDatas().Find(side.ids[slot]);
            if (!plain) continue;
            // Built from the default data and not from the player's own item, so only the level
            // and rank come from the test.
            Equipment item = *plain;
            item.level = side.levels[slot];
            item.rank = side.ranks[slot];
            DataSaveEquipments::SetUnlocked(item.instanceId, true, false);
            DataSaveEquipments::SaveEquipmentData(item);
            slots[slot] = item.instanceId;
        }
        return slots;
    }

    void SetHooks() const {
        DataBalanceItems::idItemTest = itemDropId;
        DataBalanceEnemyHp::testBalence = enemyHpMultiplier;
        DataBalanceEnemyDamage::testBalence = enemyDmgMultiplier;
        GodMode = godMode;
        GameInstructions::isOnTutorial = false;
        TestNextAnimation::isOnStory = false;
    }

    // Progress is raised but never lowered: a stage target of 12 becomes 999, while a home lesson
    // index of 5 stays 5. The overdrive number is set to its maximum whatever it was.
    static void UnlockEverything() {
        constexpr int pastHomeLesson = 2;
        constexpr int pastEveryStage = 999;
        const auto raise = [](const Saved<int>& saved, int least) {
            if (saved() < least) saved.Set(least);
        };
        raise(DataSaveTutorial::IndexForceClickHome, pastHomeLesson);
        raise(DataSavePlay::StageTarget, pastEveryStage);
        DataSaveOverdrive::OverdriveNumber.Set(DataBalanceOverdrive::OverdriveMaxCount);
    }

    // The hooks are static and may still hold a wave from an earlier test, so they are cleared
    // before anything is chosen. The list stays null, for the whole stage, when the number is 0 or
    // less or the wave has no resource.
    void ApplyWave() const {
        GameLoadWaves::lisWaveCheck = nullptr;
        GameLoadWaves::stageIncodeTest = -1;
        GameLoadWaves::stageBalanceWaveTest = -1;
        if (waveNumber <= 0) return;
        const std::string wave = WaveMeta::NameOf(waveNumber);
        if (Resources::Exists(WaveMeta::PathOf(wave))) {
            // The count comes before the value here: wave 12 gives a list with the single element
            // 12.
            GameLoadWaves::lisWaveCheck = std::make_shared<std::vector<int>>(1, waveNumber);
        } else {
            Log::Warning("[Balance Test] Không có wave {} -> chơi cả map {}.", wave,
                         stageIndex + 1);
        }
    }

    // The slider moves freely between steps and is rounded to the nearest: 1.4 gives step 1, which
    // is 1.5x, and 2.8 gives step 3, which is 4x. Its range of 0 to 4 keeps at() from throwing.
    float ChosenSpeed() const { return TimeScaleSteps.at(RoundToInt(sliderValue)); }

    // A time scale of 0 is left alone, so that moving the slider does not end a pause. The
    // multiplier is stored even then.
    void HoldSpeed() const {
        if (GameTimer::TimeMulti == ChosenSpeed()) return;
        GameTimer::TimeMulti = ChosenSpeed();
        if (Time::Scale() > 0) Time::SetScale(GameTimer::TimeScale());
    }

    int waveNumber = 0;  // 0 plays the whole stage
    int stageIndex = 0;
    int stageMode = 0;
    int shipIndex = 0;
    int shipLevel = 0;
    int shipRank = 0;
    Side left;
    Side right;
    int talentId = -1;
    int itemDropId = -1;
    float enemyHpMultiplier = 1;
    float enemyDmgMultiplier = 1;
    bool godMode = false;

    float sliderValue = 0;
    bool hideTestUI = false;
    float forceSkillButtonUntil = 0;
};

REGISTER_COMPONENT(BalanceTestConfig);

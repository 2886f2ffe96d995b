/*
 * Pushes the settings of one component into static fields of the enemies, items, player, tutorial,
 * story and wave loader, so that none of them needs a link to it. Wake writes them all and chooses
 * the waves; Start runs a map builder on the same node early and chooses again. Of the three
 * sources for waves the later wins: the list typed here, the builder's map, the entry in the table
 * of the current mode. Outside test mode neither step writes anything.
 */
#include "data/balance/run/data_balance_enemies.h"
#include "data/balance/run/data_balance_items.h"
#include "play/run/game_setup.h"
#include "play/run/waves/game_load_waves.h"
#include "play/ship/player_controller.h"
#include "screens/flow/run/lessons/game_instructions.h"
#include "screens/flow/run/story/test_next_animation.h"
#include "tools/creat_map.h"
#include "tools/test_talent.h"

using namespace DataBalanceMaps;

/// The switches of a test run. Unlike the balance test it backs nothing up.
class TestConfig : public Component {
public:
    void Describe(Fields& fields) override {
        fields("isTestMode", isTestMode)("xHpToTest", xHpToTest)("testTalent", testTalent);
        fields("testDevice", testDevice)("testItem", testItem);
        fields("OnTutorial", OnTutorial)("OnStory", OnStory)("stageInData", stageInData);
        fields("getStageInCreatMap", getStageInCreatMap)("getStageInDataTest", getStageInDataTest);
        fields("lisWaveCheck", lisWaveCheck);
    }

    void Wake() override {
        if (!isTestMode) return;
        DataBalanceEnemyHp::testBalence = xHpToTest;
        DataBalanceItems::idItemTest = testItem;
        SelectTestTalent(testTalent);
        PlayerController::iTest = testDevice;
        GameInstructions::isOnTutorial = OnTutorial;
        TestNextAnimation::isOnStory = OnStory;
        GameLoadWaves::stageIncodeTest = stageInData;
        ChooseWaves();
    }

    // The run loads its waves in its start step, before the first update.
    void Start() override {
        // The builder's own first update would come after the waves are loaded, so it is run by
        // hand, and the choice is repeated to pick up a map it has just changed.
        if (const auto builder = node->Get<CreatMap>(); builder && isTestMode) {
            builder->Update();
            ChooseWaves();
        }
    }

private:
    // Any challenge but Protect gets the Rescue table; a mode that is neither campaign nor
    // challenge gets null.
    static const WaveLists* TableOfMode() {
        if (GameSetup::GameMode == GameMode::Campaign) return &AllCampaignMaps();
        if (GameSetup::GameMode != GameMode::Challenge) return nullptr;
        const bool isProtect = GameChallengeSetup::challenge == GameChallengeSetup::Protect;
        return isProtect ? &LisLisWaveChallengeProtect() : &LisLisWaveChallengeRescue();
    }

    void ChooseWaves() {
        const auto builder = node->Get<CreatMap>();
        // Stage 3 takes lisLisMap[2]; 0, -1 or a number past the end leaves the list as it was.
        if (builder && getStageInCreatMap > 0 &&
            getStageInCreatMap <= std::ssize(builder->lisLisMap)) {
            lisWaveCheck = builder->lisLisMap[getStageInCreatMap - 1].lisWave;
        }
        // Unlike above, a stage that the table lacks, or a mode without a table, empties the list
        // instead of keeping it.
        if (getStageInDataTest > 0) {
            const WaveLists* table = TableOfMode();
            const bool hasEntry = table && getStageInDataTest <= std::ssize(*table);
            lisWaveCheck = hasEntry ? (*table)[getStageInDataTest - 1] : WaveIds();
        }
        // The loader gets a copy, so later changes to the field don't reach it.
        GameLoadWaves::lisWaveCheck = std::make_shared<WaveIds>(lisWaveCheck);
    }

    bool isTestMode = false;
    float xHpToTest = 2;
    int testTalent = -1;
    int testDevice = -1;
    int testItem = -1;
    bool OnTutorial = false;
    bool OnStory = false;
    // Stages count from 1 here.
    int stageInData = -1;
    int getStageInCreatMap = -1;
    int getStageInDataTest = -1;
    WaveIds lisWaveCheck;
};

/// A short draft of the campaign, for a designer to take test waves from. The game never reads it.
class ttttt : public Component {
public:
    void Describe(Fields& fields) override { fields("AllCampaignMaps", AllCampaignMaps); }

private:
    WaveLists AllCampaignMaps;
};

REGISTER_COMPONENT(TestConfig, ttttt);

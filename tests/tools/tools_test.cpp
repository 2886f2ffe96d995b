/*
 * Builds the in-editor tools from short templates and checks what they leave in the save, the wave
 * list and the log. Reading the log also clears it, so expected warnings do not fail the fixture.
 */
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_spaceship.h"
#include "engine/render/overlay.h"
#include "play/run/waves/game_load_waves.h"
#include "support/scene_test.h"
#include "tools/creat_map.h"

namespace {

using ToolsTest = SceneTest;

TEST_F(ToolsTest, AnInterruptedBalanceTestIsUndoneByTheNext) {
    using namespace DataSaveEquipments;
    // The save is set up before the snapshots, so that both later comparisons start from a filled
    // one.
    CheckInit();
    const SaveSquadron squadron = GetSaveSquadron(0);
    const Items gear = Datas();

    // This config is left undestroyed, which plays the interruption. The next one must first
    // restore the save, then undo its own changes when destroyed.
    Build("BalanceTestConfig: {shipIndex: 4, cannonLeft: 2003, levelLeft: [9, 9, 9]}");
    ASSERT_TRUE(DataSaveSpaceship::IsUnlocked(4));
    const Ref<Node> next = Build("BalanceTestConfig: {shipIndex: 2, waveNumber: 4999}");
    EXPECT_THAT(TakeLog(), testing::HasSubstr("W-4999"));
    next->DestroyNow();

    EXPECT_EQ(GetSaveSquadron(0), squadron);
    EXPECT_EQ(Datas(), gear);
    EXPECT_FALSE(DataSaveSpaceship::IsUnlocked(4) || IsUnlocked(2003));
}

TEST_F(ToolsTest, TheSwitchboardPlaysAStageOfTheMapBuilder) {
    const auto builder = Spawn("Tools/TestConfig")->Get<CreatMap>();
    RunFrames();
    EXPECT_GE(builder->lisLisMap.at(0).lisWave.back(), 7000) << "the first stage has a boss";
    EXPECT_THAT(builder->lisLisMap.at(1).lisWave, testing::SizeIs(6));
    // The stage at index 1 is the one handed to the wave loader.
    EXPECT_EQ(*GameLoadWaves::lisWaveCheck, builder->lisLisMap[1].lisWave);
}

TEST_F(ToolsTest, SenselessSettingsAreSkipped) {
    Overlay::SetGizmos(true);
    const std::string arena = "CreatArenaMap: {isShowWRandom: true, isShowWFix: true, ";
    // Covers a range of one rank, ranges beyond both ends, a zero maximum, zero columns, and three
    // objects asked of no child or one. Each must pass in silence.
    for (const std::string& tool : std::vector<std::string>{
             arena + "indexRankStart: 3, indexRankEnd: 3}",
             arena + "indexRankStart: -20, indexRankEnd: 400, indexBossStart: -5}",
             arena + "numberMaxToRd: 0}", "SortObject: {numberObj: 3}",
             "{SortObject: {numberObj: 3, numberColumInRow: 0}, children: {Slot: {}}}",
             "{SortObject: {numberObj: 3}, children: {Slot: {}}}"}) {
        Build(tool);
        RunFrames();
        EXPECT_EQ(TakeLog(), "") << tool;
    }
}

}  // namespace

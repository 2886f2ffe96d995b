/*
 * Checks the rewards that depend on time or on saved progress, from the battle pass and offline
 * earnings to login gifts and challenges. The tests steer a virtual clock to either side of a
 * limit, and set saved values directly to reach a state without playing. Some calls change what
 * later ones return, such as collecting gifts, resetting a timer or running the migration, so the
 * steps within a test cannot be reordered freely.
 */
#include <climits>

#include <gmock/gmock.h>

#include "data/balance/data_balance_play.h"
#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/balance/rewards/data_balance_daily_login.h"
#include "data/balance/rewards/data_balance_offline_rewards.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/balance/rewards/data_balance_x2_gold.h"
#include "data/balance/run/data_balance_challenges.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_battle_pass.h"
#include "data/save/data_save_challenges.h"
#include "data/save/data_save_daily_login.h"
#include "data/save/data_save_offline_rewards.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_progress_path.h"
#include "data/save/data_save_talent.h"
#include "platform/clock.h"
#include "support/time_zone.h"

namespace Clock = platform::Clock;
namespace Login = DataBalanceDailyLogin;
namespace Offline = DataSaveOfflineRewards;
namespace Pass = DataBalanceBattlePass;
namespace Path = DataBalanceProgressPath;
using DataBalanceOfflineRewards::GetOfflineRewards;
using DataSaveBattlePass::IdPremiumBattlePass;
using platform::DateTime;
using testing::ElementsAre;

namespace {

constexpr double hour = 3600;
constexpr double day = 24 * hour;

// Each test starts at the same noon in a zone with summer time, so limits can be hit to the second
// and calendar days are predictable.
class Rewards : public testing::Test {
protected:
    Rewards() {
        Clock::UseVirtualTime();
        UseTimeZone("Europe/Berlin");
        Clock::Set(DateTime(2026, 6, 1, 12));
    }
};

}  // namespace

TEST_F(Rewards, ASeasonRunsThirtyDaysThenRestsSeven) {
    EXPECT_FALSE(Pass::IsCanStartSeason());
    DataSavePlay::StageTarget.Set(5);
    ASSERT_TRUE(Pass::IsCanStartSeason());
    Pass::StartSeason();
    // One second before the end, points still count. Those added at the end and in the rest week
    // do not, which is why the total below is 200 and not 202.
    Clock::Advance(30 * day - 1);
    Pass::CheckAddPoint(200);
    EXPECT_FALSE(Pass::IsCanResetSeason() || Pass::IsCanStartSeason());

    Clock::Advance(1);
    Pass::CheckAddPoint(1);
    ASSERT_TRUE(Pass::IsCanResetSeason());
    Pass::ResetSeason();
    Clock::Advance(7 * day - 1);
    Pass::CheckAddPoint(1);
    EXPECT_FALSE(Pass::IsCanStartSeason());
    Clock::Advance(1);
    EXPECT_TRUE(Pass::IsCanStartSeason());
    EXPECT_EQ(DataSaveBattlePass::BattlePassPoint(), 200);

    Pass::StartSeason();
    // A season that starts in the future, as after the clock was set back, counts as over.
    Clock::Set(Clock::Now().AddHours(-1));
    EXPECT_TRUE(Pass::IsCanResetSeason());
}

TEST_F(Rewards, TheBonusPassMakesTiersCheaper) {
    const std::array<int, 3> cases[] = {{0, 0, 0},          {1, 200, 160},      {10, 2150, 1720},
                                        {39, 21300, 17040}, {49, 36800, 29440}, {52, 44300, 35440}};
    for (const auto& [level, points, withBonus] : cases) {
        // The id switches the bonus on: each threshold falls by a fifth, as from 2150 to 1720.
        IdPremiumBattlePass.Set(0);
        EXPECT_EQ(Pass::GetPassPoint(level), points);
        IdPremiumBattlePass.Set(1);
        EXPECT_EQ(Pass::GetPassPoint(level), withBonus);
    }
}

TEST_F(Rewards, ASeasonsEndPaysWhatIsStillOpenOnce) {
    Pass::StartSeason();
    DataSaveBattlePass::BattlePassLevel.Set(2);
    DataSaveBattlePass::IsCollectedSilverPass.Set(0, true);
    // GetAllGifts also claims what it returns, so nothing is left open until the premium pass adds
    // gifts of its own.
    EXPECT_EQ(Pass::GetAllGifts().size(), 5u);
    EXPECT_FALSE(Pass::IsHasGifts());

    IdPremiumBattlePass.Set(1);
    EXPECT_EQ(Pass::CountUnclaimedTiers(), 3);
    EXPECT_THAT(Pass::GetAllGifts(),
                ElementsAre(Gift{GiftType::Ruby, 200}, Gift{GiftType::Overdrive, 2},
                            ItemCatalogue::BlueprintGift(2001, 40)));

    DataSaveBattlePass::BattlePassLevel.Set(52);
    DataSaveBattlePass::NumberCollectExtendGiftGoldPass.Set(3);
    EXPECT_EQ(Pass::GetAllGifts().back(), (Gift{GiftType::RandomGift, 3}));
    EXPECT_TRUE(Pass::GetAllGifts().empty());
}

TEST_F(Rewards, ThePathKnowsWhereThePlayerStands) {
    // The first node takes 10 XP: below it the level is -1 and the target 0. At 250000 XP the last
    // node, 73, is reached, so the target cannot move on and equals the level.
    const std::array<int, 3> cases[] = {{0, -1, 0}, {10, 0, 1}, {99, 0, 1}, {250000, 73, 73}};
    for (const auto& [xp, level, target] : cases) {
        DataSaveProgressPath::XP.Set(xp);
        EXPECT_EQ(Path::Level(), level);
        EXPECT_EQ(Path::NodeTarget(), target);
    }
    EXPECT_EQ(Path::GetNodeXP(-1), 10);
    EXPECT_EQ(Path::GetNodeXP(76), 260000);
    EXPECT_EQ(Path::GetEquipmentUnlockXP(1000), -1);
    EXPECT_EQ(Path::GetSpaceshipUnlockXP(3), 8000);
    EXPECT_THAT(Path::GetDataNoteGift(-1),
                ElementsAre(ItemCatalogue::UnlockGift(2000), ItemCatalogue::UnlockGift(2001)));
    EXPECT_EQ(Path::GetDataNoteGift(80).at(0).id, 10);
}

TEST_F(Rewards, ThePathMigrationRevealsCollectedItemsOnce) {
    DataSaveProgressPath::IsCollected.Set(16, true);
    Path::MigrateReorderedEquipmentNodes();
    // Node 17 is collected after the migration ran, so the second run must not act on it;
    // otherwise item 1007 would be revealed too.
    DataSaveProgressPath::IsCollected.Set(17, true);
    Path::MigrateReorderedEquipmentNodes();
    EXPECT_TRUE(ItemCatalogue::IsCanUnlock(3));
    EXPECT_FALSE(ItemCatalogue::IsCanUnlock(1007));
}

TEST_F(Rewards, OfflineRewardsRiseWithThePath) {
    using enum GiftType;
    EXPECT_THAT(GetOfflineRewards(Offline::GetTimeOffline()),
                ElementsAre(Gift{Gold, 5400}, Gift{XP, 37}, Gift{RandomBlueprint, 2}));
    DataSaveProgressPath::XP.Set(10);
    // At 1200 gold an hour, 90 seconds give 30, and the list has no entries for XP or blueprints.
    EXPECT_THAT(GetOfflineRewards(90), ElementsAre(Gift{Gold, 30}));
    DataSaveProgressPath::XP.Set(200000);
    EXPECT_THAT(GetOfflineRewards(hour),
                ElementsAre(Gift{Gold, 23100}, Gift{XP, 206}, Gift{RandomBlueprint, 2}));
}

TEST_F(Rewards, TheFirstDaysFastRefillRunsOut) {
    Offline::StampFirstOpenIfNew();
    Offline::ResetTime();
    // Each row holds the wait, the time counted and the fast time used so far. The fast rate is
    // eightfold, up to 6 hours: 1800 s count as 14400, but 4000 s stop at 21600 and use only 21600
    // / 8 = 2700 of the budget. The third collect starts with 4500 used and is still fast
    // throughout; the fourth starts with 5500 and counts one to one.
    const std::array<double, 3> collects[] = {
        {1800, 14400, 1800}, {4000, 21600, 4500}, {1000, 8000, 5500}, {1000, 1000, 5500}};
    for (const auto& [wait, counted, budgetUsed] : collects) {
        Clock::Advance(wait);
        EXPECT_EQ(Offline::GetTimeOffline(), counted);
        Offline::ResetTime();
        EXPECT_EQ(Offline::FastRefillUsedSeconds(), budgetUsed);
    }
    Clock::Advance(day);
    Offline::StampFirstOpenIfNew();
    EXPECT_FALSE(Offline::IsFirstDay());
    // With the last collect now in the future, the full 6 hours are granted.
    Clock::Set(Clock::Now().AddDays(-5));
    EXPECT_EQ(Offline::GetTimeOffline(), 6 * hour);
}

TEST_F(Rewards, LoginGiftsGoByCalendarDays) {
    const auto claim = [] {
        ASSERT_TRUE(Login::IsCanAutoOpen());
        DataSaveDailyLogin::LastDate.Set(Clock::Now());
        DataSaveDailyLogin::CountDays.Add(1);
        EXPECT_FALSE(Login::IsCanAutoOpen());
    };
    Clock::Set(DateTime(2026, 10, 24, 23, 59));
    claim();
    // Two minutes lead past midnight, so a new gift is due although no full day has gone by.
    Clock::Advance(120);
    claim();
    // From 00:01 this leads to 23:31 on the same date, and the hour added after it reaches the
    // next.
    Clock::Advance(24.5 * hour);  // summer time ends, so this day has 25 hours
    EXPECT_FALSE(Login::IsCanAutoOpen());
    Clock::Advance(hour);
    claim();
    Clock::Set(DateTime(2026, 10, 1));
    EXPECT_FALSE(Login::IsCanAutoOpen());

    Clock::Set(DateTime(2027, 1, 1));
    DataSaveDailyLogin::CountDays.Set(7);
    EXPECT_FALSE(Login::IsCanAutoOpen());
    EXPECT_EQ(Login::GetGiftDay(GiftType::Equipment, 3003), 3);
}

TEST_F(Rewards, ANewDoubleGoldTimerReplacesTheOld) {
    // The second call neither adds to the first nor yields to the longer one, so the bonus is over
    // after 1000 seconds.
    DataBalanceX2Gold::AddTimeAutoX2(20000);
    DataBalanceX2Gold::AddTimeAutoX2(1000);
    Clock::Advance(999);
    EXPECT_TRUE(DataBalanceX2Gold::IsAutoX2());
    Clock::Advance(1);
    EXPECT_FALSE(DataBalanceX2Gold::IsAutoX2());
}

TEST_F(Rewards, TheFreeTalentReturnsAfterItsLastChargeIsUsed) {
    DataSaveTalent::TalentNumber.Set(1, 0);
    EXPECT_TRUE(DataSaveTalent::IsFreeTalent());
    DataSaveTalent::TalentNumber.Set(0, 0);
    // The wait then runs from the set-back time: one day of 86400 s is enough, where counting to
    // the original moment would take eleven days.
    Clock::Set(Clock::Now().AddDays(-10));
    EXPECT_FALSE(DataSaveTalent::IsFreeTalent());
    Clock::Advance(85999);
    EXPECT_FALSE(DataSaveTalent::IsFreeTalent());
    Clock::Advance(1);
    EXPECT_TRUE(DataSaveTalent::IsFreeTalent());
}

TEST_F(Rewards, ChallengeRewardsRiseToACap) {
    EXPECT_FALSE(DataBalanceChallenges::IsChallengeUnlocked(1));
    DataSaveChallenges::ChallangeLevel.Set(0, 8);
    DataSaveChallenges::ChallangeLevel.Set(1, 40);
    EXPECT_TRUE(DataBalanceChallenges::IsChallengeUnlocked(1));
    EXPECT_EQ(DataBalanceChallenges::GetGiftClear(0).number, 57);
    EXPECT_EQ(DataBalanceChallenges::GetGiftClear(1).number, 60);
    EXPECT_THAT(DataBalanceChallenges::AllChallengeRewards(), ElementsAre(3250, 10000, 1250, 1750));
}

TEST_F(Rewards, GarbageInTheSaveReadsAsLongAgoOrTheEndOfTheTables) {
    for (const char* key : {"BATTLE_PASS_START_TIME", "DAILY_LOGIN_DATE", "KEY_TIME_AUTO_X2_GOLD",
                            "KEY_TIME_OFFLINE", "TIME_TALENT_FREE"}) {
        // Text that is no date reads as a time long past, so waits are over and the double gold
        // has run out.
        PlayerPreferences::SetString(key, "last Tuesday");
    }
    for (const char* key : {"BATTLE_PASS_LEVEL", "PLAY_CHAPTER_UNLOCKED", "CHALLENGE_0_LEVEL"}) {
        // The largest int is a level far beyond the tables; the counts stop at their ends, such as
        // 50 tiers.
        PlayerPreferences::SetInt(key, INT_MAX);
    }
    EXPECT_TRUE(Pass::IsCanResetSeason());
    EXPECT_TRUE(Login::IsCanAutoOpen());
    EXPECT_FALSE(DataBalanceX2Gold::IsAutoX2());
    EXPECT_EQ(Offline::GetTimeOffline(), 6 * hour);
    EXPECT_TRUE(DataSaveTalent::IsFreeTalent());
    EXPECT_FALSE(Pass::IsNewLevel());
    EXPECT_EQ(Pass::CountUnclaimedTiers(), 50);
    EXPECT_EQ(DataBalancePlay::GetTotalPlayStar(), 0);
    EXPECT_EQ(DataBalanceChallenges::AllChallengeRewards()[0], 10000);
}

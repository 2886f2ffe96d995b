/*
 * Decides when the red dots on reward buttons light up. The base class starts a poll on each
 * enabling and sets the dot from `IsFocus`, which each subclass answers from saved data and
 * balance tables. The subclasses keep no state of their own beyond the switches that choose what
 * they look at.
 */
#include "data/balance/data_balance_features.h"
#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/balance/rewards/data_balance_offline_rewards.h"
#include "data/save/data_save_offline_rewards.h"
#include "screens/rewards/quests/quest_rules.h"
#include "screens/rewards/reward_views.h"

namespace {

/// Lights a red dot while something waits behind its button.
class RewardBadge : public Component {
public:
    void Describe(Fields& fields) override { fields("redDot", redDot); }
    void OnEnable() override {
        Run(RewardViews::IEPoll([this] { redDot->SetActive(IsFocus()); }));
    }

private:
    // Called again and again by the poll, so it should stay cheap and change nothing.
    virtual bool IsFocus() const = 0;

    Ref<Node> redDot;
};

class QuestCompleteChecker : public RewardBadge {
public:
    void Describe(Fields& fields) override {
        RewardBadge::Describe(fields);
        fields("isCheckDaily", isCheckDaily)("isCheckWeekly", isCheckWeekly)("isCheckBP",
                                                                             isCheckBP);
    }

private:
    bool IsFocus() const override {
        // Locked quests keep the dot dark whatever the switches say, the battle pass one included.
        // Once unlocked, one switched-on check that finds something is enough.
        return DataBalanceFeatures::IsQuestUnlocked() &&
               ((isCheckDaily && QuestRules::IsHasDailyQuestComplete()) ||
                (isCheckWeekly && QuestRules::IsHasWeeklyQuestComplete()) ||
                (isCheckBP && DataBalanceBattlePass::IsHasGifts()));
    }

    bool isCheckDaily = true;
    bool isCheckWeekly = true;
    bool isCheckBP = false;
};

// Lights for gifts to collect or a season to start, without asking whether quests are unlocked.
class CheckBattlePassFocus : public RewardBadge {
    bool IsFocus() const override {
        return DataBalanceBattlePass::IsHasGifts() || DataBalanceBattlePass::IsCanStartSeason();
    }
};

// Lights only for a season that can start, and only once quests are unlocked; waiting gifts do not
// count here.
class CheckNewBattlePass : public RewardBadge {
    bool IsFocus() const override {
        return DataBalanceBattlePass::IsCanStartSeason() && DataBalanceFeatures::IsQuestUnlocked();
    }
};

class OfflineRewardFocusChecker : public RewardBadge {
public:
    void Describe(Fields& fields) override {
        RewardBadge::Describe(fields);
        fields("isVideo", isVideo)("isMaxTime", isMaxTime);
    }

private:
    bool IsFocus() const override {
        using namespace DataBalanceOfflineRewards;
        using namespace DataSaveOfflineRewards;
        // Either reason is enough. The time check includes the moment the maximum is reached,
        // while the count must be below its limit: with a limit of 3, two collections light the
        // dot and three do not.
        return (isMaxTime && GetTimeOffline() >= MaxTimeOffline) ||
               (isVideo && TimelessFreeCollectCount() < NumberTimelessFreeCollect);
    }

    bool isVideo = true;
    bool isMaxTime = true;
};

}  // namespace

REGISTER_COMPONENT(QuestCompleteChecker, CheckBattlePassFocus, CheckNewBattlePass,
                   OfflineRewardFocusChecker);

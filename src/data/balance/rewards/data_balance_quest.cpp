/*
 * Holds the fixed daily and weekly quest tables and turns them into names, gift lists and targets.
 * A quest is known by its position in its table; that index is the key in the returned maps and
 * the number in its text key. The public functions hand one of the two tables to shared helpers,
 * and the maps are built anew on each call.
 */
#include "data/balance/rewards/data_balance_quest.h"

#include <span>

#include "app/language/language_manager.h"
#include "engine/core/format.h"

namespace DataBalanceQuest {

namespace {

using enum GiftType;

struct Quest {
    int target;
    Gift prize;
    // 0 leaves the XP gift out altogether, as for the quests that count claims.
    int xp;
};
using Quests = std::span<const Quest>;

// The order must match the numbers in DailyQuest. The first target is the count of the other six
// rows, so it has to change when a row is added or removed.
constexpr Quest dailyQuests[] = {
    {6, {Ruby, 100}, 0},      // claim the others
    {1, {Gold, 1000}, 30},    // log in
    {1, {Gold, 2000}, 30},    // open boxes
    {200, {Gold, 2000}, 50},  // gain XP
    {2000, {Ruby, 10}, 50},   // spend gold
    {2, {Gold, 1000}, 50},    // finish campaign runs
    {1, {Gold, 2000}, 75},    // win campaign runs
};

// In the order of WeeklyQuest; the first target counts the other nine rows.
constexpr Quest weeklyQuests[] = {
    {9, {Ruby, 200}, 0},        // claim the others
    {3500, {Gold, 3000}, 100},  // kill enemies
    {6, {Gold, 4000}, 100},     // win boss stages
    {2000, {Gold, 3000}, 100},  // gain XP
    {30, {Gold, 3000}, 100},    // finish campaign runs
    {5, {Gold, 3000}, 100},     // log in
    {30, {Ruby, 50}, 100},      // advance daily quests
    {1, {Ruby, 50}, 100},       // rank up
    {10, {Gold, 3000}, 100},    // level up
    {6, {Ruby, 50}, 100},       // open boxes
};

bool Has(Quests quests, int index) { return index >= 0 && index < std::ssize(quests); }

std::string NameOf(Quests quests, const char* key, int index) {
    // An index outside the table, negative ones included, gives the text for txt_none.
    return language::LanguageManager::GetText(Has(quests, index) ? Format(key, index) : "txt_none");
}

OrderedMap<int, std::vector<Gift>> RewardsOf(Quests quests) {
    OrderedMap<int, std::vector<Gift>> rewards;
    for (int index = 0; const Quest& quest : quests) {
        std::vector<Gift>& gifts = rewards.Set(index++, {quest.prize});
        // The prize comes first and XP second: weekly quest 1 gives 3000 gold, then 100 XP, while
        // quest 0 gives only its 200 rubies.
        if (quest.xp > 0) gifts.push_back({XP, quest.xp});
    }
    return rewards;
}

OrderedMap<int, int> TargetsOf(Quests quests) {
    OrderedMap<int, int> targets;
    for (int index = 0; const Quest& quest : quests) targets.Set(index++, quest.target);
    return targets;
}

}  // namespace

std::string GetDailyQuestName(int index) {
    return NameOf(dailyQuests, "txt_daily_quest_{0}", index);
}

std::string GetWeeklyQuestName(int index) {
    return NameOf(weeklyQuests, "txt_weekly_quest_{0}", index);
}

OrderedMap<int, std::vector<Gift>> AllDailyQuestRewards() { return RewardsOf(dailyQuests); }

OrderedMap<int, std::vector<Gift>> AllWeeklyQuestRewards() { return RewardsOf(weeklyQuests); }

OrderedMap<int, int> AllDailyQuestProgressMaxValues() { return TargetsOf(dailyQuests); }

OrderedMap<int, int> AllWeeklyQuestProgressMaxValues() { return TargetsOf(weeklyQuests); }

}  // namespace DataBalanceQuest

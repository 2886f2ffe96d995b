/*
 * Writes an item's score as rich text and animates it upward when the same item comes back with a
 * higher one. Setup reads the three scores, decides where the count begins, writes the text and
 * starts IECountUp only if there is a distance to cover. Both share displayedScore, which outlives
 * a run, so a count that is cut short goes on from where it stood.
 */
#include "screens/equipment/cards/power_score_display.h"

#include <utility>

#include "app/language/language_manager.h"
#include "app/string_formats.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"

REGISTER_COMPONENT(PowerScoreDisplay);

namespace {

/// Scores are kept at ten times what the player reads.
constexpr float DisplayDivisor = 10;
constexpr float longestCount = 0.4f;
constexpr float slowestCountPerSecond = 200;

// A raw score of 1234 is 123.4 after the division and reads 123.
std::string FormatScore(float rawScore) {
    return ToText(RoundToInt(rawScore / DisplayDivisor), StringFormats::FomatOfResource);
}

std::string BuildCountingText(float score) {
    return Format("<size=130%>DPS</size>\n<size=220%>{0}</size>", FormatScore(score));
}

}  // namespace

void PowerScoreDisplay::Describe(Fields& fields) {
    fields("textScore", textScore)("textFlavor", textFlavor);
}

void PowerScoreDisplay::Setup(const Equipment& item) {
    using namespace DataBalanceEquipment;
    node->SetActive(GetGunInfo(item).has_value());
    const Scores scores{GetPowerScore(item), GetNextUpgradePowerScore(item),
                        GetMaxPowerScore(item)};
    textScore->color = StringFormats::GetRarityTierColor(item.rarity);
    SetFlavor(item, textScore->color);

    // A count still running holds the old scores and would write over the new text, so it ends
    // first.
    countCo.Stop();
    const bool isSameItem = std::exchange(lastContextId, item.instanceId) == item.instanceId;
    // Another item, a score no higher than the one on view, or a component that is not live skips
    // the count. Otherwise displayedScore keeps its old value as the starting point.
    if (!isSameItem || displayedScore >= scores.now || !IsLive()) displayedScore = scores.now;
    textScore->SetText(BuildFullText(scores));
    if (displayedScore < scores.now) countCo = Run(IECountUp(scores));
}

std::string PowerScoreDisplay::BuildFullText(Scores scores) {
    std::string text = BuildCountingText(scores.now);
    // With 500 now, 620 next and 900 at best, the text reads 50, then 62, then 90. A next score of
    // -1 fails this test and adds no arrow.
    if (scores.now < scores.next) {
        text += Format("<size=220%><color=#4DE97C> <size=140%>></size> {0}</color></size>",
                       FormatScore(scores.next));
    }
    const std::string max = language::LanguageManager::GetText("txt_max");
    if (scores.now >= scores.max) {
        return text + Format("\n<size=100%><color=#FFD24D>{0}</color></size>", Utf8::ToUpper(max));
    }
    return text + Format("\n<size=100%><color=#B8B8B8>{0}: {1}</color></size>", max,
                         FormatScore(scores.max));
}

void PowerScoreDisplay::SetFlavor(const Equipment& item, Color color) {
    std::string text = DataBalanceEquipment::GetStarBonusDescription(item);
    for (const std::string& trait : DataBalanceEquipment::GetEquipmentTraits(item)) {
        if (trait.empty()) continue;
        text +=
            Format("{0}<color=#{1}>{2}</color>", text.empty() ? "" : "\n", color.ToHex(), trait);
    }
    textFlavor->node->SetActive(!text.empty());
    // The text is moved away here, so the emptiness test above has to come first.
    textFlavor->SetText(std::move(text));
}

Routine PowerScoreDisplay::IECountUp(Scores scores) {
    // A gap of 1000 runs at 2500 per second and takes 0.4 seconds. A gap of 40 would run at 100,
    // so the floor of 200 applies and it takes 0.2.
    const float speed =
        std::max((scores.now - displayedScore) / longestCount, slowestCountPerSecond);
    while (displayedScore < scores.now) {
        displayedScore = MoveTowards(displayedScore, scores.now, speed * Time::realDelta);
        textScore->SetText(BuildCountingText(displayedScore));
        co_await NextFrame();
    }
    textScore->SetText(BuildFullText(scores));
}

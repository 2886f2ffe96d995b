/*
 * Runs the waiting overlay. Switching its node on starts the timer of the way-back button, and a
 * call without a text also starts the dots that move after the loading word.
 */
#include "screens/accounts/rank_loading.h"

#include "app/language/language_manager.h"
#include "engine/text/label.h"

REGISTER_COMPONENT(RankLoading);

namespace {

constexpr float forceBackDelay = 10;

struct DotStep {
    size_t dots;
    float seconds;
};
// One round takes 0.5 + 3 × 0.2 = 1.1 seconds.
constexpr DotStep dotSteps[] = {{0, 0.5f}, {1, 0.2f}, {3, 0.2f}, {6, 0.2f}};

}  // namespace

void RankLoading::Describe(Fields& fields) {
    fields("textLoading", textLoading)("btnForceBack", btnForceBack);
    fields("OnClickForceExit", &RankLoading::OnClickForceExit);
}

void RankLoading::SetLoadingStatus(const std::string& strLoading) {
    node->SetActive(true);
    if (!strLoading.empty()) return textLoading->SetText(strLoading);
    Restart(animationText, IEAnimateDots());
}

void RankLoading::OnClickForceExit() {
    // Calls a copy, so the action may replace `onForceBack` while it runs. With none set, the
    // click does nothing.
    if (const auto action = onForceBack) action();
}

Routine RankLoading::IEOfferWayBack() {
    btnForceBack->SetActive(false);
    co_await RealSeconds(forceBackDelay);
    btnForceBack->SetActive(true);
}

Routine RankLoading::IEAnimateDots() {
    const std::string text = language::LanguageManager::GetText("txt_loading");
    // Cuts the text at its ellipsis, as the dots are added here. Without one, `find` gives `npos`
    // and the whole text stays.
    const std::string word = text.substr(0, text.find("…"));
    while (true) {
        for (const DotStep& step : dotSteps) {
            textLoading->SetText(word + std::string(step.dots, '.'));
            co_await Seconds(step.seconds);
        }
    }
}

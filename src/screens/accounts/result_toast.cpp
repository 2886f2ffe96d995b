/*
 * Fades a result line in and out, then hides its node. Hiding is what runs the follow-up, through
 * `OnDisable`, so a normal end and an early one take the same path.
 */
#include "screens/accounts/result_toast.h"

#include "app/language/language_manager.h"
#include "engine/text/label.h"
#include "engine/ui/group.h"

REGISTER_COMPONENT(ResultToast);

namespace {

// A full fade takes 1 / 5 = 0.2 seconds.
constexpr float fadePerSecond = 5;
constexpr float staySeconds = 1;

}  // namespace

void ResultToast::Describe(Fields& fields) {
    fields("group", group)("text", text)("iconGood", iconGood)("iconBad", iconBad);
}

void ResultToast::OnDisable() {
    // Emptied before the call, so the action runs once and may itself start a toast with a new
    // follow-up.
    if (const auto action = std::exchange(onEnd, {})) action();
}

void ResultToast::DisplayResuft(const std::string& key, bool isGood,
                                std::function<void()> followUp) {
    onEnd = std::move(followUp);
    text->SetText(language::LanguageManager::GetText(key));
    iconGood->SetActive(isGood);
    iconBad->SetActive(!isGood);
    group->alpha = 0;
    node->SetActive(true);
    Restart(showResuft, IEDisplayResuft());
}

Routine ResultToast::IEDisplayResuft() {
    co_await IEFade(1);
    co_await Seconds(staySeconds);
    co_await IEFade(0);
    node->SetActive(false);
}

Routine ResultToast::IEFade(float alpha) {
    // The exact comparison relies on `MoveTowards` stopping on the target.
    while (group->alpha != alpha) {
        co_await NextFrame();
        group->alpha = MoveTowards(group->alpha, alpha, fadePerSecond * Time::Delta());
    }
}

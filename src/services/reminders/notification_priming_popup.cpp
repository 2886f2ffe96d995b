/*
 * Builds the question about reminders from the template of another popup, by copying it and
 * replacing its text keys. `Install` hands `Show` to `ReminderManager`, which calls it with one
 * action for yes and one for later. Just one of the two runs for each popup.
 */
#include "services/reminders/notification_priming_popup.h"

#include "app/language/language_text.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "services/reminders/reminder_manager.h"
#include "ui/frame/popup_notice.h"

namespace NotificationPrimingPopup {
namespace {

constexpr const char* templatePath = "UI/Popup/Popup Try Again";

void SetKey(Node& root, const char* path, const char* key) {
    const Ref<Node> node = root.Find(path);
    // A path that is not found costs only that text; the popup still appears and can be answered.
    if (!node) return Log::Warning("[NotifPriming] Khong thay node: {}", path);
    node->Get<LanguageText>()->SetKey(key);
}

Ref<PopupNotice> Create() {
    const Ref<Node> original = Resources::Template(templatePath);
    // Tested on the template, before cloning, so that a failure leaves no useless copy in the
    // scene.
    if (!original || !original->GetInChildren<PopupNotice>(Search::All)) {
        Log::Error("[NotifPriming] {} is missing or has no PopupNotice", templatePath);
        return {};
    }
    const Ref<Node> copy = original->Clone();
    copy->name = "Popup Notification Priming";
    copy->KeepAcrossScenes();
    SetKey(*copy, "Canvas/Parent/Header/Text (TMP)", "txt_notif_ask_title");
    SetKey(*copy, "Canvas/Parent/Text Notice", "txt_notif_ask_body");
    SetKey(*copy, "Canvas/Parent/Buttons/Button Yes/Text (TMP)", "txt_notif_ask_yes");
    SetKey(*copy, "Canvas/Parent/Buttons/Button No/Text (TMP)", "txt_notif_ask_later");
    return copy->GetInChildren<PopupNotice>(Search::All);
}

/// Closing the popup in any other way counts as "later".
void Show(ReminderManager::Answer onYes, ReminderManager::Answer onLater) {
    const Ref<PopupNotice> popup = Create();
    // Without a popup the flow goes on as if the player had said yes, so a broken template does
    // not block the system's question.
    if (!popup) return onYes();
    // Shared, because `answer` is copied into both callbacks and a plain flag would be copied with
    // it. If a button answers yes and the popup then closes, the second call finds it set and does
    // nothing.
    const auto handled = std::make_shared<bool>(false);
    const auto answer = [=](bool yes) {
        if (!std::exchange(*handled, true)) yes ? onYes() : onLater();
    };
    popup->Setup(answer, [answer] { answer(false); }, true);
}

}  // namespace

void Install() { ReminderManager::primingRequest = Show; }

}  // namespace NotificationPrimingPopup

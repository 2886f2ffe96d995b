/*
 * Takes the platform's pending notices and puts them on a banner, one at a time. No further notice
 * is taken while the banner is up, so the next one waits until this one is tapped away or its time
 * has run out.
 */
#include "services/save_notices.h"

#include "app/language/language_manager.h"
#include "engine/resources/resources.h"
#include "engine/text/label.h"
#include "platform/platform.h"

REGISTER_COMPONENT(SaveNotices);

namespace {

constexpr float readingSeconds = 15;

const char* TextKeyOf(platform::Notice notice) {
    switch (notice) {
        case platform::Notice::SaveRestored: return "txt_save_restored";
        case platform::Notice::EmptySaveRestored: return "txt_save_restored_empty";
        case platform::Notice::SaveLost: return "txt_save_lost";
        case platform::Notice::CannotSave: return "txt_save_failed";
    }
    return "txt_save_failed";
}

}  // namespace

void SaveNotices::Install() {
    Resources::Template("Services/Save Notices")->Clone()->KeepAcrossScenes();
}

void SaveNotices::Describe(Fields& fields) {
    fields("banner", banner)("text", text)("OnClickDismiss", &SaveNotices::OnClickDismiss);
}

// A frame either hides the banner or takes a notice, never both, so the next notice comes a frame
// later at the earliest.
void SaveNotices::Update() {
    if (banner->IsActive()) {
        banner->SetActive(Time::RealNow() < hideAt);
    } else if (const auto notice = platform::TakeNotice()) {
        text->SetText(language::LanguageManager::GetText(TextKeyOf(*notice)));
        banner->SetActive(true);
        hideAt = Time::RealNow() + readingSeconds;
    }
}

#include "app/logon/popup_version_update.h"

#include "app/language/language_text.h"
#include "engine/ui/group.h"
#include "platform/build_settings.h"
#include "platform/system/links.h"

REGISTER_COMPONENT(PopupVersionUpdate);

void PopupVersionUpdate::Describe(Fields& fields) {
    fields("textHeader", textHeader)("textInfo", textInfo)("buttonExit", buttonExit)("group",
                                                                                     group);
    fields("OnClickUpdate", &PopupVersionUpdate::OnClickUpdate);
    fields("OnClickButtonExit", &PopupVersionUpdate::OnClickButtonExit);
}

void PopupVersionUpdate::Setup(TypeUpdate typeUpdate, std::function<void(bool)> onAnswer) {
    const bool isRequired = typeUpdate == TypeUpdate::Required;
    callback = std::move(onAnswer);
    textHeader->SetKey(isRequired ? "txt_update_required" : "txt_update_available");
    textInfo->SetKey(isRequired ? "txt_update_required_info" : "txt_update_available_info");
    buttonExit->SetActive(!isRequired);

    node->SetActive(true);
    group->alpha = 0;
    Restart(fading, IEFade(1));
}

void PopupVersionUpdate::OnClickUpdate() {
    callback(true);
    platform::Links::Open(platform::Settings().storeLink);
}

void PopupVersionUpdate::OnClickButtonExit() {
    callback(false);
    Restart(fading, IEFade(0));
}

Routine PopupVersionUpdate::IEFade(float alpha) {
    constexpr float fadeSeconds = 0.2f;
    group->interactable = alpha > 0;
    while (group->alpha != alpha) {
        group->alpha = MoveTowards(group->alpha, alpha, Time::realDelta / fadeSeconds);
        co_await NextFrame();
    }
    node->SetActive(alpha > 0);
}

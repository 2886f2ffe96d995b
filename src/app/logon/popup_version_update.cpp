/*
 * Asks the player to update, in a required or an optional form, and hands the answer to the
 * function given to Setup. Setup has to come before either button is used, since both call that
 * function unconditionally.
 */
#include "app/logon/popup_version_update.h"

#include "app/language/language_text.h"
#include "platform/build_settings.h"
#include "platform/system/links.h"

REGISTER_COMPONENT(PopupVersionUpdate);

void PopupVersionUpdate::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("textHeader", textHeader)("textInfo", textInfo)("buttonExit", buttonExit);
    fields("OnClickUpdate", &PopupVersionUpdate::OnClickUpdate);
}

void PopupVersionUpdate::Setup(TypeUpdate typeUpdate, std::function<void(bool)> onAnswer) {
    const bool isRequired = typeUpdate == TypeUpdate::Required;
    callback = std::move(onAnswer);
    textHeader->SetKey(isRequired ? "txt_update_required" : "txt_update_available");
    textInfo->SetKey(isRequired ? "txt_update_required_info" : "txt_update_available_info");
    // A required update offers no exit button, which leaves updating as the answer.
    buttonExit->SetActive(!isRequired);
    Show();
}

void PopupVersionUpdate::OnClickUpdate() {
    // The owner hears the answer before the store link opens. The popup is not closed here.
    callback(true);
    platform::Links::Open(platform::Settings().storeLink);
}

void PopupVersionUpdate::OnClickButtonExit() {
    callback(false);
    Popup::OnClickButtonExit();
}

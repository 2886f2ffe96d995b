/*
 * Edits the player's name: a save stores the name, then runs the callback, then closes, so the
 * callback already reads the new name.
 */
#include "screens/accounts/profile/popup_edit_nickname.h"

#include "data/save/data_save_profile.h"
#include "engine/text/text_input.h"
#include "engine/text/utf8.h"

REGISTER_COMPONENT(PopupEditNickname);

void PopupEditNickname::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("input", input)("OnSave", &PopupEditNickname::OnSave);
}

void PopupEditNickname::Setup(std::function<void()> saveAction) {
    onSave = std::move(saveAction);
    Show();
}

void PopupEditNickname::OnSave() {
    constexpr int shortestName = 3;
    // Counts characters rather than bytes, so a two-letter name is refused even where its letters
    // take several bytes each.
    if (Utf8::Length(input->Text()) < shortestName) return;
    DataSaveProfile::UserName.Set(input->Text());
    onSave();
    OnClickButtonExit();
}

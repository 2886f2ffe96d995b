#pragma once

#include "app/logon/data_version.h"
#include "ui/frame/popup.h"

class LanguageText;

/// Offers a newer release, or insists on it.
class PopupVersionUpdate : public Popup {
public:
    void Describe(Fields& fields) override;

    /// Shows the popup. `onAnswer` hears true for "update" and false for "not now".
    void Setup(TypeUpdate typeUpdate, std::function<void(bool)> onAnswer);
    void OnClickButtonExit() override;

private:
    void OnClickUpdate();

    Ref<LanguageText> textHeader;
    Ref<LanguageText> textInfo;
    Ref<Node> buttonExit;
    std::function<void(bool)> callback;
};

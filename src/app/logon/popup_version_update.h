#pragma once

#include <functional>

#include "app/logon/data_version.h"
#include "engine/behaviour.h"

class Group;
class LanguageText;

/// Offers a newer release, or insists on it.
class PopupVersionUpdate : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the popup. `onAnswer` hears true for "update" and false for "not now".
    void Setup(TypeUpdate typeUpdate, std::function<void(bool)> onAnswer);

private:
    void OnClickUpdate();
    void OnClickButtonExit();
    Routine IEFade(float alpha);

    Ref<LanguageText> textHeader;
    Ref<LanguageText> textInfo;
    Ref<Node> buttonExit;
    Ref<Group> group;
    std::function<void(bool)> callback;
    RoutineHandle fading;
};

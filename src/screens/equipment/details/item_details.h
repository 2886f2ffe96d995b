#pragma once

#include <functional>

#include "engine/behaviour.h"

class PopupEquipmentDetail;
class PopupSpaceshipDetails;

/// A board's two detail popups. Each is built when it is first needed.
class ItemDetails : public Component {
public:
    void Describe(Fields& fields) override;

    /// Opens the one for that gear item or fuselage, as it is saved.
    void Show(int instanceId);
    void Hide();
    /// Opens the one that a trial run was started from, if that was on this board.
    void ReopenTrialReturnPopup(std::string_view boardName);

    /// After an unlock.
    std::function<void()> onBuy;

private:
    template <class Detail>
    Detail& Built(Ref<Detail>& popup, const Ref<Detail>& pattern);

    bool isShowOnly = true;
    Ref<PopupEquipmentDetail> equipmentTemplate;
    Ref<PopupSpaceshipDetails> spaceshipTemplate;

    Ref<PopupEquipmentDetail> popupEquipmentDetail;
    Ref<PopupSpaceshipDetails> popupSpaceshipDetails;
};

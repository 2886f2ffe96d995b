#pragma once

#include "data/equipment.h"
#include "ui/frame/popup.h"

class FuselageDisplay;
class FuselageStats;
class ItemEquipment;
class Label;
class PopupNewEquipment;
class PopupNotEnoughResources;
class PowerScoreDisplay;
class PreviewShip;

/// Presents one item or fuselage on any board. Unless it is for show only, it also offers to
/// unlock it, to try it and to find it on the progress path.
class PopupItemDetail : public Popup {
public:
    void Describe(Fields& fields) override;

    bool isShowOnly = true;

protected:
    /// Shows it over the top board. `buyAction` runs once an unlock has been celebrated.
    void Open(int instanceId, std::function<void()> buyAction);

private:
    void ShowButtons();
    void OnClickUnlock();
    void OnClickTry();
    void OnClickGo();

    Ref<Label> textHeader;
    Ref<Node> parentButtons;
    Ref<Node> btnUnlock;
    Ref<Label> textPrice;
    Ref<Node> btnGo;
    Ref<PopupNewEquipment> popupNewEquipment;
    Ref<PopupNotEnoughResources> popupNoRuby;

    int id = noItem;
    std::string boardName;
    std::function<void()> onBuy;
};

class PopupEquipmentDetail : public PopupItemDetail {
public:
    void Describe(Fields& fields) override;
    void SetEquipmentDisplay(const Equipment& equipment, std::function<void()> buyAction);

private:
    Ref<ItemEquipment> equipmentDisplay;
    Ref<Label> textName;
    Ref<Label> textLevel;
    Ref<PowerScoreDisplay> powerScoreDisplay;
    Ref<PreviewShip> preview;
};

class PopupSpaceshipDetails : public PopupItemDetail {
public:
    void Describe(Fields& fields) override;
    void SetSpaceshipDisplay(int idSpaceship, std::function<void()> buyAction);

private:
    Ref<FuselageDisplay> display;
    Ref<FuselageStats> stats;
};

#pragma once

#include "ui/frame/board.h"

class Image;
class Label;
class PopupNotEnoughResources;
struct DataTalent;

/// Describes a talent and sells its charges, one a tap.
class PopupBuyTalent : public Board {
public:
    void Describe(Fields& fields) override;
    /// Shows it. `onBought` runs after every purchase.
    void Setup(const DataTalent& talent, std::function<void()> onBought);

private:
    void OnClickBuy();

    Ref<Image> border;
    Ref<Image> icon;
    Ref<Label> textName;
    Ref<Label> textNumber;
    Ref<Label> textBuyPrice;
    Ref<Label> textTalentInfo;
    Ref<PopupNotEnoughResources> popupNoRuby;

    const DataTalent* dataTalent = nullptr;
    std::function<void()> onChange;
};

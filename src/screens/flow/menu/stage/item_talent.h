#pragma once

#include "engine/behaviour.h"

class Image;
class Label;
struct DataTalent;

/// A card of the talent board.
class ItemTalent : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the talent as the save has it.
    void Refresh(bool isFocused);

    const DataTalent* talent = nullptr;
    /// The wait for the free charge; empty on all other cards.
    Ref<Label> textTime;
    std::function<void()> onClick;
    std::function<void()> onClickBuy;
    std::function<void()> onClickInfo;

private:
    void OnClick() { onClick(); }
    void OnClickBuy() { onClickBuy(); }
    void OnClickInfo() { onClickInfo(); }

    Ref<Image> border;
    Ref<Image> icon;
    Ref<Label> textName;
    Ref<Label> textInfo;
    Ref<Label> textNumber;
    Ref<Label> textPrice;
    Ref<Label> textBuyPrice;
    Ref<Node> btnBuy;
    Ref<Node> objSelected;
};

#pragma once

#include <functional>

#include "ui/frame/board_object.h"

class ZoneSaleBundle;

/// The starter pack on a panel of its own. It grants the contents and leaves it to `onBuy` to
/// remember that. No button leads here.
class PopupStarterPack : public BoardObject {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Setup(std::function<void()> onBuy);

private:
    void OnClickBuy();
    void OnClickExit() { node->SetActive(false); }

    Ref<ZoneSaleBundle> card;
    std::function<void()> onBuy;
};

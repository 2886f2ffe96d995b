#include "data/save/data_save_shop.h"
#include "drive/driver.h"
#include "engine/resources/resources.h"
#include "screens/shop/packs/pack_card.h"
#include "screens/shop/packs/pack_popup.h"
#include "ui/frame/board_ui_manager.h"

// pack TEMPLATE ID [hold]: sets up a copy of a pack's popup or card on the top board. One that is
// not on sale closes at once; `hold` brings it back, to be looked at.
DRIVER_COMMAND(pack) {
    const Ref<Node> original = Resources::Template(command.Text(0));
    if (!original) drive::Fail("there is no usable template " + command.Text(0));
    const Ref<Node> root =
        original->CloneInactive(drive::FindShown(BoardUIManager::TopBoardName()));
    const bool holds = command.Has(2);
    if (const auto popup = root->Get<PackPopup>()) {
        popup->Setup(command.Int(1), {}, {});
        command.answer["open"] = !popup->IsClosing();
        if (holds) popup->Show();
    } else if (const auto card = root->Get<PackCard>()) {
        card->Setup(command.Int(1), {}, {});
        command.answer["open"] = card->node->IsActive();
        if (holds) card->node->SetActive(true);
    } else {
        drive::Fail(command.Text(0) + " is no pack");
    }
}

// combo STAGE CONTENT SECONDS: puts a combo pack on sale now, as in "combo 15 I3,B1001 600".
DRIVER_COMMAND(combo) {
    const int stage = command.Int(0);
    DataSaveShop::ResolvedCombo.Set(stage, command.Text(1));
    DataSaveShop::ComboDuration.Set(stage, command.Int(2));
    DataSaveShop::ActiveSaleComboBundle(stage);
}

/*
 * Logs that the player ran short whenever the popup is enabled, and leads to the shop section that
 * matches the currency. The field shopPosition serves both ends: it names the currency in the log
 * and picks the tab.
 */
#include "screens/shop/popup_not_enough_resources.h"

#include "engine/core/enum_names.h"
#include "engine/text/utf8.h"
#include "screens/shop/shop_route.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/board_ui_manager.h"

REGISTER_COMPONENT(PopupNotEnoughResources);

void PopupNotEnoughResources::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("shopPosition", shopPosition)("currentBoard", currentBoard);
    fields("OnClickGoToShop", &PopupNotEnoughResources::OnClickGoToShop);
}

void PopupNotEnoughResources::OnEnable() {
    Popup::OnEnable();
    // The tab's own name in lower case becomes the currency, so ShopTab::Ruby is logged as "ruby".
    GameAnalyser::LogNoFunds(Utf8::ToLower(std::string(EnumName(shopPosition))));
}

// The route is written before the switch because the shop takes its exit and its section from
// there. On the shop board itself there is nothing to switch, and only onGo runs.
void PopupNotEnoughResources::OnClickGoToShop() {
    if (currentBoard != BoardNames::boardShop) {
        node->SetActive(false);
        ShopRoute::backBoard = currentBoard;
        ShopRoute::defaultTab = shopPosition;
        BoardUIManager::SwitchBoard(currentBoard, BoardNames::boardShop);
    }
    if (onGo) onGo();
}

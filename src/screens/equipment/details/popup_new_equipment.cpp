/*
 * Presents an item or fuselage with its names, pictures, stars and rarity colour, and holds its
 * buttons back until the opening animation reports its end. The base Setup fills the fields and
 * then shows the popup afresh. PopupUnlockEquipment builds on that with a typed description and a
 * button that leads to the equipment board. In both classes ExpectTextOf has to name the same
 * texts that Setup writes, so the two change together.
 */
#include "screens/equipment/details/popup_new_equipment.h"

#include "app/audio/sound_player.h"
#include "app/language/language_manager.h"
#include "app/language/typewriter.h"
#include "app/scenes/scene_prewarm.h"
#include "app/string_formats.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/item_catalogue.h"
#include "engine/animation/skeleton.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/equipment/cards/item_equipment.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/cards/star_row.h"
#include "screens/equipment/equipment_route.h"
#include "screens/equipment/fuselage/fuselage_display.h"
#include "ui/frame/board_ui_manager.h"

REGISTER_COMPONENT(PopupNewEquipment, PopupUnlockEquipment);

namespace {

// Each id has its own text key: 1001 gives "txt_info_equipment_1001".
std::string DescriptionOf(int id) {
    return language::LanguageManager::GetText(Format("txt_info_equipment_{0}", id));
}

}  // namespace

void PopupNewEquipment::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("card", card)("figure", figure)("textTitle", textTitle)("textName", textName);
    fields("rarityImage", rarityImage)("typeImage", typeImage)("parentStars", parentStars);
    fields("allGlows", allGlows)("parentButtons", parentButtons);
    fields("OnOpened", &PopupNewEquipment::OnOpened);
}

void PopupNewEquipment::OnEnable() {
    Popup::OnEnable();
    // Hidden again at every enable, as the popup is reused and OnOpened left them visible last
    // time.
    parentButtons->SetActive(false);
}

void PopupNewEquipment::Setup(const Equipment& equipment, std::function<void()> exitAction) {
    const int id = equipment.instanceId;
    const bool isFuselage = ItemCatalogue::IsFuselage(id);
    card->node->SetActive(!isFuselage);
    figure->node->SetActive(isFuselage);
    if (isFuselage) {
        ShowFuselageFigure(*figure, id);
    } else {
        card->Setup(equipment, freeStatus, {}, false);
    }

    // Needed for both kinds: a fuselage has no card here, yet its rarity and type pictures are
    // shown too.
    const ItemEquipment::Pictures pictures = ItemEquipment::PicturesOf(equipment);
    textTitle->SetText(ItemName(id));
    textName->SetText(DataBalanceEquipment::GetStringName(equipment.type));
    rarityImage->SetSprite(pictures.rarity);
    typeImage->SetSprite(pictures.type);
    parentStars->SetStar(equipment.rank);
    for (const auto& glow : allGlows) {
        glow->color = StringFormats::GetRarityTierColor(equipment.rarity);
    }

    onExit = std::move(exitAction);
    node->SetActive(false);  // so that the opening starts over
    Show();
}

void PopupNewEquipment::ExpectTextOf(const Equipment& equipment) const {
    ScenePrewarm::Expect({textTitle, {ItemName(equipment.instanceId)}});
    ScenePrewarm::Expect({textName, {DataBalanceEquipment::GetStringName(equipment.type)}});
}

void PopupUnlockEquipment::Describe(Fields& fields) {
    PopupNewEquipment::Describe(fields);
    fields("btnGo", btnGo)("textDesc", textDesc)("typingSound", typingSound);
    fields("OnClickGo", &PopupUnlockEquipment::OnClickGo);
}

void PopupUnlockEquipment::Setup(const Equipment& equipment, bool isHideGoButton,
                                 std::function<void()> goAction, std::function<void()> exitAction) {
    id = equipment.instanceId;
    onGo = std::move(goAction);
    btnGo->SetActive(!isHideGoButton);
    // This shows the popup, so the id, the go action and the button are settled before it.
    PopupNewEquipment::Setup(equipment, std::move(exitAction));
    // Started after the base Setup has switched the node off and on. The handle lets a new text
    // take the place of one still being typed.
    Restart(runText, RunText(DescriptionOf(id)));
}

void PopupUnlockEquipment::ExpectTextOf(const Equipment& equipment) const {
    PopupNewEquipment::ExpectTextOf(equipment);
    // The description is typed rather than set, so it is expected in the form that TypedText
    // gives.
    ScenePrewarm::Expect({textDesc, {TypedText(DescriptionOf(equipment.instanceId))}});
}

// The text is taken by value, so the coroutine owns it while it is suspended.
Routine PopupUnlockEquipment::RunText(std::string text) {
    typingSound->Play();
    co_await IERunText(textDesc, std::move(text));
    typingSound->Stop();
}

void PopupUnlockEquipment::OnClickGo() {
    if (onGo) onGo();
    // Hidden directly, without going through onExit.
    node->SetActive(false);
    // The equipment board takes its focus from IdGo, so this is set before the switch.
    EquipmentRoute::IdGo = id;
    BoardUIManager::SwitchBoard(BoardNames::boardHome, BoardNames::boardEquipment);
}

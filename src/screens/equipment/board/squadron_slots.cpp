/*
 * Draws the two rows of squadron slots and the marks round them. SquadronSlots walks its list of
 * places and passes each slot its card, choice mark, offer or buff text, while a slot runs its own
 * fading text as a routine. What is fitted is read from the save on Show and not kept here, so
 * Show has to be called again after the save changes.
 */
#include "screens/equipment/board/squadron_slots.h"

#include "data/balance/equipment/data_balance_spaceship.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_spaceship.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "screens/equipment/cards/item_equipment.h"
#include "screens/equipment/cards/item_rows.h"

REGISTER_COMPONENT(SquadronSlot, SquadronSlots);

namespace {

// The alpha of the row that is not highlighted.
constexpr float restingSideAlpha = 0.5f;

constexpr float buffStartScale = 1.4f;
constexpr float buffPopTime = 0.25f;
constexpr float buffHoldTime = 1.1f;
constexpr float buffFadeTime = 0.65f;

}  // namespace

void SquadronSlot::Describe(Fields& fields) {
    fields("card", card)("fxSelectSlot", fxSelectSlot)("lift", lift)("fxSlotArrow", fxSlotArrow);
    fields("buff", buff)("textBuff", textBuff);
}

// Hides a text caught in mid-fade, so that it is not still there when the slot is enabled again.
void SquadronSlot::OnDisable() { buff->node->SetActive(false); }

void SquadronSlot::SetOffered(bool isOffered) {
    lift->SetEnabled(isOffered);
    fxSlotArrow->SetActive(isOffered);
}

void SquadronSlot::ShowBuffTextOnSlot(float percent) {
    textBuff->SetText(Format("+{0:0.#}%", percent));
    Restart(fadingBuff, IEFadeBuffText());
}

Routine SquadronSlot::IEFadeBuffText() {
    buff->node->SetActive(true);
    // An earlier run leaves the group almost transparent, so the alpha is set back before the text
    // pops.
    buff->alpha = 1;
    // Shrinks from 1.4 to 1 in a quarter of a second: at 0.125 s the scale is 1.2. The last frame
    // falls short of the end, hence the exact 1 set after the loop.
    for (float time = 0; time < buffPopTime; time += Time::Delta()) {
        buff->node->SetLocalScale(Lerp(buffStartScale, 1.f, time / buffPopTime));
        co_await NextFrame();
    }
    buff->node->SetLocalScale(1);
    co_await Seconds(buffHoldTime);
    for (float time = 0; time < buffFadeTime; time += Time::Delta()) {
        buff->alpha = 1 - time / buffFadeTime;
        co_await NextFrame();
    }
    buff->node->SetActive(false);
}

void SquadronSlots::Describe(Fields& fields) {
    fields("slotEquipmentLeft", slotEquipmentLeft)("slotEquipmentRight", slotEquipmentRight);
    fields("allSlotCanvasGroups", allSlotCanvasGroups)("fxSlotSelects", fxSlotSelects);
}

// The index is checked by at(), which throws if the row has no such slot.
SquadronSlot& SquadronSlots::At(SlotPlace place) const {
    return *(place.isRight ? slotEquipmentRight : slotEquipmentLeft).at(place.index);
}

void SquadronSlots::Show(int squadronIndex) {
    for (const SlotPlace place : places) {
        const int id = SquadronRules::ItemAt(squadronIndex, place);
        // An id of the wrong kind for the place, or one not unlocked, is shown as an empty slot.
        if (KindOfItem(id) == place.Kind() && DataSaveEquipments::IsUnlocked(id)) {
            At(place).card->Setup(SavedRecord(id));
        } else {
            At(place).card->Clear(place.Kind());
        }
    }
}

void SquadronSlots::MarkChosen(std::optional<SlotPlace> chosen) {
    // No place equals an empty optional, so passing none takes the mark off every slot. Offer
    // relies on the same rule.
    for (const SlotPlace place : places) At(place).fxSelectSlot->SetActive(place == chosen);
}

void SquadronSlots::Offer(std::optional<int> index) {
    for (const SlotPlace place : places) At(place).SetOffered(place.index == index);
    if (!index) return;
    // HighlightSide may have dimmed one row, and an offer covers both sides. Withdrawing the offer
    // does not dim it again.
    for (const auto& side : allSlotCanvasGroups) side->alpha = 1;
}

void SquadronSlots::HighlightSide(bool isRight) {
    for (const bool side : {false, true}) {
        allSlotCanvasGroups[side]->alpha = side == isRight ? 1 : restingSideAlpha;
        fxSlotSelects[side]->SetActive(side == isRight);
    }
}

void SquadronSlots::ShowFuselageBuffTexts(int idSpaceship) {
    const int rank = DataSaveSpaceship::GetRank(idSpaceship);
    for (const SlotPlace place : places) {
        // The kind's enum value doubles as the stat number, so the two numberings must stay in
        // step.
        const int stat = static_cast<int>(place.Kind());
        const int level = DataSaveSpaceship::GetLevel(idSpaceship, stat);
        At(place).ShowBuffTextOnSlot(
            SpaceshipBaseStat::GetValueWithLevel(idSpaceship, stat, rank, level));
    }
}

#pragma once

#include <array>
#include <optional>

#include "engine/behaviour.h"
#include "screens/equipment/squadron_rules.h"

class Canvas;
class Group;
class ItemEquipment;
class Label;

/// One slot of the equipment board: its card and the marks round it.
class SquadronSlot : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    /// Lifts it above the board's cover, under an arrow.
    void SetOffered(bool isOffered);
    /// Flashes what the fuselage adds to this weapon.
    void ShowBuffTextOnSlot(float percent);

    Ref<ItemEquipment> card;
    Ref<Node> fxSelectSlot;

private:
    Routine IEFadeBuffText();

    Ref<Canvas> lift;
    Ref<Node> fxSlotArrow;
    Ref<Group> buff;
    Ref<Label> textBuff;
    RoutineHandle fadingBuff;
};

/// The left and the right row of slots.
class SquadronSlots : public Component {
public:
    void Describe(Fields& fields) override;

    SquadronSlot& At(SlotPlace place) const;
    /// From the save.
    void Show(int squadronIndex);
    void MarkChosen(std::optional<SlotPlace> chosen);
    /// Offers both slots of that index, or none.
    void Offer(std::optional<int> index);
    void HighlightSide(bool isRight);
    void ShowFuselageBuffTexts(int idSpaceship);

    /// The left side first.
    static constexpr std::array<SlotPlace, 6> places{
        {{0, false}, {1, false}, {2, false}, {0, true}, {1, true}, {2, true}}};

private:
    std::vector<Ref<SquadronSlot>> slotEquipmentLeft;
    std::vector<Ref<SquadronSlot>> slotEquipmentRight;
    // Left, right.
    std::array<Ref<Group>, 2> allSlotCanvasGroups;
    std::array<Ref<Node>, 2> fxSlotSelects;
};

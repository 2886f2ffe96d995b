#pragma once

#include "data/equipment.h"
#include "ui/frame/popup.h"

class Image;
class ItemEquipment;
class Label;
class Skeleton;
class SoundPlayer;
class StarRow;

/// The fanfare for an item or fuselage that has just become the player's. It cannot be left until
/// its opening animation has reported its end.
class PopupNewEquipment : public Popup {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// Shows it.
    void Setup(const Equipment& equipment, std::function<void()> exitAction);
    /// Names to the load what `Setup` will write for that item.
    void ExpectTextOf(const Equipment& equipment) const;

private:
    void OnOpened() { parentButtons->SetActive(true); }

    /// An item is shown as its card, a fuselage as its figure.
    Ref<ItemEquipment> card;
    Ref<Skeleton> figure;
    Ref<Label> textTitle;
    Ref<Label> textName;
    Ref<Image> rarityImage;
    Ref<Image> typeImage;
    Ref<StarRow> parentStars;
    /// Take the colour of the rarity.
    std::vector<Ref<Image>> allGlows;
    Ref<Node> parentButtons;
};

/// The same for one that can now be unlocked, with its description and the way to it.
class PopupUnlockEquipment : public PopupNewEquipment {
public:
    void Describe(Fields& fields) override;

    /// Shows it. The go button runs `goAction` and leaves home for the item, without `exitAction`.
    void Setup(const Equipment& equipment, bool isHideGoButton, std::function<void()> goAction,
               std::function<void()> exitAction);
    /// The same, with its description.
    void ExpectTextOf(const Equipment& equipment) const;

private:
    Routine RunText(std::string text);
    void OnClickGo();

    Ref<Node> btnGo;
    Ref<Label> textDesc;
    /// Its loop also ends when the popup is hidden.
    Ref<SoundPlayer> typingSound;

    std::function<void()> onGo;
    int id = noItem;
    RoutineHandle runText;
};

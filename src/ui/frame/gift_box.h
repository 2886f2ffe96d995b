#pragma once

#include "data/data_gift_box.h"
#include "engine/behaviour.h"

class Animator;
class Group;
class Image;
class Label;

/// A reward card. Its pictures fit whatever size its box is given.
class GiftBox : public Component {
public:
    void Describe(Fields& fields) override;

    /// With `keepTemplateSize` the card is a still one: its animator is switched off.
    void SetGift(const DataGiftBox& gift, bool isActive = true, bool keepTemplateSize = false);
    void SetGift(const Gift& gift) { SetGift(DataGiftBox::GetDataGift(gift)); }
    void SetNumber(std::string number);

    /// Pops into view.
    void Appear();
    /// Shows a closed box in place of the reward, until `Unbox`.
    void SetBoxIdle();
    void Unbox();

    /// What it shows.
    DataGiftBox dataGift;
    Ref<Group> canvasGroup;
    /// A glow for something the player did not have before; off unless its owner shows it.
    Ref<Node> fxNewEquipment;

private:
    Ref<Animator> animator;
    Ref<Image> box;
    Ref<Image> icon;
    Ref<Node> goCard;
    Ref<Image> iconCard;  // optional
    Ref<Node> goNumber;
    Ref<Label> textNumber;
    Ref<Node> goStatus;
    Ref<Label> textStatus;
    Ref<Label> textName;  // optional
};

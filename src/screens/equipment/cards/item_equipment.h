#pragma once

#include <functional>
#include <optional>

#include "data/equipment.h"
#include "engine/behaviour.h"

class Image;
class Label;
class StarRow;
struct SpriteFrame;

/// The status of a copy that the shown squadron does not use.
inline constexpr int freeStatus = -1;
constexpr int WornStatus(int squadron, bool isRight) { return squadron * 10 + (isRight ? 0 : 1); }

/// The card of a gear item or fuselage, wherever one is shown.
class ItemEquipment : public Component {
public:
    using Click = std::function<void(ItemEquipment&)>;

    /// What a card of an item shows, which its number and rarity pick.
    struct Pictures {
        const SpriteFrame* icon;
        const SpriteFrame* border;
        const SpriteFrame* type;
        const SpriteFrame* rarity;
    };
    static Pictures PicturesOf(const Equipment& record);

    void Describe(Fields& fields) override;

    /// A card that is not `unlocked` shows neither level nor hints.
    void Setup(const Equipment& record, int status = freeStatus, Click onClick = {},
               bool unlocked = true);
    /// Any status but `freeStatus` shows the in-use mark.
    void UpdateStatus(int value);
    /// Hints at the rank-up or else the level-up that the player can afford.
    void SetUpgradeEffect(bool unlocked);
    virtual void SetUnlockState(bool unlocked, bool isCanUnlock);
    /// Makes it an empty slot for that kind.
    void Clear(TypeEquipment type);
    void CopyTo(ItemEquipment& item) const;
    void OnClick();

    int Status() const { return status; }
    /// `noItem` for an empty slot.
    int InstanceId() const { return equipment ? equipment->instanceId : noItem; }

    std::optional<Equipment> equipment;
    Click onClick;
    /// Off unless the card's owner shows it.
    Ref<Node> fxNew;

protected:
    Ref<StarRow> parentStars;

private:
    void ShowLevel(bool unlocked);

    Ref<Image> iconImage;
    Ref<Image> borderImage;
    Ref<Image> typeImage;
    Ref<Image> rarityImage;
    /// Inside a plate that follows its width.
    Ref<Label> textLevel;
    Ref<Node> objUse;
    Ref<Node> lockObject;
    Ref<Node> fxUpgrade;
    Ref<Node> fxUpgradeRank;
    /// What shows of a card with an item, and of one without.
    Ref<Node> filled;
    Ref<Image> blank;

    int status = freeStatus;
};

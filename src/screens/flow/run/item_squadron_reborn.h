#pragma once

#include <functional>

#include "engine/behaviour.h"

class Image;
class Label;

/// Shows a fuselage on the card of its rarity.
void ShowFuselage(int idFuselage, Image& border, Image& icon);

/// One squadron that the revive board offers to fly on with.
class ItemSquadronReborn : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLocked();
    /// `action` runs on a tap, while the squadron has revives left.
    void SetUnlock(int squadron, int fuselage, int revivesLeft, std::function<void()> action);
    void SetSelect(bool isSelect) { selectObject->SetActive(isSelect); }
    bool IsSelectable() const { return onClick != nullptr; }

    int idSquadron = -1;
    int idFuselage = -1;

private:
    void OnClick();

    Ref<Image> borderImage;
    Ref<Image> iconImage;
    Ref<Label> textNumber;
    Ref<Node> unlockObject;
    Ref<Node> lockObject;
    Ref<Node> selectObject;
    std::function<void()> onClick;
};

#pragma once

#include <optional>

#include "screens/shop/boxes/box_opening.h"
#include "ui/frame/board.h"

class Label;
class PopupCollectGifts;
class Skeleton;

/// The screen on which boxes burst open and deal their cards.
class PopupOpenBoxes : public Board {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    /// Opens boxes that have been paid for, crediting all that they hold and counting them for
    /// the quests at once. Several of a kind open at once, without the show.
    void Setup(TypeBoxEquipment typeBox, int openCount = 1);

private:
    Routine IEOpenBoxes(Ref<Skeleton> box);
    void ShowAllRewards();
    void OnClickSkip();

    // By box family.
    std::array<Ref<Skeleton>, 2> allBoxSkeletons;
    std::array<Ref<Node>, 2> fxOpen;
    Ref<PopupCollectGifts> popupCollectGifts;
    Ref<Node> btnSkip;
    /// Which of the ten boxes this is.
    Ref<Label> textCount;

    std::optional<BoxOpening> opening;
    RoutineHandle sequence;
    bool isOpened = false;
};

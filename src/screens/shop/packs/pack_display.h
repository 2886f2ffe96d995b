#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "screens/shop/packs/timed_packs.h"

class GiftBox;
class Image;
class Label;
class Skeleton;
class StarRow;

/// The face of a timed pack, on a card or a popup: its best item on show, its gifts and its
/// countdown. The fields marked optional are those that some template does without.
class PackDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    /// Calls `onOver`, at once or later, when the pack is not on sale. Stops the earlier countdown.
    void Show(const TimedPacks& packs, int id, std::function<void()> onOver);

    std::vector<Ref<GiftBox>> giftCards;

private:
    void ShowGifts(std::span<const Gift> gifts);
    void ShowFeatured(const Gift& gift);
    Routine IECountdown(const TimedPacks& packs, int id, double duration,
                        std::function<void()> onOver);

    Ref<Label> textTimer;
    Ref<Skeleton> fuselageSkeleton;
    Ref<Image> heroItemImage;
    Ref<Image> rarityImage;
    /// How many gifts at the head of the list get no card, because they are on show.
    int giftsOnShow = 0;

    // Optional.
    Ref<Skeleton> pilotSkeleton;
    Ref<StarRow> parentStars;
    Ref<Node> skill;  // holds the next two
    Ref<Image> skillImage;
    Ref<Label> textSkillInfo;
    Ref<Label> textDeal;
    Ref<Label> textKind;

    RoutineHandle countdown;
};

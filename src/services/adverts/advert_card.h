#pragma once

#include <memory>
#include <vector>

#include "engine/behaviour.h"

class Image;
class Label;

namespace platform {
class Advert;
}

/// What the player sees of an advert: a sponsor's poster over the whole game, and a countdown.
/// The game and its sound wait under it.
class AdvertCard : public Component {
public:
    /// The card plays the advert, and goes away when it closes.
    static void Present(std::shared_ptr<platform::Advert> advert);

    void Describe(Fields& fields) override;
    void OnClickClose();

private:
    Routine IEPlay();
    void ShowCountdown();

    std::vector<Ref<Node>> posters;
    Ref<Image> bar;
    Ref<Label> status;
    Ref<Node> rewardIcon;
    std::shared_ptr<platform::Advert> advert;
};

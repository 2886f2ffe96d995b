#pragma once

#include "engine/behaviour.h"

class Image;
class Label;
class Skeleton;
class StarRow;

/// The shown squadron's fuselage and its pilot, or the invitation to choose one.
class FuselageHeader : public Component {
public:
    void Describe(Fields& fields) override;

    /// Any id that is no fuselage's shows the invitation.
    void Show(int idSpaceship);

private:
    Ref<Skeleton> pilot;
    Ref<Label> textFuselageName;
    Ref<Image> rarity;
    Ref<StarRow> parentStars;
    Ref<Node> fxUpgradeSpaceship;
    Ref<Node> parentEmpty;
    Ref<Node> parentFilled;
};

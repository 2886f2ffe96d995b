#pragma once

#include "engine/behaviour.h"

class Sprite;

/// The carrier that the first run starts from.
class MotherShip final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Lights that many segments of the ring round the hangar. A full ring stays full.
    void ScaleLoader(float stepScale, float numberScaleMax);
    /// Lifts out the pad of the gun that now fires, and covers the other.
    void ShowActiveGun(bool isRight);

    /// Where the ship is parked.
    Ref<Node> hangar;

private:
    Ref<Sprite> circleLoader;
    /// Left and right; each has an `Animator` with the states On and Off.
    std::array<Ref<Node>, 2> allSlots;
    bool isDone = false;
};
